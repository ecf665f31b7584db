// Day 12's own pictures: the town square on Christmas Eve (the evening sky, the roofs round
// the square, strings of lights, the snowy paving) and the santas' drums, each drawn in the
// part of the library Santa that carries it: a snare drum, a pair of bongos, a bass drum and a
// toy drum (body), drumsticks and a mallet (arms).
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day12 {

inline constexpr double kBackRow = 444, kFrontRow = 690;  // where the two rows of santas stand

// Registers "tdoc_sc12_back", the drums "tdoc_sc12_snare", "tdoc_sc12_bongos",
// "tdoc_sc12_bass", "tdoc_sc12_toydrum" (body space) and the sticks "tdoc_sc12_stick_l",
// "tdoc_sc12_stick_r" and "tdoc_sc12_mallet" (arm space).
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s);

}  // namespace hh::movies::day12
