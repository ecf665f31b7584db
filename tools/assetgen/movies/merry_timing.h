// Timing curves the Merry Christmas scenes act with: functions of the frame (or of a stroke's
// progress u, 0 to 1) that say how far an action has gone, so that a clap, a hop or a bark lands
// on exactly the frame its sound starts on.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "tools/assetgen/kit/motion.h"

namespace hh::movies {

using Offset = kit::motion::Offset;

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
// 0..1 progress of u through a..b, clamped.
double stage(double u, double a, double b);
// The progress of `frame` through a stroke over frames from..to (0 when the stroke has no
// length).
double progress(int frame, int from, int to);

// A turn by `degrees` and nothing else.
Offset turn(double degrees);

// A motion from a function of the progress u (0 to 1 over its frames).
kit::motion::Motion shaped(std::function<Offset(double)> at, int strokes = 4);
// `m` sampled on frame f of a stroke laid over frames from..to (rest outside it).
Offset sample(const kit::motion::Motion& m, int from, int to, int f);

// --- Jumps
// How high a figure is off the ground between `off` and `on` (a parabola, highest halfway;
// negative is up, 0 outside).
double arc(double f, double off, double on, double height);
// A hop whose feet leave the ground `air` frames before `land` and touch it on `land`: a crouch
// of `crouch` frames before (0: straight off the ground), a parabola `height` high, a squash
// after landing.
Offset hop(double f, int land, int air, double height, int crouch = 3);
// kit::motion::jump crouches over the first 18 % of its stroke and takes off there: the stroke
// from..to whose take-off falls on frame `takeOff` starts on the frame returned.
int jumpFrom(int takeOff, int to);

}  // namespace hh::movies
