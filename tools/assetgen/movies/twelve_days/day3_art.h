// Day 3's own pictures: the farmyard (sky, far hills, the red barn on the right with its loft
// door, the fence and the yard), the hay in the loft door and the clumps it falls in, and the
// hens' French berets. Main-picture units.
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day3 {

inline constexpr Point kLoft{1030, 356};  // the middle of the loft door's sill
inline constexpr double kYard = 648;      // where the hay lands, at the barn's foot

// Registers "tdoc_sc3_back", "tdoc_sc3_hay" (the bale in the door, origin on the sill),
// "tdoc_sc3_clump" (origin at its middle) and the berets "tdoc_sc3_beret_blue", "_red" and
// "_plum", drawn in the hen's head space (its joint the origin).
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s);

}  // namespace hh::movies::day3
