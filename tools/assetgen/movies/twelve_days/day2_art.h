// Day 2's own pictures: a sunny winter meadow with an old tree on the right whose branch
// reaches across for the doves, the doves themselves (round birds in their own soft colours)
// and their pink heart-shaped cloud and the little hearts it bursts into. Main-picture units.
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day2 {

inline constexpr Point kSun{250, 190};
inline constexpr double kBranchY = 470;   // the top of the branch where the doves sit
inline constexpr double kDovesX = 690;    // the middle between the two doves
inline constexpr Point kCloud{690, 190};  // the heart cloud's middle

// Registers "tdoc_sc2_back", "tdoc_sc2_heartcloud" and "tdoc_sc2_heart" (origins at their
// middles) and the figure "tdoc_dove".
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s);

}  // namespace hh::movies::day2
