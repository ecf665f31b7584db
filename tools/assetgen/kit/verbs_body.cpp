/*
 * Turns frames and a settings struct into strokes on a Performer. A verb checks its frames, works
 * out the from..to of each action around the frame it was given, and lays strokes on single parts
 * with move() or on the whole figure with body(). Strokes that cover the same frames combine,
 * which is why a leap can carry a twirl and why neighbouring claps are cut short. jump() and hop()
 * share leap(), which reports its last frame so that hop() can fill the wait before the next one.
 */
#include "tools/assetgen/kit/verbs_body.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verb_frames.h"

namespace hh::kit {
namespace {

using motion::Offset;

// A turn of `part` by `angle` × shape(frame) over frames from..to, when the figure has it.
void turnPart(Performer& p, const std::string& part, int from, int to,
              const std::function<double(double)>& shape, double angle) {
  // Settings such as a jump's arms and legs are 0 by default, and then no stroke is laid at all.
  if (!p.has(part) || angle == 0) return;
  p.move(part, framed(from, to, [=](double f) { return turn(angle * shape(f)); }), from, to);
}

// The figure (or the jumping part) moved by `at(frame)` over frames from..to.
void carry(Performer& p, const std::string& part, int from, int to,
           const std::function<Offset(double)>& at) {
  if (part.empty()) {
    p.body(framed(from, to, at), from, to);
  } else {
    p.move(part, framed(from, to, at), from, to);
  }
}

// One jump taking off on `takeOff`, starting `startX` right of its place and landing `dx`
// further; returns its last frame.
int leap(Performer& p, int takeOff, const Jump& j, double startX, double dx) {
  // The crouch is shortened to keep frame 1 free: a take-off on 5 with a crouch of 4 gets 3 and
  // starts on 2. The take-off must be 2 or later, or the clamp's bounds cross, so callers check it
  // first. The settle of 4 has to match the one inside the Offset hop() in timing.cpp, or the
  // squash is cut off or followed by idle frames.
  const int crouch = std::clamp(j.crouch, 0, takeOff - 2), land = takeOff + j.air, settle = 4;
  const int from = takeOff - crouch, to = land + settle;
  // A turn in the air about the figure's middle, which the leap then carries.
  if (j.turns != 0 && j.part.empty()) {
    // Whole turns end upright, so nothing jumps when the stroke is over; a fraction of a turn
    // would still be showing on its last frame.
    p.body(framed(from, to, [=](double f) { return turn(360 * j.turns * ease(f, takeOff, land)); }),
           from, to, j.middle);
  }
  carry(p, j.part, from, to, [=](double f) {
    Offset o = hop(f, land, j.air, j.height, crouch);
    // Scales only the distance from 1, so a squash of 0.5 turns a height of 0.88 into 0.94. The
    // crouch and the stretch in the air are softened by the same factor.
    o.sx = 1 + (o.sx - 1) * j.squash;
    o.sy = 1 + (o.sy - 1) * j.squash;
    // Stays at startX during the crouch, moves only in the air, and keeps the full dx through the
    // settling frames.
    o.dx = startX + dx * ease(f, takeOff, land);
    o.rot = -j.tilt * bump(f, takeOff, land);
    return o;
  });
  if (j.part.empty()) {
    // The arms fly up with the spring and come down after the landing; the legs spread.
    auto flung = [=](double f) { return held(f, from - 0.5, takeOff + 2, land - 1, to); };
    turnPart(p, "arm_l", from, to, flung, j.arms);
    turnPart(p, "arm_r", from, to, flung, -j.arms);
    auto spread = [=](double f) { return bump(f, takeOff, land); };
    turnPart(p, "leg_l", from, to, spread, j.legs);
    turnPart(p, "leg_r", from, to, spread, -j.legs);
  }
  return to;
}

int takeOffOf(int frame, const Jump& j) {
  // A top on frame 30 with 10 frames of air means a take-off on 25. An odd air is halved
  // downwards, so 11 also gives 25 and the true top falls half a frame late.
  return j.atTop ? frame - j.air / 2 : frame;
}

}  // namespace

void clap(Performer& p, const std::vector<int>& meets, const Clap& c) {
  checkFrames("clap", meets);
  for (std::size_t i = 0; i < meets.size(); ++i) {
    const int m = meets[i];
    // Halfway to the neighbouring claps at most, so that two claps never add up.
    int from = std::max(2, m - c.reach), to = m + c.reach;
    // Claps on 12 and 18 with a reach of 5 would overlap on 13..17; the first now ends on 15 and
    // the second starts there.
    if (i > 0) from = std::max(from, (meets[i - 1] + m + 1) / 2);
    if (i + 1 < meets.size()) to = std::min(to, (m + meets[i + 1]) / 2);
    // pulse() is 0 at its own ends, so the half-frame margins make the first and last frames of
    // the stroke already show some movement.
    auto in = [=](double f) { return pulse(f, from - 0.5, m, to + 0.5); };
    turnPart(p, "arm_l", from, to, in, -c.angle);
    turnPart(p, "arm_r", from, to, in, c.angle);
    if (c.bob == 0) continue;
    if (p.has("head")) {
      p.move("head",
             framed(from, to,
                    [=](double f) {
                      return Offset{0, -c.bob * in(f), 1, 1, 0};
                    }),
             from, to);
    }
    p.body(framed(from, to,
                  [=](double f) {
                    double k = in(f);
                    return Offset{0, -c.bob * k, 1 + 0.01 * k, 1 - 0.02 * k, 0};
                  }),
           from, to);
  }
}

void wave(Performer& p, int from, const Wave& w) {
  checkFrames("wave", {from});
  // Three waves of 10 frames give 30 / 0.7, rounded to 43 frames: the same stroke also has to
  // raise and lower the arm.
  const int to = from + int(std::lround(w.waves * w.beat / 0.7));
  p.move(w.arm, motion::wave(w.angle, w.waves, w.lift), from, to);
  if (w.bob != 0) p.body(motion::bounce(w.bob, w.waves), from, to);
  if (w.nod != 0 && p.has("head")) {
    p.move("head", motion::swing(w.nod, std::max(1, (w.waves + 1) / 2)), from, to);
  }
}

void jump(Performer& p, int frame, const Jump& j) {
  const int takeOff = takeOffOf(frame, j);
  // The take-off is checked, not the frame given: a top on frame 5 with 10 frames of air would
  // leave the ground on frame 0, and throws.
  checkFrames("jump", {takeOff});
  leap(p, takeOff, j, 0, 0);
}

void hop(Performer& p, const std::vector<int>& frames, const Jump& j) {
  checkFrames("hop", frames);
  // Where the figure stands between hops, measured from its place. With a travel of 20 it goes to
  // 20, back to 0, then to 20 again.
  double x = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const int takeOff = takeOffOf(frames[i], j);
    checkFrames("hop", {takeOff});
    const double dx = j.travel == 0 ? 0 : (i % 2 ? -j.travel : j.travel);
    const int to = leap(p, takeOff, j, x, dx);
    x += dx;
    // Waiting where it landed until the next hop.
    if (x != 0 && i + 1 < frames.size()) {
      const int next = takeOffOf(frames[i + 1], j);
      // The same sum as the start of the crouch in leap(). The two must agree, or the waiting
      // stroke leaves a gap or adds its offset to the next hop's.
      const int from = next - std::clamp(j.crouch, 0, next - 2);
      if (from - 1 > to) {
        const double at = x;
        // A stroke's offset does not outlast it, so this constant one keeps the figure from
        // slipping back to its place while it waits.
        carry(p, j.part, to + 1, from - 1, [=](double) { return Offset{at, 0, 1, 1, 0}; });
      }
    }
  }
}

