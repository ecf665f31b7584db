// Day 4's own pictures: the snowy town square (sky, the houses round it, a bench and a lamp
// post), the fountain in pieces (the basin's back with its water, the column and its bowl, the
// water jets, a drop, the basin's front wall), two birds in their own colours and the things the
// calling birds call with: a telephone handset, a mobile phone dark and lit, a megaphone.
// Main-picture units.
#pragma once

#include "platform/display/geometry.h"
#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day4 {

inline constexpr Point kFountain{640, 600};  // the middle of the water's surface
inline constexpr double kRimRx = 250, kRimRy = 40;
inline constexpr Point kSpout{0, -236};    // the jets' source, from kFountain
inline constexpr double kBenchSeat = 560;  // the bench's seat, on the left
inline constexpr double kPostTop = 500;    // the top of the low wall on the right

// Registers "tdoc_sc4_back", the fountain's "tdoc_sc4_basin_back", "tdoc_sc4_column",
// "tdoc_sc4_jets", "tdoc_sc4_drop" and "tdoc_sc4_basin_front" (all with their origin at
// kFountain), the birds "tdoc_bird_yellow" and "tdoc_bird_green", and the props, each drawn in
// the bird's part it is carried on: "tdoc_sc4_handset" and "tdoc_sc4_megaphone" (body),
// "tdoc_sc4_mobile" and "tdoc_sc4_mobile_lit" (wing).
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s);

// Where the props' working ends are, in their part's space: the megaphone's bell, the mobile's
// screen.
inline constexpr Point kMegaphoneBell{96, -26}, kMobileScreen{8, 14};

}  // namespace hh::movies::day4
