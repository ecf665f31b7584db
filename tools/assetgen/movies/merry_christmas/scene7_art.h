// Scene 7's own pictures: the bright winter day over snowy hills with the track along its
// front, a snowy fir, the wooden doll, and the train's two open wagons (each in two pieces,
// the far wall behind its riders). Main-picture units; the train's in its own (origin at its
// top-left corner, the rail kRail below it).
#pragma once

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc7 {

// The track: the top of the rail, in main coordinates.
inline constexpr double kRailTop = 644;
// The train: its length to the back of the last wagon's buffer, the rail's depth below its
// origin, the library's engine and wheels a little bigger, and where it stands.
inline constexpr double kTrainW = 785;
inline constexpr double kRail = 340;
inline constexpr double kEngineScale = 1.1;
inline constexpr double kTrainX = (kSceneW - kTrainW) / 2;
inline constexpr double kTrainY = kRailTop - kRail;
// The wagons: left edges and width; Santa and the doll ride in the first, the boy and the
// reindeer in the second.
inline constexpr double kWagonX[2] = {300, 548};
inline constexpr double kWagonW = 230;

// The hills behind the track: cosine bumps (centre, half width, top) on a common foot.
struct Hill {
  double c, w, top;
};
inline constexpr double kHillFoot = 600;
inline constexpr Hill kLeftHill{110, 330, 452}, kMidHill{500, 300, 396}, kMidHill2{860, 310, 394},
    kRightHill{1180, 320, 414};
double hillY(const Hill& h, double x);
// The near ground the girl and the rabbit stand on, behind the track.
double nearY(double x);

// Registers "mc_sc7_back", "mc_sc7_fir" (about 215 tall, origin at its foot), "mc_sc7_doll"
// (a round nesting doll about 110 tall) and the wagons "mc_sc7_wagon1", "mc_sc7_wagon1_back"
// and the same for 2 (origin under their middle, on the rail).
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal);

}  // namespace hh::movies::sc7
