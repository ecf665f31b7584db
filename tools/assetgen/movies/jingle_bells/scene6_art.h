// Scene 6's own pictures: the village green under a starry sky, and Santa's hot-air balloon:
// its envelope in five colours, its basket and ropes. Main-picture units, from the scene's
// top-left; the balloon's about the bottom of its envelope, where the ropes hang from it.
#pragma once

#include <string>

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies::jb6 {

inline constexpr double kGreen = 684;  // where the band stands
inline constexpr int kEnvelopes = 5;
// The envelope in colour i (0..4): "jb_sc6_envelope_<i>".
std::string envelope(int i);
// The basket hangs this far below the envelope's bottom (its rim).
inline constexpr double kBasketTop = 70;

// Registers "jb_sc6_back", the envelopes, "jb_sc6_ropes" and "jb_sc6_basket".
void addPictures(kit::PackBuilder& movie, const kit::Palette& pal);

}  // namespace hh::movies::jb6
