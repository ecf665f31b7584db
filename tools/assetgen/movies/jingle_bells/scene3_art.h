// Scene 3's own pictures: a moonlit lane through the snow, two cottages and three firs on the
// rise behind it, the near bank in the shade; the girl's bobble hat; the falling sleigh's
// padding. Main-picture units, from the scene's top-left.
#pragma once

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies::jb3 {

// The lane the sleighs run along (their runners), and the rise behind it at x.
inline constexpr double kLane = 640;
double riseY(double x);

// Registers "jb_sc3_back", "jb_sc3_hat" (a bobble hat, about 40 wide, origin at its middle)
// and "jb_sc3_pad" (an empty strip the falling sleigh is padded with, 25 wide).
void addPictures(kit::PackBuilder& movie, const kit::Palette& pal, double padHeight);

}  // namespace hh::movies::jb3
