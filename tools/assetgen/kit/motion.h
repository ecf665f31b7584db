// Motions of one part over a frame range, as the keys of its span. A motion is an offset from
// the part's rest placement as a function of the progress u (0 on the first frame of the range,
// 1 on the last). Parts turn and scale about their own origin, so a part whose origin is its
// joint swings about the joint.
//
// Loops: every motion but fall() starts and ends at rest (spin() ends whole turns later), so a
// clip that loops it has no jump at its seam. Easing comes from the key spacing: each stroke
// (one extreme to the next) gets several keys sampled from a smooth curve, so that a part
// slows into its extremes although the tween between two keys is linear.
//
// Angles are in degrees, clockwise on screen; distances in art units, up is negative y.
#pragma once

#include <functional>
#include <vector>

#include "platform/display/timeline.h"

namespace hh::kit::motion {

// Added to x, y and rotation; multiplied into the scales.
struct Offset {
  double dx = 0, dy = 0, sx = 1, sy = 1, rot = 0;
};

struct Motion {
  std::function<Offset(double u)> at;
  int strokes = 1;  // eased strokes over the whole range; sets how many keys it needs
};

// Both motions at once: offsets added, scales multiplied.
Motion operator+(const Motion& a, const Motion& b);

// The rest placement moved by an offset.
Placement apply(const Placement& rest, const Offset& o);

// Keys on frames first..last (inclusive): the first and last frame, and `keysPerStroke` keys
// per stroke between them (never two on one frame), each tweened to the next.
std::vector<Keyframe> keys(const Placement& rest, int first, int last, const Motion& m,
                           int keysPerStroke = 4);

Motion still();
// Idle: rises by `bob` and stretches up by `stretch` (0.02 = 2 %) and back, `repeats` times.
Motion breathe(double bob, double stretch, int repeats);
// Up by `height` and down, landing hard each time (a ball).
Motion bounce(double height, int repeats);
// Crouch, leap `height` high with a stretch, land with a squash, settle.
Motion jump(double height, int repeats);
// A swing to +angle, −angle and back, `repeats` times (legs, tails, pendulums).
Motion swing(double angle, int repeats);
// An arm: raised by `lift` degrees, swung ±angle `repeats` times, lowered again.
Motion wave(double angle, int repeats, double lift = 0);
// An arm turning `angle` in towards the other hand and back; the other arm takes −angle.
Motion clap(double angle, int repeats);
// A quick rattle about the origin, ±angle with a little sideways jolt, dying away.
Motion shake(double angle, int repeats);
// Whole turns, clockwise for positive `turns`, easing in and out.
Motion spin(int turns);
// Squash down by `amount` (0.2 = 20 %) then stretch up, keeping the volume.
Motion squash(double amount, int repeats);
// An entrance: drops from `height` above, lands with a squash and comes to rest.
Motion fall(double height);
// Wings: a quick down-stroke to +angle and a slower lift back, `repeats` times.
Motion flap(double angle, int repeats);
// Steps: a bob of `bob` on each step and a side-to-side sway of ±sway degrees over two steps.
Motion walk(double bob, double sway, int steps);

}  // namespace hh::kit::motion
