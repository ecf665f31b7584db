// Scene 6's own pictures: the starry night over the snowy village (far hills, pines, a fence),
// the snow lying on the library tree's boughs, and the reins of Santa's flying sleigh.
// Main-picture units; the sleigh's in its carrier's (origin at its top-left corner).
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc6 {

// The sleigh carrier: four reindeer flying left in front, then Santa in his sleigh.
inline constexpr double kDeerScale = 0.5;
inline constexpr double kDeerFeetY = 126;
inline constexpr double kDeerX[] = {62, 152, 242, 332};
inline constexpr Point kCollar{52, -104};  // where the reins meet the library reindeer's collar
inline constexpr double kSleighScale = 0.56;
inline constexpr double kSleighX = 457, kSleighY = 172;  // the sleigh's origin, under its middle

// Registers "mc_sc6_back", "mc_sc6_tree_snow" (over the library tree) and "mc_sc6_reins".
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal);

}  // namespace hh::movies::sc6
