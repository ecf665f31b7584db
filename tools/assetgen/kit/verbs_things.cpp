/*
 * Gives a Performer its motion as functions of time: body and part moves return an Offset for a
 * frame, while loose pictures such as clumps, flakes and puffs are props whose Placement is worked
 * out from a progress u. Props capture their values by copy, so none refers back to a loop
 * variable. Stagger and variety come from the index, not from chance, so equal arguments give an
 * equal act.
 */
#include "tools/assetgen/kit/verbs_things.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verb_frames.h"
#include "tools/assetgen/kit/verb_pictures.h"

namespace hh::kit {
namespace {

using motion::Offset;

std::string numbered(const std::string& stem, std::size_t i) {
  return stem + std::to_string(i + 1);
}

}  // namespace

void shake(Performer& p, int at, const Shake& s) {
  checkFrames("shake", {at});
  // Never earlier than frame 2, which keeps frame 1 at rest; with gather 0 and `at` 2 or later
  // there is no squash at all.
  const int from = std::max(2, at - s.gather);
  if (from < at) {
    p.body(framed(from, at,
                  [=](double f) {
                    double k = ease(f, from - 1, at - 1) * (1 - ease(f, at - 1, at + 0.5));
                    return Offset{0, 0, 1 + 0.03 * k, 1 - 0.05 * k, 0};
                  }),
           from, at);
  }
  // Eight frames to a rattle: 3 times from frame 2 run to frame 26.
  p.body(motion::shake(s.angle, s.times), at, at + 8 * s.times);
}

void shakeWithSnow(Performer& p, int at, const Snow& s, const Shake& k) {
  shake(p, at, k);
  // Starting at 1 keeps the division below from being by zero when the clumps start at ground
  // level.
  double highest = 1;
  for (Point q : s.from) highest = std::max(highest, s.ground - q.y);
  for (std::size_t i = 0; i < s.from.size(); ++i) {
    const Point q = s.from[i];
    // Under gravity: the higher a clump starts, the longer it falls; then it melts away.
    const int fall = std::max(6, int(std::lround(s.fall * std::sqrt((s.ground - q.y) / highest))));
    // The delays run 0, 3, 6, 2, 5, 1, 4 and repeat, so neighbours don't drop together. The extra
    // 0.35 of the fall is for melting: a fall of 16 frames gives a prop of 22.
    const int from = at + int(i * 3 % 7), to = from + int(std::lround(fall * 1.35));
    const double out = q.x < 0 ? -1 : 1, ground = s.ground;
    p.prop(kSnowClump, numbered("snow", i), from, to, [=](double u) {
      double t = u * 1.35, drop = std::min(1.0, t), melt = std::clamp((t - 1) / 0.35, 0.0, 1.0);
      Placement pl;
      pl.x = q.x * (1 + 0.15 * drop);
      // Squaring makes the clump speed up: from -106 to a ground of 0 it has 100 to go, and
      // halfway through the fall it has covered 25. It stops 6 above the ground.
      pl.y = q.y + (ground - 6 - q.y) * drop * drop;
      pl.rotation = 90 * drop * out;
      pl.scaleY = 1 - 0.5 * melt;
      pl.scaleX = 1 + 0.3 * melt;
      pl.alpha = 1 - melt;
      return pl;
    });
  }
}

// Works in pairs, left then right, one level to a pair; an odd last point sits on the middle line.
// For 8 points in a crown {-70, -185, 140, 165} the lowest pair is near x ∓60.8, y -29.3 and the
// highest near ∓17.3, -140.7.
std::vector<Point> snowPoints(const Rect& crown, int n) {
  std::vector<Point> out;
  const int levels = (n + 1) / 2;
  const double mid = crown.x + crown.w / 2, bottom = crown.y + crown.h;
  for (int i = 0; i < n; ++i) {
    const int level = i / 2;
    const double y = bottom - crown.h * 0.9 * (level + 0.25) / levels;
    // The crown narrows towards its top: a tip lies on its side at that height.
    const double half = crown.w / 2 * (1 - (bottom - y) / crown.h) * 0.92;
    const bool alone = i == n - 1 && n % 2 == 1;
    out.push_back({alone ? mid : mid + (i % 2 ? half : -half), y});
  }
  return out;
}

void sparkle(Performer& p, int from, const std::vector<Point>& spots, const Sparkle& s) {
  checkFrames("sparkle", {from});
  for (std::size_t i = 0; i < spots.size(); ++i) {
    const Point q = spots[i];
    const int a = from + int(i) * s.stagger;
    const double size = s.size, spin = i % 2 ? 90 : -90;
    p.prop(kSparkle, numbered("sparkle", i), a, a + s.life, [=](double u) {
      Placement pl;
      pl.x = q.x;
      pl.y = q.y;
      // Grows from 0.2 of its size to 1.2 at mid-life and shrinks back, so it pops instead of just
      // fading.
      pl.scaleX = pl.scaleY = size * (0.2 + std::sin(M_PI * u));
      pl.rotation = spin * u;
      pl.alpha = std::min(1.0, 1.6 * std::sin(M_PI * u));
      return pl;
    });
  }
}

void cloud(Performer& p, int at, const Cloud& c) {
  checkFrames("cloud", {at});
  const int to = at + 24;
  p.body(framed(at, to,
                [=](double f) {
                  double s = c.squash * wobble(f, at - 1, to, 2);
                  return Offset{0, c.dip * bump(f, at - 1, at + 12), 1 + 0.8 * s, 1 - s, 0};
                }),
         at, to);
  for (int i = 0; i < c.flakes; ++i) {
    // Each flake has an equal slot, nudged 6 to alternate sides to break the even row: 5 flakes
    // over 150 start at -66, -24, -6, 36 and 54.
    const double x = -c.width / 2 + c.width * (i + 0.5) / c.flakes + (i % 2 ? 6 : -6);
    const int from = at + 1 + (i * 3) % 7;
    const double fall = c.fall, turn = i % 2 ? 120 : -120, size = 0.8 + 0.3 * (i % 2);
    // From behind its underside, so that the flakes come out of the cloud.
    p.prop(
        kFlake, numbered("flake", std::size_t(i)), from, from + 20,
        [=](double u) {
          Placement pl;
          pl.x = x + 10 * std::sin(2 * M_PI * u + i);
          pl.y = 30 + fall * u;
          pl.rotation = turn * u;
          pl.alpha = std::min(1.0, 3 * (1 - u));
          pl.scaleX = pl.scaleY = size;
          return pl;
        },
        true);
  }
}

void houseLight(Performer& p, int on, int off, const HouseLight& h) {
  checkFrames("houseLight", {on, off + 1});
  p.swap("body", h.lit, on, off);
  const int end = std::min(off, on + 20);
  // The hop takes at most 20 frames and is left out when fewer than 8 remain before `off`.
  if (h.jump > 0 && end - on >= 8) p.body(motion::jump(h.jump, 1), on, end);
  for (int i = 0; i < h.puffs; ++i) {
    const int from = on + 2 + 9 * i, to = std::min(off, from + 20);
    // Later puffs start later still, so once one has under 6 frames left the rest would be shorter
    // yet.
    if (to - from < 6) break;
    const Point c = h.chimney;
    p.prop(
        kPuff, numbered("puff", std::size_t(i)), from, to,
        [=](double u) {
          Placement at;
          at.x = c.x + 14 * u + 6 * std::sin(u * 5);
          at.y = c.y - 10 - 90 * u;
          at.scaleX = at.scaleY = 0.35 + 0.75 * u;
          at.alpha = 1 - ease(u, 0.6, 1);
          return at;
        },
        true);
  }
}

void spin(Performer& p, const std::string& part, int from, int to, int turns) {
  checkRange("spin", from, to);
  p.move(part, motion::spin(turns) + motion::squash(0.15, 2), from, to);
}

void ring(Performer& p, int at, const Ring& r) {
  checkFrames("ring", {at});
  const int to = at + r.frames;
  p.body(framed(at, to, [=](double f) { return turn(r.swing * wobble(f, at - 1, to, r.cycles)); }),
         at, to);
  // A bell without a clapper part just swings. The clapper's wobble starts a frame after the
  // bell's, with the opposite sign and half a cycle more, so the two don't move as one.
  if (p.has("clapper")) {
    p.move(
        "clapper",
        framed(at, to, [=](double f) { return turn(-r.lag * wobble(f, at, to, r.cycles + 0.5)); }),
        at, to);
  }
}

}  // namespace hh::kit
