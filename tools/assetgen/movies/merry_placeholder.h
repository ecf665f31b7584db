// A stand-in scene clip with the named children the player addresses, laid out in a grid, for
// scenes whose art is still to be drawn.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/movies/merry_kit.h"

namespace hh::movies {

struct PlaceholderSpot {
  std::string path;    // a child of the scene clip, or "carrier.child"
  int frames = 1;      // its animation's length
  std::string symbol;  // the library clip it shows
};

void placeholderScene(kit::PackBuilder& movie, const std::string& name, Registration reg,
                      const std::string& arrow, const std::vector<PlaceholderSpot>& spots,
                      const std::vector<std::string>& markers);

}  // namespace hh::movies
