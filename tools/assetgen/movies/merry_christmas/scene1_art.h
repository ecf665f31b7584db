// Scene 1's own pictures: the living room, the window's frame and rod, the curtains, the
// presents, the toy doll and Santa's hand bell. All in main-picture units (the scene is drawn
// at its own size).
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/rig.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc1 {

// The window's glass, in main coordinates; the curtains hang over it from the rod.
inline constexpr double kGlassL = 455, kGlassT = 150, kGlassR = 745, kGlassB = 410;
inline constexpr double kFrame = 26;      // the window frame around the glass
inline constexpr double kRodY = 110;      // the curtains' top edge
inline constexpr double kCurtainW = 158;  // one curtain, closed
inline constexpr double kCurtainH = 300;  // down to the frame's lower edge, above the sill
inline constexpr double kCurtainL = 442;  // the left curtain's outer edge
inline constexpr double kCurtainR = 758;  // the right one's
inline constexpr double kShelfY = 352;    // top of the wall shelf the doll stands on
inline constexpr double kShelfX = 935;    // its middle
inline constexpr double kBellX = 340, kBellHookY = 100;  // where the bell hangs from its ribbon

// Registers every picture below in the movie pack under "mc_sc1_…".
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const content::Sources& src);

// The toy doll's parts (legs, body, arm_l, arm_r, head), about 160 units tall, origin between
// its feet; the shoulder and hand of its left arm at rest (for the claps).
kit::Rig addDoll(kit::PackBuilder& movie, const kit::Palette& pal);
inline constexpr Point kDollShoulderL{-15, -88}, kDollHandL{-33, -58};
inline constexpr double kDollHandR = 8;

// Santa's hand bell, drawn in Santa's space with his right mitten over its handle; register as
// a part whose joint is his right shoulder.
inline constexpr Point kSantaShoulderR{42, -164};

}  // namespace hh::movies::sc1
