// Day 11's own pictures: the park's bandstand, a stage whose floor the back row of pipers stands
// on and whose lawn the front row stands on (sky, snowy trees, the stage with its striped skirt,
// posts and scalloped canopy, the lawn), and the pipers' instruments, each drawn in the part of
// the library monkey that carries it: a trumpet, a transverse flute, a long herald's horn and
// pan pipes at the mouth (head), a bagpipe under the arm (body).
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day11 {

inline constexpr double kStage = 410;  // the stage's floor
inline constexpr double kLawn = 540;   // where the stage's skirt meets the lawn

// Registers "tdoc_sc11_back" and the instruments "tdoc_sc11_trumpet", "tdoc_sc11_flute",
// "tdoc_sc11_horn", "tdoc_sc11_panpipes" (head space) and "tdoc_sc11_bagpipe" (body space).
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s);

// Where each instrument's sound comes out, in its part's space.
inline constexpr Point kTrumpetBell{120, -20}, kFluteEnd{114, -5}, kHornBell{132, -54},
    kPanPipesTop{56, -24}, kBagpipeDrones{-80, -92};

}  // namespace hh::movies::day11
