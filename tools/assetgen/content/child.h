// The children's figure, for scenes that need children in their own colours: a front view about
// 205 units tall with the hat, origin between the feet, parts leg_l, leg_r, body, arm_l, arm_r
// and head (_l is the viewer's left), each registered as "<name>_<part>" with its joint as
// origin.
#pragma once

#include <string>

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/params.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {

struct ChildLook {
  Rgba skin, hair, coat, hat, hatCuff, pompom, scarf, scarfStripe, mittens, legs, boots;
  std::string hairStyle;  // "pigtails" or "short"
};

// A look from its entry in looks.json (children.girl, children.boy).
ChildLook childLook(const kit::Params& p, const kit::Palette& pal);

// Draws the parts in `look` and registers them in `pb` under the prefix `name`.
kit::Rig drawChild(kit::PackBuilder& pb, const kit::Palette& pal, const std::string& name,
                   const ChildLook& look);

}  // namespace hh::content
