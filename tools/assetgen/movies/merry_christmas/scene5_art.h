// Scene 5's own pictures: the papered room with its fireplace wall, window, garland and rug;
// the wreath, the hanging bell's ribbon, the tree's string of lights (dark, and each half lit),
// the cake on its table with its candle, two gifts, the fire's embers, smoke and stockings, and
// the standing lamp in its pieces. Main-picture units.
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc5 {

inline constexpr double kFloor = 532;   // where the wall meets the floor
inline constexpr double kHearth = 548;  // the fireplace stands on this line
inline constexpr double kFireX = 640, kFireScale = 1.36;
// The garland's pins, low enough for a 16:9 display (which shows the picture from y 40).
inline constexpr double kBellX = 884, kPinY = 62, kBellDrop = 72;
inline constexpr double kWreathY = 152, kWreathScale = 0.92;
inline constexpr double kWreathR = 70, kWreathInner = 42;  // the wreath's ring
// The cake: where it stands on its table (in the hotspot's space), its top, the candle's height.
inline constexpr double kTableTop = -118, kCakeTop = -64, kCandleH = 44;
// The lamp: the middle of its shade and where its cord is tied (origin at its foot).
inline constexpr Point kShade{0, -372}, kCordTop{52, -322};

// Registers every picture of the scene under "mc_sc5_…".
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal);

}  // namespace hh::movies::sc5
