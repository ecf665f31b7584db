// The taps of things the last two scenes (the train ride and the gathering in the square) both
// show: houses lighting up and clouds shaking out snow.
#pragma once

#include <string>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies {

// The small pictures the taps below use, registered under `prefix` ("mc_sc7_"): a snowflake
// (<prefix>flake) and a sparkle (<prefix>sparkle), both centred.
void addTapPictures(kit::PackBuilder& movie, const kit::Palette& pal, const std::string& prefix);

// A house that lights its windows from frame 2 to the last but one, jumps a little for joy
// and puffs smoke from its chimney. Origin at the middle of its base, as the library's house.
kit::ClipBuilder houseTap(int frames);

// A cloud that squashes and shakes out snowflakes from frame 2; at rest it drifts in the
// library's cloud clip. Origin at its middle.
kit::ClipBuilder cloudTap(const kit::PackBuilder& pb, const std::string& prefix, int frames);

}  // namespace hh::movies
