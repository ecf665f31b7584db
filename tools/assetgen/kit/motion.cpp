/*
 * Describes motions as functions from the progress u to an Offset, and samples them into
 * keyframes. Each factory captures its arguments by value in a lambda and states a stroke count.
 * keys() multiplies that count by the keys per stroke to pick its frames, asks the lambda for the
 * offset on each and moves the rest placement by it. For motions that repeat, phase() folds u into
 * a single cycle.
 */
#include "tools/assetgen/kit/motion.h"

#include <algorithm>
#include <cmath>

namespace hh::kit::motion {
namespace {

constexpr double kTau = 2 * M_PI;

// Progress within repeat number floor(u * repeats), so that u = 1 ends a repeat at 1.
double phase(double u, int repeats) {
  // With two repeats, u = 0.25 gives 0.5 and u = 0.5 gives 0, the start of the second repeat.
  // Without the test below, u = 1 would fall back to 0 too.
  double t = u * repeats;
  if (t >= repeats) return 1;
  return t - std::floor(t);
}

double smoothstep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// 0 → 1 → 0, eased at both ends.
double hump(double t) {
  return (1 - std::cos(kTau * t)) / 2;
}

}  // namespace

Motion operator+(const Motion& a, const Motion& b) {
  auto fa = a.at, fb = b.at;
  // The sum holds its own copies of both functions, so it may outlive a and b. The larger stroke
  // count wins, so that the busier motion still gets its keys.
  return {[fa, fb](double u) {
            Offset x = fa(u), y = fb(u);
            return Offset{x.dx + y.dx, x.dy + y.dy, x.sx * y.sx, x.sy * y.sy, x.rot + y.rot};
          },
          std::max(a.strokes, b.strokes)};
}

Placement apply(const Placement& rest, const Offset& o) {
  Placement p = rest;
  p.x += o.dx;
  p.y += o.dy;
  p.scaleX *= o.sx;
  p.scaleY *= o.sy;
  p.rotation += o.rot;
  return p;
}

std::vector<Keyframe> keys(const Placement& rest, int first, int last, const Motion& m,
                           int keysPerStroke) {
  std::vector<Keyframe> out;
  int span = last - first;
  if (span <= 0) return {Keyframe{first, apply(rest, m.at(0)), false}};
  int samples = std::max(1, m.strokes * std::max(1, keysPerStroke));
  for (int i = 0; i <= samples; ++i) {
    // On a short range several samples round to one frame: with a span of 4 and 8 samples, 0.5 and
    // 1 both give first + 1, and the second is dropped. u is then taken from the rounded frame, so
    // the pose fits the frame it is keyed on.
    int frame = first + int(std::lround(double(span) * i / samples));
    if (!out.empty() && frame <= out.back().frame) continue;
    double u = double(frame - first) / span;
    out.push_back(Keyframe{frame, apply(rest, m.at(u)), true});
  }
  out.back().tween = false;
  return out;
}

Motion still() {
  return {[](double) { return Offset{}; }, 1};
}

Motion breathe(double bob, double stretch, int repeats) {
  return {[=](double u) {
            double s = hump(phase(u, repeats));
            return Offset{0, -bob * s, 1 - stretch * 0.5 * s, 1 + stretch * s, 0};
          },
          2 * repeats};
}

Motion bounce(double height, int repeats) {
  return {[=](double u) {
            return Offset{0, -height * std::sin(M_PI * phase(u, repeats)), 1, 1, 0};
          },
          2 * repeats};
}

Motion jump(double height, int repeats) {
  return {[=](double u) {
            double t = phase(u, repeats);
            Offset o;
            if (t < 0.18) {  // crouch
              // k reaches 1 at t = 0.18, the deepest crouch: 0.86 high and 1.08 wide.
              double k = std::sin(M_PI / 2 * t / 0.18);
              o.sy = 1 - 0.14 * k, o.sx = 1 + 0.08 * k;
            } else if (t < 0.78) {  // in the air: a parabola, stretched near the ground
              // p runs from 0 to 1 over the flight. The top is at p = 0.5 (t = 0.48), where 4p(1 -
              // p) is 1 and e is 0, so the part has its rest scale there.
              double p = (t - 0.18) / 0.6, e = std::abs(1 - 2 * p);
              o.dy = -height * 4 * p * (1 - p);
              o.sy = 1 + 0.08 * e, o.sx = 1 - 0.05 * e;
            } else {  // land and settle
              double k = std::sin(M_PI * (t - 0.78) / 0.22);
              o.sy = 1 - 0.12 * k, o.sx = 1 + 0.08 * k;
            }
            return o;
          },
          5 * repeats};
}

Motion swing(double angle, int repeats) {
  return {[=](double u) {
            // One repeat takes three strokes: out to +angle, across to -angle and back. Each
            // further repeat adds two.
            return Offset{0, 0, 1, 1, angle * std::sin(kTau * phase(u, repeats))};
          },
          2 * repeats + 1};
}

Motion wave(double angle, int repeats, double lift) {
  // Lift over the first 15 %, swing in the middle, lower over the last 15 %.
  return {[=](double u) {
            double env = smoothstep(u / 0.15) * smoothstep((1 - u) / 0.15);
            // While the arm is raised or lowered mid stays at 0 or 1, where the sine is zero, so
            // only the lift moves it.
            double mid = std::clamp((u - 0.15) / 0.7, 0.0, 1.0);
            double rot = lift * env + angle * std::sin(kTau * phase(mid, repeats));
            return Offset{0, 0, 1, 1, rot};
          },
          2 * repeats + 3};
}

Motion clap(double angle, int repeats) {
  return {[=](double u) {
            return Offset{0, 0, 1, 1, angle * hump(phase(u, repeats))};
          },
          2 * repeats};
}

Motion shake(double angle, int repeats) {
  return {[=](double u) {
            // The envelope fades to 0.3, not to 0; the part comes to rest at u = 1 because the
            // sine ends on a whole cycle.
            double env = 1 - 0.7 * u, t = phase(u, repeats);
            double s = std::sin(kTau * t) * env;
            return Offset{angle * 0.12 * s, 0, 1, 1, angle * s};
          },
          2 * repeats + 1};
}

Motion spin(int turns) {
  return {[=](double u) {
            return Offset{0, 0, 1, 1, 360.0 * turns * smoothstep(u)};
          },
          std::max(2, 4 * std::abs(turns))};
}

Motion squash(double amount, int repeats) {
  return {[=](double u) {
            // amount must stay below 1 to keep sy positive for the root. With 0.2, sy = 0.8 gives
            // sx = 1.118, so sx * sx * sy stays 1, as if the depth grew with the width.
            double sy = 1 - amount * std::sin(kTau * phase(u, repeats));
            return Offset{0, 0, 1 / std::sqrt(sy), sy, 0};
          },
          2 * repeats + 1};
}

Motion fall(double height) {
  return {[=](double u) {
            Offset o;
            if (u < 0.7) {  // gravity: the drop speeds up
              // Halfway through the drop p = 0.5 and the part is still at three quarters of the
              // height.
              double p = u / 0.7;
              o.dy = -height * (1 - p * p);
            } else {
              double k = std::sin(M_PI * (u - 0.7) / 0.3);
              o.sy = 1 - 0.16 * k, o.sx = 1 + 0.1 * k;
            }
            return o;
          },
          4};
}

Motion flap(double angle, int repeats) {
  return {[=](double u) {
            double t = phase(u, repeats);
            // Down-stroke in the first 40 % of each beat, lift in the rest.
            double w = t < 0.4 ? t / 0.4 * 0.5 : 0.5 + (t - 0.4) / 0.6 * 0.5;
            // w stretches the uneven beat onto the even curve of hump(): t = 0.4 gives w = 0.5 and
            // the full angle, t = 0.7 gives 0.75 and half of it.
            return Offset{0, 0, 1, 1, angle * hump(w)};
          },
          2 * repeats};
}

Motion walk(double bob, double sway, int steps) {
  return {[=](double u) {
            double t = phase(u, steps);
            // The sway takes u * steps unfolded, so its sign flips from one step to the next,
            // while the bob repeats on each.
            return Offset{0, -bob * std::sin(M_PI * t), 1, 1, sway * std::sin(M_PI * u * steps)};
          },
          2 * steps};
}

}  // namespace hh::kit::motion
