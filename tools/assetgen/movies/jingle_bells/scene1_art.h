// Scene 1's own pictures: the hillside at night, its straight snowy ridge the slope the
// children's sleigh rides down (the player moves it 4 down for every 10 across), the valley
// beyond with its far hill where the houses stand. Main-picture units, from the scene's
// top-left.
#pragma once

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies::jb1 {

// The slope the player drives the sleigh down: dy / dx.
inline constexpr double kSlope = 0.4;

// The far hill's crest (the houses and the tree stand just below it) at x.
double farHillY(double x);

// Registers "jb_sc1_back", its ridge running down from (0, ridgeAt0).
void addPictures(kit::PackBuilder& movie, const kit::Palette& pal, double ridgeAt0);

}  // namespace hh::movies::jb1
