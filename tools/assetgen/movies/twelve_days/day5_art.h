// Day 5's own pictures: a snowy hilltop under a wide winter sky with fir trees at its sides, a
// gold ring with its gem, and the teddy bears' hats. Main-picture units.
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day5 {

inline constexpr double kGround = 684;  // where the bears stand
inline constexpr double kBearL = 320, kBearR = 960;

// Registers "tdoc_sc5_back", "tdoc_sc5_ring" (origin at its middle) and the hats
// "tdoc_sc5_santahat" and "tdoc_sc5_bobblehat", drawn in the teddy's head space.
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s);

}  // namespace hh::movies::day5
