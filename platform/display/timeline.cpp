/*
 * Finds the span of a layer that covers a frame and computes the placement its keyframes give
 * there, holding or blending between keys.
 */
#include "platform/display/timeline.h"

namespace hh {
namespace {

double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

}  // namespace

Placement Timeline::placementAt(const Span& span, int frame) {
  const auto& keys = span.keys;
  if (keys.empty()) return Placement{};
  // The last key at or before the frame; before the first key, the first key holds.
  size_t k = 0;
  while (k + 1 < keys.size() && keys[k + 1].frame <= frame) ++k;
  const Keyframe& from = keys[k];
  // Frames before the first key also return here, so below from.frame < frame < to.frame holds and
  // the division is never by zero. Keys at 10 and 20 give t = 0.5 at frame 15.
  if (!from.tween || k + 1 == keys.size() || frame <= from.frame) return from.at;
  const Keyframe& to = keys[k + 1];
  double t = double(frame - from.frame) / double(to.frame - from.frame);
  Placement p;
  p.x = lerp(from.at.x, to.at.x, t);
  p.y = lerp(from.at.y, to.at.y, t);
  p.scaleX = lerp(from.at.scaleX, to.at.scaleX, t);
  p.scaleY = lerp(from.at.scaleY, to.at.scaleY, t);
  p.rotation = lerp(from.at.rotation, to.at.rotation, t);
  p.alpha = lerp(from.at.alpha, to.at.alpha, t);
  p.visible = from.at.visible;
  return p;
}

const Span* Timeline::spanAt(const Layer& layer, int frame) {
  for (const Span& s : layer.spans) {
    if (s.first > frame) break;  // spans are sorted
    // Both ends of a span are inclusive; a frame in a gap yields nullptr.
    if (frame <= s.last) return &s;
  }
  return nullptr;
}

}  // namespace hh
