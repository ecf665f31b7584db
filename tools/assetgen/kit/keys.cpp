/*
 * Samples the placement on each frame of a range, then walks the samples in order and lays a key
 * on the span only where a straight tween from the last kept key would miss one of them.
 */
#include "tools/assetgen/kit/keys.h"

#include <cmath>
#include <vector>

namespace hh::kit {
namespace {

Placement lerp(const Placement& a, const Placement& b, double t) {
  Placement p = a;
  p.x = a.x + (b.x - a.x) * t;
  p.y = a.y + (b.y - a.y) * t;
  p.scaleX = a.scaleX + (b.scaleX - a.scaleX) * t;
  p.scaleY = a.scaleY + (b.scaleY - a.scaleY) * t;
  p.rotation = a.rotation + (b.rotation - a.rotation) * t;
  p.alpha = a.alpha + (b.alpha - a.alpha) * t;
  return p;
}

bool near(const Placement& a, const Placement& b, const Tolerance& close) {
  // lerp() carries the visibility of its first placement along, so a change of visibility counts
  // as a miss and forces a key.
  return a.visible == b.visible && std::abs(a.x - b.x) <= close.move &&
         std::abs(a.y - b.y) <= close.move && std::abs(a.scaleX - b.scaleX) <= close.scale &&
         std::abs(a.scaleY - b.scaleY) <= close.scale &&
         std::abs(a.rotation - b.rotation) <= close.turn &&
         std::abs(a.alpha - b.alpha) <= close.alpha;
}

}  // namespace

void keyThinned(SpanRef span, int from, int to, const Tolerance& close,
                const std::function<Placement(int)>& at) {
  std::vector<Placement> v;
  for (int f = from; f <= to; ++f) v.push_back(at(f));
  const int n = int(v.size());
  std::vector<int> kept = {0};
  for (int i = 1; i < n; ++i) {
    if (i == n - 1) {
      kept.push_back(i);
      break;
    }
    // Can the tween from the last kept key to the next frame stand in for this one?
    int a = kept.back(), b = i + 1;
    bool covered = true;
    // Every frame skipped since the last kept key is tested again, because moving the end to b
    // changes the whole tween. With x = 0, 1, 2, 2, 2 the keys land on samples 0, 2 and 4.
    for (int j = a + 1; covered && j < b; ++j) {
      covered = near(v[j], lerp(v[a], v[b], double(j - a) / (b - a)), close);
    }
    if (!covered) kept.push_back(i);
  }
  for (std::size_t k = 0; k < kept.size(); ++k) {
    span.key(from + kept[k], v[kept[k]], k + 1 < kept.size());
  }
}

}  // namespace hh::kit
