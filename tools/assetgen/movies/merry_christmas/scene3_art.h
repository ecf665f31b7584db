// Scene 3's own pictures: the fireside sitting room (its wall, window, wreath, garland and
// rug), the sill the reindeer looks over, three stockings, two presents, the bell's ribbon,
// and Grandma with her plate of cookies and her little table. Main-picture units.
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/kit/rig.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc3 {

// Where things stand, in main coordinates.
inline constexpr double kFireX = 740, kFireY = 642, kFireScale = 1.35;
inline constexpr double kMantelUnder = kFireY - 190 * kFireScale;  // the mantel's underside
inline constexpr double kWallFoot = 628;                           // where the wall meets the floor
inline constexpr double kWinL = 84, kWinR = 296, kWinTop = 214, kSill = 396;
// The garland along the top of the wall (a 16:9 display shows the picture from y 80 down),
// and the loop of it the bell hangs from, over the fireplace.
inline constexpr double kGarlandY = 104, kGarlandSag = 34;
inline constexpr double kBellHook = kGarlandY + kGarlandSag;
// The wreath over the mantel, round the bell.
inline constexpr double kWreathY = 250, kWreathR = 66;

// Registers "mc_sc3_back", "mc_sc3_sill", the stockings "mc_sc3_sock_red", "_green" and
// "_blue" (hanging from their loops), the presents "mc_sc3_gift_blue" and "_gold" (standing)
// and the bell's ribbon "mc_sc3_bell_ribbon", `bellLength` down to the bell.
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal,
                 double bellLength);

// Grandma, front view, about 235 units tall, origin between her feet: parts body, arm_l,
// arm_r and head, her laughing eyes "mc_sc3_lady_happy" (over her head) and her plate
// "mc_sc3_lady_plate" (origin under it). Her joints and her left hand at rest:
inline constexpr Point kLadyWaist{0, -100}, kLadyShoulderL{-34, -152}, kLadyShoulderR{34, -152},
    kLadyNeck{0, -158};
inline constexpr Point kLadyHand{-41, -88};
inline constexpr double kLadyHandR = 10;
kit::Rig addLady(kit::PackBuilder& movie, const kit::Palette& pal);
// Her little round table "mc_sc3_lady_table", its top `top` above the floor (negative).
void addLadyTable(kit::PackBuilder& movie, const kit::Palette& pal, double top);

}  // namespace hh::movies::sc3
