// Keys laid frame by frame on a span, of which only those the tween between their neighbours
// cannot stand in for are kept: how a Performer (performer.h) writes its strokes into a clip.
#pragma once

#include <functional>

#include "tools/assetgen/kit/clip_builder.h"

namespace hh::kit {

// How far the tween may stray from a key it stands in for: units (positions), degrees (turns),
// and fractions of the scale and of the opacity.
struct Tolerance {
  double move = 0.05, turn = 0.05, scale = 1e-3, alpha = 4e-3;
};

// Keys `span` on frames from..to from `at(frame)`, leaving out every key that the tween between
// the kept ones gives anyway (to within `close`).
void keyThinned(SpanRef span, int from, int to, const Tolerance& close,
                const std::function<Placement(int)>& at);
inline void keyThinned(SpanRef span, int from, int to, const std::function<Placement(int)>& at) {
  keyThinned(span, from, to, Tolerance{}, at);
}

}  // namespace hh::kit
