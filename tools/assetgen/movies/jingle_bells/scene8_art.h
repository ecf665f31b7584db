// Scene 8's own pictures: the animals' Christmas party in the snow at night, the ladder the
// fox climbs to the roof of the home, and the tiger's bell post. Main-picture units, from the
// scene's top-left; the ladder's and the post's about their foot.
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies::jb8 {

inline constexpr double kGround = 686;
// The ladder: from its foot (its origin) up to its top, leaning on the home's roof.
inline constexpr Point kLadderTop{-56, -250};
inline constexpr double kRung = 30;  // between two rungs, along the ladder

// Registers "jb_sc8_back", "jb_sc8_ladder" and "jb_sc8_post" (a bell post about 170 tall
// with an arm, the bell's hook under it).
inline constexpr Point kBellHook{30, -160};
void addPictures(kit::PackBuilder& movie, const kit::Palette& pal);

}  // namespace hh::movies::jb8
