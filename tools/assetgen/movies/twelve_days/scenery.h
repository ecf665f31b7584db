// Pieces the Twelve Days backdrops share, in main-picture coordinates (scene_space.h): a sky,
// far hills, a meadow whose lower band stays calm under the lyric line, snow lying in patches,
// a wooden fence and falling flakes. Each stays within the picture's width.
#pragma once

#include <vector>

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::tdoc {

// The sky from the backdrop's top down to `bottom`, `high` at the top and `low` at the horizon.
void sky(kit::Pen& p, const SceneSpace& s, double bottom, Rgba high, Rgba low);

// A row of rolling hills whose tops lie about `top`, `height` deep, with snow on their crowns
// (`snowy`); `seed` varies their rhythm.
void hills(kit::Pen& p, double top, double height, Rgba fill, bool snowy, int seed);

// The ground from a gently rolling edge about `top` down to the backdrop's bottom: `near` at the
// edge shading to `far` (the calm band the lyric line stands on).
void meadow(kit::Pen& p, const SceneSpace& s, double top, double roll, Rgba near, Rgba far);

// A soft patch of lying snow centred at (x, y), `w` wide.
void snowPatch(kit::Pen& p, double x, double y, double w);

// A wooden fence from x0 to x1 standing on y, `h` high.
void fence(kit::Pen& p, double x0, double x1, double y, double h);

// Flakes drifting at the points given.
void flakes(kit::Pen& p, const std::vector<Point>& at, double r = 4.5);

}  // namespace hh::movies::tdoc
