/*
 * Computes eased values and offsets from a frame number, holding no state between calls. The
 * one-argument ease() is the base that the ranged ease(), held() and pulse() build on, while
 * framed() wraps a function of frames into a motion that runs on progress. Frames are doubles in
 * the curves, so they can be sampled between whole frames.
 */
#include "tools/assetgen/kit/timing.h"

#include <algorithm>
#include <cmath>

namespace hh::kit {

double trackAt(const Track& track, double frame) {
  if (track.empty()) return 0;
  if (frame <= track.front().first) return track.front().second;
  if (frame >= track.back().first) return track.back().second;
  const std::size_t n = track.size();
  // Slopes of a monotone cubic (Fritsch–Butland): zero at the ends and at turning points,
  // so the value eases into every extreme and never overshoots between two keys.
  auto slope = [&](std::size_t i) {
    if (i == 0 || i + 1 >= n) return 0.0;
    double h0 = track[i].first - track[i - 1].first, h1 = track[i + 1].first - track[i].first;
    double d0 = (track[i].second - track[i - 1].second) / h0;
    double d1 = (track[i + 1].second - track[i].second) / h1;
    if (d0 * d1 <= 0) return 0.0;
    double w1 = 2 * h1 + h0, w2 = h1 + 2 * h0;
    // A weighted harmonic mean, which leans to the flatter side: equal gaps with slopes 1 and 3
    // give 1.5, not 2.
    return (w1 + w2) / (w1 / d0 + w2 / d1);
  };
  // Stops at the segment that ends on or after the frame, so a frame exactly on a key gives t = 1
  // and that key's value.
  std::size_t i = 0;
  while (i + 1 < n && track[i + 1].first < frame) ++i;
  double x0 = track[i].first, x1 = track[i + 1].first;
  double y0 = track[i].second, y1 = track[i + 1].second;
  double h = x1 - x0;
  if (h <= 0) return y1;
  double t = (frame - x0) / h, t2 = t * t, t3 = t2 * t;
  double m0 = slope(i) * h, m1 = slope(i + 1) * h;
  return (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * y1 +
         (t3 - t2) * m1;
}

double ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double ease(double f, double a, double b) {
  // An empty range becomes a step at a, which also keeps the division below from dividing by zero.
  if (b <= a) return f >= a ? 1 : 0;
  return ease((f - a) / (b - a));
}

double held(double f, double a, double b, double c, double d) {
  // Expects a, b, c, d in rising order; otherwise the fall begins before the rise is done and the
  // product stays below 1.
  return ease(f, a, b) * (1 - ease(f, c, d));
}

double bump(double f, double a, double b) {
  if (f <= a || f >= b) return 0;
  return (1 - std::cos(2 * M_PI * (f - a) / (b - a))) / 2;
}

double pulse(double f, double a, double peak, double b) {
  if (f <= a || f >= b) return 0;
  return f <= peak ? ease(f, a, peak) : 1 - ease(f, peak, b);
}

double wobble(double f, double a, double b, double cycles) {
  if (f <= a || f >= b) return 0;
  double t = (f - a) / (b - a);
  return std::sin(2 * M_PI * cycles * t) * (1 - t);
}

double progress(int frame, int from, int to) {
  return to > from ? double(frame - from) / (to - from) : 0;
}

Offset turn(double degrees) {
  return Offset{0, 0, 1, 1, degrees};
}

motion::Motion framed(int from, int to, std::function<Offset(double)> at) {
  // Progress 0.5 over frames 10..20 asks for frame 15. The length passed on is at least 1, even
  // for a stroke without length.
  return {[=](double u) { return at(from + u * (to - from)); }, std::max(1, to - from)};
}

Offset hop(double f, int land, int air, double height, int crouch) {
  Offset o;
  int off = land - air;
  const int settle = 4;
  // With a crouch of 0 this range is empty, so the division by crouch is not reached.
  if (f > off - crouch && f <= off) {  // gathering for the leap
    double k = std::sin(M_PI / 2 * (f - (off - crouch)) / crouch);
    o.sy = 1 - 0.1 * k, o.sx = 1 + 0.06 * k;
  } else if (f > off && f < land) {  // in the air, stretched near the ground
    double p = (f - off) / air, e = std::abs(1 - 2 * p);
    // Halfway through the air p is 0.5 and 4 * p * (1 - p) is 1, the full height; at both ends it
    // is 0.
    o.dy = -height * 4 * p * (1 - p);
    o.sy = 1 + 0.07 * e, o.sx = 1 - 0.04 * e;
  } else if (f > land && f < land + settle) {  // the landing squash
    double k = std::sin(M_PI * (f - land) / settle);
    o.sy = 1 - 0.12 * k, o.sx = 1 + 0.07 * k;
  }
  return o;
}

}  // namespace hh::kit
