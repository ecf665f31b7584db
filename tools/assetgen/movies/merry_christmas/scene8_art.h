// Scene 8's own pictures: the snowy town square at dusk (far houses with lit windows, the
// first stars, the squirrel's stump, poles and a string of lights across the square), and the
// little red aeroplane with its propeller blade. Main-picture units.
#pragma once

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc8 {

// The string of lights across the square: from pole to pole, sagging in the middle.
inline constexpr double kWireTop = 190, kWireSag = 80, kPoleL = 22, kPoleR = kSceneW - 22;
double wireY(double x);
// The square's snow begins here, below the far houses.
inline constexpr double kGround = 500;

// Registers "mc_sc8_back", "mc_sc8_plane_body" (a biplane facing left, about 170 long, origin
// at its middle; its nose 84 left of it) and "mc_sc8_prop_blade" (seen edge-on).
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal);

}  // namespace hh::movies::sc8
