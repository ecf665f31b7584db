// The grown-up girls' figure, for scenes that need maids or dancing ladies in their own
// colours: a front view in a long-skirted dress, about 215 units tall with her hair, origin
// between the feet, parts leg_l, leg_r, body (the dress, with an apron if she wears one),
// arm_l, arm_r and head (_l is the viewer's left), each registered as "<name>_<part>" with its
// joint as origin. Her arms hang from the shoulders and end in bare hands, so the verbs of the
// body (kit/verbs_body.h) work her as they work the children.
#pragma once

#include <string>

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {

struct LadyLook {
  Rgba skin, hair, dress, trim, stockings, shoes;
  std::string hairStyle = "bun";  // "bun" (a knot on top), "long" (to the shoulders), "braids"
  std::string headwear;           // "bonnet" (a frilled cap), "tiara", "flower" or "" (none)
  Rgba headwearColor = 0;         // the bonnet's ribbon, the tiara's gems, the flower
  bool apron = false;             // a white apron over the skirt
};

// Where her hands are at rest, in her own space (the left one; the right is its mirror).
inline constexpr Point kLadyShoulderL{-24, -106}, kLadyHandL{-43, -61};

// Draws the parts in `look` and registers them in `pb` under the prefix `name`.
kit::Rig drawLady(kit::PackBuilder& pb, const kit::Palette& pal, const std::string& name,
                  const LadyLook& look);

}  // namespace hh::content
