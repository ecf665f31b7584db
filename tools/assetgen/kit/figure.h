// A figure as parts that move: the parts of a library or movie clip, or of a rig, each with
// the symbol it shows and its placement at rest, and the geometry of moving them together (a
// part turned about another joint, a hand brought to meet the other).
//
// Conventions of the library's figures (origin between the feet, y up negative): people
// (children, Santa, the snowman) have body, head, arm_l, arm_r and mostly leg_l, leg_r (_l is
// the viewer's left); four-legged animals body, head, tail and leg_fl, leg_fr, leg_bl, leg_br;
// birds body, wing, tail; the rabbit ear_l, ear_r; the bell body and clapper.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::kit {

// A part of a figure: its instance name, the symbol it shows and its placement at rest.
struct Part {
  std::string name, symbol;
  Placement rest;
};

// The parts of a library or movie clip (its layers' first spans at their first keys), bottom
// to top.
std::vector<Part> partsOf(const PackBuilder& pb, const std::string& clip);
// The parts of a rig, at their joints.
std::vector<Part> partsOf(const Rig& rig);
// A prop carried like a part: another symbol at the same rest as `like`.
Part propLike(const std::vector<Part>& parts, const std::string& like, const std::string& name,
              const std::string& symbol);

// Something a figure wears or holds, carried on one of its parts: a symbol drawn in that
// part's own space (its joint the origin) just above it, a hat on a head, a cup in a hand.
struct Wear {
  std::string symbol, name, on;
};

// A copy of a library or movie clip (a figure's idle loop) with each wear on a layer just above
// its part, keyed as that part is, so it moves with it; throws kit::Error for a part the clip
// lacks.
ClipDef dressed(const PackBuilder& pb, const std::string& clip, const std::vector<Wear>& wear);

// A new clip holding the parts, each at rest on a layer of its own under its own name.
ClipBuilder rigFrom(const std::vector<Part>& parts, int frames);

// Both offsets at once: moves and turns added, scales multiplied.
motion::Offset both(const motion::Offset& a, const motion::Offset& b);
// The offset that carries a part whose joint is `joint` round `pivot` by `degrees`, as if it
// were fixed to a group turning there (an upper body leaning back from the hips).
motion::Offset turnedAbout(Point joint, Point pivot, double degrees);

// The rotation that turns a limb about `joint` so that the point `hand` (at rest) comes to
// x = `meetX` (hands meeting in a clap), keeping to the side the hand hangs on.
double turnToMeet(Point joint, Point hand, double meetX);

}  // namespace hh::kit
