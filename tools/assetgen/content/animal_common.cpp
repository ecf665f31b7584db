/*
 * Builds motions and clips for animal figures out of a rig's resting parts. A motion is a function
 * of u, running from 0 to 1 over its range, together with a count of strokes. The helpers here
 * wrap or add such functions, then hand them to the named parts of a clip, so a part must exist in
 * the rig under the name used.
 */
#include "tools/assetgen/content/animal_common.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/content/common.h"

namespace hh::content {

namespace motion = kit::motion;

// The rotation passes through unchanged and only the joint's travel is added. With the joint 10 to
// the right of the pivot, a turn of 90 degrees adds -10 to dx and 10 to dy, which puts it straight
// below.
motion::Motion turnAbout(const motion::Motion& turn, Point pivot, Point joint) {
  auto at = turn.at;
  return {[at, pivot, joint](double u) {
            motion::Offset o = at(u);
            // Where the joint goes when the group turns about the pivot (clockwise on screen).
            double a = o.rot * M_PI / 180, c = std::cos(a), s = std::sin(a);
            double x = joint.x - pivot.x, y = joint.y - pivot.y;
            o.dx += x * c - y * s - x;
            o.dy += x * s + y * c - y;
            return o;
          },
          turn.strokes};
}

void turnGroup(kit::ClipBuilder& clip, const kit::Rig& rig, const std::vector<std::string>& parts,
               const motion::Motion& turn, Point pivot) {
  // Each part gets its own resting place as the joint, so the parts keep their distances while
  // turning.
  for (const std::string& name : parts) {
    const Placement& rest = rig.rest(name);
    clip.find(name).motion(turnAbout(turn, pivot, {rest.x, rest.y}));
  }
}

motion::Motion lean(double angle, double hold, int repeats) {
  // Easing in and out share what hold leaves: 0.6 gives a ramp of 0.2, so the pose is full from
  // 0.2 to 0.8. The lower limit keeps the divisions below from dividing by zero when hold is 1.
  double ramp = std::clamp((1 - hold) / 2, 0.05, 0.5);
  return {[=](double u) {
            double t = u * repeats;
            t = t >= repeats ? 1 : t - std::floor(t);
            double k = std::min({t / ramp, (1 - t) / ramp, 1.0});
            // Smooths the ramp so that it starts and stops gently: 0.25 becomes about 0.16, and 0,
            // 0.5 and 1 stay put.
            k = k * k * (3 - 2 * k);
            return motion::Offset{0, 0, 1, 1, angle * k};
          },
          3 * repeats};
}

kit::ClipBuilder swapClip(const kit::Rig& rig, int frames, const std::string& part,
                          const std::string& other, int from, int to, const motion::Motion& m) {
  kit::ClipBuilder clip(frames);
  for (const kit::RigPart& p : rig.parts()) {
    Placement rest = rig.rest(p.name);
    if (p.name != part) {
      clip.part(p.symbol, p.name, rest);
      continue;
    }
    // Taken once, at the part's turn in the rig's order, and shared by its spans.
    int layer = clip.layer();
    // Each span takes the share of the motion that falls on its frames.
    auto add = [&](const std::string& symbol, int first, int last) {
      // A swap that starts on frame 1 or ends on the last frame leaves an empty span here.
      if (first > last) return;
      auto at = m.at;
      // Frame 1 is u = 0 and the last frame is u = 1. In a clip of 21 frames, a span of 6 to 11
      // gets 0.25 to 0.5 of the motion, and 6 strokes become 2. A clip of one frame would divide
      // by zero, hence the test.
      double u0 = frames > 1 ? double(first - 1) / (frames - 1) : 0;
      double u1 = frames > 1 ? double(last - 1) / (frames - 1) : 0;
      motion::Motion share{[at, u0, u1](double u) { return at(u0 + (u1 - u0) * u); },
                           std::max(1, int(std::lround(m.strokes * (u1 - u0))))};
      clip.span(layer, symbol, p.name, first, last, rest).motion(share);
    };
    add(p.symbol, 1, from - 1);
    add(other, from, to);
    add(p.symbol, to + 1, frames);
  }
  return clip;
}

kit::ClipBuilder fourLegWalk(const kit::Rig& rig, const kit::Params& walk) {
  int steps = walk.integer("steps");
  double legs = walk.num("legAngle"), bob = walk.num("bob");
  kit::ClipBuilder walks = rig.clip(walk.integer("frames"));
  // A swing spans two steps, one for each diagonal pair, so 4 steps make 2 swings and steps should
  // be even. The opposite signs keep the pairs out of phase.
  for (const char* leg : {"leg_fr", "leg_bl"})
    walks.find(leg).motion(kit::motion::swing(-legs, steps / 2));
  for (const char* leg : {"leg_fl", "leg_br"})
    walks.find(leg).motion(kit::motion::swing(legs, steps / 2));
  walks.find("body").motion(kit::motion::walk(bob, 0, steps));
  return walks;
}

kit::ClipBuilder swingingIdle(const kit::Rig& rig, const kit::Params& idle,
                              const std::vector<std::string>& carried, const std::string& swinging,
                              const std::string& angleKey, int swings) {
  int repeats = idle.integer("repeats");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", carried);
  // Uses the bob and repeats of the same idle parameters that breatheIdle receives, to stay in
  // time with the body.
  still.find(swinging).motion(kit::motion::breathe(idle.num("bob"), 0, repeats) +
                              kit::motion::swing(idle.num(angleKey), swings ? swings : repeats));
  return still;
}

}  // namespace hh::content
