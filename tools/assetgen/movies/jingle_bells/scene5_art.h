// Scene 5's own pictures: the snowy hilltop under a starry sky where the band plays, a string
// of lanterns over it and the valley's lights below. Main-picture units, from the scene's
// top-left.
#pragma once

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies::jb5 {

inline constexpr double kStage = 684;  // where the band stands
double hillY(double x);                // the far hill's crest behind the band

// Registers "jb_sc5_back".
void addPictures(kit::PackBuilder& movie, const kit::Palette& pal);

}  // namespace hh::movies::jb5
