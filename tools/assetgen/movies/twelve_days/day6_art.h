// Day 6's own pictures: the geese's winter garden party (sky, far trees, the frozen pond, the
// bunting, the goose house, a bench and a table under its parasol), the nest of eggs, and the
// things the geese hold, each drawn in the goose's part that carries it: a drink with a straw,
// an open book and the same with its page turning, an ice cream, a paper fan (wing) and a
// green hat (head). Main-picture units.
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day6 {

inline constexpr double kBenchSeat = 520;  // the seat the reading geese stand on
inline constexpr Point kTable{1050, 548};  // the foot of the table under the parasol
inline constexpr double kFront = 668;      // where the front geese stand

// Registers "tdoc_sc6_back", "tdoc_sc6_nest" (origin at its base), "tdoc_sc6_bubble" (middle)
// and the props "tdoc_sc6_drink", "tdoc_sc6_book", "tdoc_sc6_book_turn", "tdoc_sc6_icecream",
// "tdoc_sc6_fan" (wing space) and "tdoc_sc6_hat" (head space).
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s);

// Where the drink's bubbles rise from, in the wing's space.
inline constexpr Point kGlassBottom{38, 4};

}  // namespace hh::movies::day6
