// Keys laid frame by frame on a span, for actions timed to the frame: from an offset of the
// span's rest on each frame, from a whole placement on each frame, or from placements of which
// only those the tween between their neighbours cannot stand in for are kept.
#pragma once

#include <functional>
#include <string>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/motion.h"

namespace hh::movies {

// One key on every frame from..to, tweened to the next: the span's rest moved by offset(frame).
void keyEach(kit::SpanRef span, int from, int to,
             const std::function<kit::motion::Offset(int frame)>& offset);

// The same with whole placements, for keys that also hide the part, fade it or place it anew.
void placeEach(kit::SpanRef span, int from, int to,
               const std::function<Placement(int frame, const Placement& rest)>& placed);

// `m` as a loop of `period` frames starting on `from`: u runs 0..(period−1)/period, so playing
// on from the loop's last frame back to `from` shows no seam.
void loopKeys(kit::SpanRef span, const kit::motion::Motion& m, int from, int period);

// How far the tween may stray from a key it stands in for: units (positions), degrees (turns),
// and fractions of the scale and of the opacity.
struct Tolerance {
  double move = 0.05, turn = 0.05, scale = 1e-3, alpha = 4e-3;
};
// Half as wide in scale and opacity; the fireside and the wood (scenes 3 and 4) are keyed to it.
inline constexpr Tolerance kTight{0.05, 0.05, 5e-4, 2e-3};

// Keys `span` on frames from..to from `at(frame)`, leaving out every key that the tween between
// the kept ones gives anyway (to within `close`).
void keyThinned(kit::SpanRef span, int from, int to, const Tolerance& close,
                const std::function<Placement(int)>& at);
inline void keyThinned(kit::SpanRef span, int from, int to,
                       const std::function<Placement(int)>& at) {
  keyThinned(span, from, to, Tolerance{}, at);
}

// A prop shown on frames from..to only (a puff, a flake): a span on a layer of its own, placed
// by `at(u)` with u going 0 to 1 over the span.
kit::SpanRef prop(kit::ClipBuilder& clip, const std::string& symbol, const std::string& name,
                  int from, int to, const std::function<Placement(double)>& at);

}  // namespace hh::movies
