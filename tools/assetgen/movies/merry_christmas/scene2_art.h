// Scene 2's own pictures: the village street by day, the snowy fir, the cottage door that
// opens on a warm room, and the hedges at both ends of the road, in front of it.
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc2 {

// Main-picture heights of the street: the far pavement the houses stand on, and the road line
// the parade walks along (its characters' feet).
inline constexpr double kPavementY = 500;
inline constexpr double kRoadY = 600;

// The cottage door, in the library house's own units: hinge on the left edge, sill at y −4.
inline constexpr double kDoorL = -20, kDoorR = 20, kDoorSill = -4;

// Registers every picture below in the movie pack under "mc_sc2_…".
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const content::Sources& src);

}  // namespace hh::movies::sc2