void dance(Performer& p, int from, int to, const Dance& d) {
  checkRange("dance", from, to);
  const int sways = std::max(1, d.beats / 2);
  p.body(motion::bounce(d.bounce, d.beats), from, to);
  if (d.sway != 0) p.body(motion::swing(d.sway, sways), from, to, {0, -60});
  if (d.arms != 0) {
    if (p.has("arm_l")) p.move("arm_l", motion::wave(d.armSwing, d.beats, d.arms), from, to);
    if (p.has("arm_r")) p.move("arm_r", motion::wave(-d.armSwing, d.beats, -d.arms), from, to);
  }
  for (const char* part : {"head", "tail"}) {
    if (p.has(part)) p.move(part, motion::swing(d.nod, sways), from, to);
  }
}

void march(Performer& p, int from, int to, const March& m) {
  checkRange("march", from, to);
  // One full sine is a step of each leg: the positive half lifts leg_l and the negative half
  // leg_r. Two steps over frames 1..25 lift leg_l highest on 4 and 16, leg_r on 10 and 22. It is 0
  // at both ends, so a loop joins up.
  auto step = [=](double f) { return std::sin(2 * M_PI * m.steps * (f - from) / (to - from)); };
  auto up = [](double s) { return std::max(0.0, s); };
  for (int side : {1, -1}) {
    const std::string leg = side > 0 ? "leg_l" : "leg_r";
    if (!p.has(leg)) continue;
    p.move(leg,
           framed(from, to,
                  [=](double f) {
                    double s = step(f), lift = up(side * s);
                    return Offset{0, -m.lift * lift, 1, 1 - 0.16 * lift, -7 * s};
                  }),
           from, to);
  }
  // The absolute value makes two bobs out of each full sine, one for each foot.
  auto bob = [=](double f) { return Offset{0, -m.bob * std::abs(step(f)), 1, 1, 0}; };
  // Lifted part by part, because a bob through body() would take the standing foot off the ground
  // as well.
  for (const char* part : {"body", "head"}) {
    if (p.has(part)) p.move(part, framed(from, to, bob), from, to);
  }
  for (const char* arm : {"arm_l", "arm_r"}) {
    if (!p.has(arm)) continue;
    p.move(arm,
           framed(from, to,
                  [=](double f) {
                    Offset o = bob(f);
                    o.rot = m.swing * step(f);
                    return o;
                  }),
           from, to);
  }
  if (m.lean != 0) p.body(framed(from, to, [=](double) { return turn(m.lean); }), from, to);
}

