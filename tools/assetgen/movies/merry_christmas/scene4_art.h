// Scene 4's own pictures: the snowy wood in the afternoon (sky, hills, the side trees whose
// branches the birds sit on, a stump and bushes), the big fir in two pieces and the robin's
// wicker basket in two pieces. Main-picture units.
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc4 {

inline constexpr double kHorizon = 520;  // where the snowfield meets the far hills
inline constexpr double kFirX = 640, kFirY = 596;
// The branches the birds sit on: from the trunk out to the tip, and where the bird perches.
inline constexpr Point kBranchL0{40, 352}, kBranchL1{318, 300}, kPerchL{206, 318};
inline constexpr Point kBranchR0{1244, 320}, kBranchR1{966, 276}, kPerchR{1080, 292};
// The fir's crown sways further than its base when it shakes: "mc_sc4_fir_low" (the trunk
// and the lower tiers, origin at the trunk's foot) and "mc_sc4_fir_crown" (origin kCrown above).
inline constexpr double kCrown = -250;
// The basket, in two pieces around the bird inside it: "mc_sc4_basket_back" (its dark inside,
// drawn behind the bird) and "mc_sc4_basket_front" (with a checked cloth over the rim, kRim
// above its base); origin at the middle of its base.
inline constexpr double kRim = -52;

// Registers "mc_sc4_back" and the pieces above.
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal);

}  // namespace hh::movies::sc4
