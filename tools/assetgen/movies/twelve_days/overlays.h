// Where the Twelve Days player stands the overlay characters of days 9 to 11 on a W x H
// display, in the order it creates them: the nine ladies in two rows, the ten lords, the eleven
// pipers with the last one mirrored beside the tenth. Their symbols and width are the scene
// file's, as the player takes them from the scene's start hook. The movie's test checks the
// characters fit there, and the scene views show them there.
#pragma once

#include <vector>

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day_data.h"

namespace hh::movies::tdoc {

// None for the other days. `tablet`: the tablet layout of the pipers.
std::vector<Standing> overlaysOf(const kit::PackBuilder& movie, const DayData& data, int day,
                                 double W, double H, bool tablet = false);

}  // namespace hh::movies::tdoc
