// Timing curves that actions are shaped with: functions of the frame that say how far an
// action has gone, so that a clap, a hop or a bark lands on exactly the frame its sound starts
// on. Frames are a clip's own (1 is its first); a stroke's frames run from..to.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "tools/assetgen/kit/motion.h"

namespace hh::kit {

using Offset = motion::Offset;

// A value through keys (frame, value) in frame order: smooth, never overshooting a key, easing
// into and out of every turning point; held before the first key and after the last.
using Track = std::vector<std::pair<double, double>>;
double trackAt(const Track& track, double frame);

// 0 → 1, eased (smoothstep); clamped outside 0..1.
double ease(double t);
// 0 before a, 1 after b, eased in between.
double ease(double f, double a, double b);
// 0 → 1 over a..b, held, and 1 → 0 over c..d.
double held(double f, double a, double b, double c, double d);
// 0 outside a..b, rising to 1 in the middle and back (a soft bump).
double bump(double f, double a, double b);
// 1 at `peak`, eased from 0 at a and back to 0 at b.
double pulse(double f, double a, double peak, double b);
// A wobble dying away over a..b: sin of `cycles` turns, 0 at both ends and outside.
double wobble(double f, double a, double b, double cycles);
// The progress of `frame` through a stroke over frames from..to (0 when the stroke has no
// length).
double progress(int frame, int from, int to);

// A turn by `degrees` and nothing else.
Offset turn(double degrees);

// A motion given frame by frame over frames from..to: `at` is asked for frames from..to
// (in between too, as the stroke's progress goes).
motion::Motion framed(int from, int to, std::function<Offset(double frame)> at);

// A hop whose feet leave the ground `air` frames before `land` and touch it on `land`: a crouch
// of `crouch` frames before (0: straight off the ground), a parabola `height` high, a squash
// after landing.
Offset hop(double f, int land, int air, double height, int crouch = 3);

}  // namespace hh::kit
