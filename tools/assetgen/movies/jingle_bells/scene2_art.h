// Scene 2's own pictures: the village square at night, a row of tall snowy houses with lit
// windows behind it, two street lamps with a holly garland strung between them (the bells hang
// from it), and two balloons. Main-picture units, from the scene's top-left.
#pragma once

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies::jb2 {

// The square's snow, where everyone stands.
inline constexpr double kGround = 664;
// The garland between the lamps: its height at x (the bells hang from it).
double garlandY(double x);

// Registers "jb_sc2_back" and the balloons "jb_sc2_balloon_red", "jb_sc2_balloon_blue" (a
// balloon on its string, about 220 tall, origin at the string's knot) and their post
// "jb_sc2_post" (110 tall, origin at its foot).
void addPictures(kit::PackBuilder& movie, const kit::Palette& pal);

}  // namespace hh::movies::jb2
