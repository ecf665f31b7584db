// Scene 4's own pictures: the frozen pond at night, the lane along its far bank and the
// homes on the rise behind; the skates the skater and the teddies wear. Main-picture units
// (the scene is drawn about the middle of the picture: it is centred on the display).
#pragma once

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies::jb4 {

inline constexpr double kHomes = 398;  // where the homes stand
inline constexpr double kLane = 464;   // the sleigh's runners on the lane
inline constexpr double kBank = 548;   // the feet of those on the far bank
inline constexpr double kPondY = 632, kPondRx = 620, kPondRy = 122;  // the ice

// Registers "jb_sc4_back", "jb_skate_l" and "jb_skate_r" (a skate under a child's boot, in
// the space of its leg_l or leg_r, the hip at the origin) and "jb_teddy_skate_l", "_r" (the
// same under a teddy's feet).
void addPictures(kit::PackBuilder& movie, const kit::Palette& pal);

}  // namespace hh::movies::jb4
