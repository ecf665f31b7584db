// Day 9's own pictures: the ballroom the ladies dance in (its rose walls and tall windows on the
// snowy night, the curtains, the chandelier, garlands and the polished floor) and the three
// dancing ladies in their ball gowns (the grown-up girls' figure: content/lady.h).
#pragma once

#include <vector>

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/rig.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day9 {

inline constexpr double kFloor = 420;  // where the wall meets the floor

// Registers "tdoc_sc9_back" and the ladies' figures "tdoc_sc9_lady1" to "tdoc_sc9_lady3";
// returns their rigs.
std::vector<kit::Rig> addPictures(kit::PackBuilder& movie, const content::Sources& src,
                                  const SceneSpace& s);

}  // namespace hh::movies::day9
