/*
 * Lays keys on a span by calling a function of the frame and writing the placement it gives. The
 * plain forms key every frame, while keyThinned first samples all frames, then keeps only the keys
 * a straight tween cannot replace. In each form the last key is not tweened onwards.
 */
#include "tools/assetgen/movies/merry_keys.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/movies/merry_timing.h"

namespace hh::movies {
namespace {

namespace motion = kit::motion;

// The tween between two keys, t running 0 to 1. Visibility is not blended but stays as in `a`, so
// near() can tell a frame on which the part appears or hides and keep its key.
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
  return a.visible == b.visible && std::abs(a.x - b.x) <= close.move &&
         std::abs(a.y - b.y) <= close.move && std::abs(a.scaleX - b.scaleX) <= close.scale &&
         std::abs(a.scaleY - b.scaleY) <= close.scale &&
         std::abs(a.rotation - b.rotation) <= close.turn &&
         std::abs(a.alpha - b.alpha) <= close.alpha;
}

}  // namespace

void keyEach(kit::SpanRef span, int from, int to, const std::function<Offset(int)>& offset) {
  const Placement rest = span.rest();
  // Each offset is applied to the same rest, so offsets do not add up from frame to frame.
  for (int f = from; f <= to; ++f) span.key(f, motion::apply(rest, offset(f)), f < to);
}

void placeEach(kit::SpanRef span, int from, int to,
               const std::function<Placement(int, const Placement&)>& placed) {
  const Placement rest = span.rest();
  for (int f = from; f <= to; ++f) span.key(f, placed(f, rest), f < to);
}

// A period of 8 from frame 5 keys frames 5 to 12 with u from 0 to 7/8; u = 1 would only repeat the
// first frame.
void loopKeys(kit::SpanRef span, const motion::Motion& m, int from, int period) {
  keyEach(span, from, from + period - 1,
          [&](int f) { return m.at(double(f - from) / double(period)); });
}

void keyThinned(kit::SpanRef span, int from, int to, const Tolerance& close,
                const std::function<Placement(int)>& at) {
  std::vector<Placement> v;
  for (int f = from; f <= to; ++f) v.push_back(at(f));
  const int n = int(v.size());
  // Indices into `v`, not frames; the first and last samples are kept whatever their values.
  std::vector<int> kept = {0};
  for (int i = 1; i < n; ++i) {
    if (i == n - 1) {
      kept.push_back(i);
      break;
    }
    // Can the tween from the last kept key to the next frame stand in for this one?
    int a = kept.back(), b = i + 1;
    // All samples since the last kept key are tested again, as a longer tween moves each of them:
    // with 0 kept and i = 3, samples 1, 2 and 3 are held against the tween from 0 to 4 at 1/4, 1/2
    // and 3/4. On a miss, i is kept, and the tween up to it has already passed in the round
    // before.
    bool covered = true;
    for (int j = a + 1; covered && j < b; ++j) {
      covered = near(v[j], lerp(v[a], v[b], double(j - a) / (b - a)), close);
    }
    if (!covered) kept.push_back(i);
  }
  for (std::size_t k = 0; k < kept.size(); ++k) {
    span.key(from + kept[k], v[kept[k]], k + 1 < kept.size());
  }
}

kit::SpanRef prop(kit::ClipBuilder& clip, const std::string& symbol, const std::string& name,
                  int from, int to, const std::function<Placement(double)>& at) {
  kit::SpanRef span = clip.span(clip.layer(), symbol, name, from, to, at(0));
  keyThinned(span, from, to, [&](int f) { return at(progress(f, from, to)); });
  return span;
}

}  // namespace hh::movies
