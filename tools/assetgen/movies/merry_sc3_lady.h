// Grandma of the fireside scene: a kind old lady with a grey bun, glasses, a shawl and a long
// dress under an apron, with her little side table. Front view, about 235 units tall; origin
// between her feet.
#pragma once

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies {

// Her one performance, `frames` long: she shows the plate of cookies she holds up, sets it on
// the table on frame `setDown` (a little sparkle there), straightens and waves, and ends
// smiling with the cookies on the table, a pose she keeps for the rest of the scene.
kit::ClipBuilder ladyPerformance(kit::PackBuilder& movie, const kit::Palette& pal, int frames,
                                 int setDown);

}  // namespace hh::movies
