// Day 1's own pictures: the winter garden on its hill (sky, far hills, the meadow, the fence
// and the pear tree's trunk and branches), the tree's leafy crown, a pear on its stalk and a
// falling leaf, and the partridge, a round bird in its own colours. Main-picture units.
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day1 {

inline constexpr double kGround = 640;                 // where the tree stands
inline constexpr Point kCrown{640, 286};               // the middle of its crown
inline constexpr Point kPerch{930, 470};               // the branch end the partridge sits on
inline constexpr double kCrownW = 600, kCrownH = 380;  // the crown's size
// Where the pears hang from: the tops of their stalks, in main coordinates.
inline constexpr Point kPears[] = {{470, 300}, {560, 372}, {650, 230}, {742, 350},
                                   {822, 262}, {612, 402}, {530, 218}};

// Registers "tdoc_sc1_back", "tdoc_sc1_crown" (origin at its middle), "tdoc_sc1_pear" (origin
// at the top of its stalk), "tdoc_sc1_leaf", "tdoc_sc1_basket" (a basket of picked pears) and
// the figure "tdoc_partridge".
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s);

}  // namespace hh::movies::day1
