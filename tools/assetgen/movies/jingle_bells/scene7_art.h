// Scene 7's own pictures: the village at the foot of a snowy hill at night, a snow fort on the
// left, and the friendly flying saucer: its body with a waving alien in the dome, its beam and
// its rim lights in six patterns. Main-picture units, from the scene's top-left; the saucer's
// about its middle.
#pragma once

#include <string>

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies::jb7 {

inline constexpr double kGround = 684;
inline constexpr double kFortX = 220;  // the throwers stand behind its middle
inline constexpr int kLightStates = 6;
// The rim lights in pattern i (0..5): "jb_sc7_lights_<i>".
std::string lights(int i);

// Registers "jb_sc7_back", "jb_sc7_fort" (origin at its foot, its middle), "jb_sc7_saucer",
// "jb_sc7_beam", the light patterns, "jb_sc7_peek" (the girl's hat and eyes peeking over the
// fort) and "jb_sc7_splat" (a snowball's splat, about its middle).
void addPictures(kit::PackBuilder& movie, const kit::Palette& pal);

}  // namespace hh::movies::jb7
