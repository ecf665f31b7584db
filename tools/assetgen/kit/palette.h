// The one palette of all our art, read from assets/palette.json, and small colour helpers.
// Draw with these names only, so that the whole app keeps one warm winter look.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/display/shape.h"

namespace hh::kit {

struct Palette {
  Rgba night = 0, nightLight = 0, sky = 0, skyPale = 0;
  Rgba snow = 0, snowShade = 0, cream = 0;
  Rgba holly = 0, hollyDark = 0, pine = 0, pineDark = 0, pineLight = 0;
  Rgba gold = 0, goldLight = 0, cocoa = 0, cocoaLight = 0;
  Rgba softPink = 0, blush = 0, orange = 0, plum = 0, teal = 0;
  Rgba skinFair = 0, skinPeach = 0, skinTan = 0, skinBrown = 0, skinDeep = 0;
  Rgba hairBlond = 0, hairAuburn = 0, hairBrown = 0, hairBlack = 0, hairWhite = 0;
  Rgba eye = 0, glint = 0, grey = 0, greyDark = 0;
  Rgba outline = 0;          // the warm dark of every outline
  double outlineWidth = 6;   // the standard outline, in art units
  double outlineThin = 3.5;  // details inside a shape: mouths, folds, stitches

  // A colour by its name in the palette file ("holly"); throws kit::Error for an unknown name.
  Rgba named(const std::string& name) const;
};

// Every colour must be present ("RRGGBB" hex); throws kit::Error naming what is missing.
Palette paletteFromJson(const nlohmann::json& j);

// 0xRRGGBB → opaque 0xRRGGBBAA.
constexpr Rgba rgb(std::uint32_t hex) {
  return (hex << 8) | 0xff;
}
Rgba withAlpha(Rgba c, double alpha);
Rgba mix(Rgba a, Rgba b, double t);  // t = 0: a, t = 1: b (alpha mixed too)
inline Rgba lighter(Rgba c, double t) {
  return mix(c, 0xffffffff, t) | (c & 0xff);
}
inline Rgba darker(Rgba c, double t) {
  return mix(c, 0x000000ff, t) | (c & 0xff);
}

}  // namespace hh::kit
