// A character cut into parts that move: each part is a shape symbol "<prefix>_<part>" whose
// origin is its joint (an arm's shoulder, a head's neck), drawn in the character's own space
// (origin between the feet, y up negative), so the parts fit together at rest.
//
//   Rig rig(pal, "boy");
//   rig.part(pb, "arm_l", {-30, -96}, [&](Pen& p) { ...draw in character space... });
//   ClipBuilder idle = rig.clip(48);      // every part at its joint, bottom to top as added
//   idle.find("arm_l").motion(motion::wave(20, 2, -120));
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::kit {

struct RigPart {
  std::string name;    // the instance name in the character's clips
  std::string symbol;  // the symbol it shows
  Point joint;         // in the character's space
};

class Rig {
 public:
  Rig(const Palette& palette, std::string prefix);

  // Draws a part and registers it (origin: joint), on top of the parts before it.
  void part(PackBuilder& pb, const std::string& name, Point joint,
            const std::function<void(Pen&)>& draw);
  // A part that shows another symbol (a blinking head clip, say), placed at `joint`.
  void partSymbol(const std::string& name, Point joint, const std::string& symbol);

  // A clip with every part on a layer of its own at its joint, for all frames.
  ClipBuilder clip(int frames) const;
  // The part's placement at rest.
  Placement rest(const std::string& name) const;

  const std::string& prefix() const { return prefix_; }
  const std::vector<RigPart>& parts() const { return parts_; }

 private:
  const Palette* palette_;
  std::string prefix_;
  std::vector<RigPart> parts_;
};

}  // namespace hh::kit