void gallop(Performer& p, int from, int to, const Gallop& g) {
  checkRange("gallop", from, to);
  // Phase is counted in strides, so 0.25 starts a quarter of the way through one.
  auto angle = [=](double f) {
    return 2 * M_PI * (g.phase + g.strides * (f - from) / double(to - from));
  };
  // Opposite signs swing the front legs against the back ones, and the lag, in radians, keeps each
  // left leg about a ninth of a stride behind its right.
  const struct {
    const char* part;
    double sign, lag;
  } legs[] = {{"leg_fr", -1, 0}, {"leg_fl", -1, 0.7}, {"leg_br", 1, 0}, {"leg_bl", 1, 0.7}};
  for (const auto& leg : legs) {
    turnPart(
        p, leg.part, from, to, [=](double f) { return std::sin(angle(f) - leg.lag); },
        leg.sign * g.reach);
  }
  turnPart(
      p, "head", from, to, [=](double f) { return std::sin(angle(f) + 0.6); }, 5);
  turnPart(
      p, "tail", from, to, [=](double f) { return std::sin(2 * angle(f)); }, 16);
  p.body(framed(from, to,
                [=](double f) {
                  // Cosine against sine sets the rocking a quarter stride off the rise: the body
                  // is level when it is highest or lowest.
                  Offset o = turn(-g.rock * std::cos(angle(f)));
                  o.dy = -g.rise * std::sin(angle(f));
                  return o;
                }),
         from, to, g.middle);
}

void flap(Performer& p, int from, int to, const Flap& f) {
  checkRange("flap", from, to);
  p.move("wing", motion::flap(f.angle, f.beats), from, to);
  if (p.has("tail")) p.move("tail", motion::swing(f.angle / 5, f.beats), from, to);
}

void drum(Performer& p, const std::vector<int>& beats, const Drum& d) {
  checkFrames("drum", beats);
  for (std::size_t i = 0; i < beats.size(); ++i) {
    // A beat on 20 with a lift of 3 takes frames 14..23: six to raise the arm and bring it down,
    // three to recover.
    const int at = beats[i], from = std::max(2, at - 2 * d.lift), to = at + d.lift;
    // Lifted high before the beat and brought down hard on it, a little past rest.
    auto stroke = [=](double f) {
      // The lift is nearly gone just before the beat; on the beat itself the pulse is at its peak,
      // so an angle of 40 puts the arm 12 degrees past rest.
      return f < at ? bump(f, from - 0.5, at + 0.5) : -0.3 * pulse(f, at - 0.5, at, to + 0.5);
    };
    turnPart(p, i % 2 ? "arm_r" : "arm_l", from, to, stroke, i % 2 ? -d.angle : d.angle);
    if (d.bob != 0 && p.has("head")) {
      p.move("head",
             framed(from, to,
                    [=](double f) {
                      return Offset{0, d.bob * bump(f, at - 1, to), 1, 1, 0};
                    }),
             from, to);
    }
  }
}

void tumble(Performer& p, int at, const Tumble& t) {
  // The fall is counted back from the landing and its start is checked: with a fall of 6 the
  // earliest landing is frame 8.
  const int from = at - t.fall;
  checkFrames("tumble", {from});
  const int up = at + t.lie, to = up + t.rise;
  p.body(framed(from, to,
                [=](double f) {
                  // Falling faster and faster, a little bounce where it lands, then back up.
                  double down = f <= at ? std::pow((f - from) / t.fall, 2) : 1 - ease(f, up, to);
                  // Two frames after landing this reaches 0.06, which lifts a figure lying at 80
                  // degrees to 75.2.
                  double bounce = f > at && f < at + 4 ? 0.06 * std::sin(M_PI * (f - at) / 4) : 0;
                  return turn(t.angle * (down - bounce));
                }),
         from, to, t.pivot);
}

void nod(Performer& p, int from, int to, double angle, int times, const std::string& part) {
  checkRange("nod", from, to);
  p.move(part, motion::swing(angle, times), from, to);
}

}  // namespace hh::kit
