// Day 8's own pictures: the farm meadow (sky, far hills, the barn and the fence, a milk churn and
// a hay bale), the eight maids in their own colours (the grown-up girls' figure: content/lady.h)
// and what they hold, each drawn in the part that carries it: a glass of milk, a pail of milk
// in either hand and a thumbs-up (arms), a pail balanced on the head (head); a pail and a
// splash of milk on their own. Main-picture units.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/rig.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day8 {

inline constexpr double kBackRow = 490, kFrontRow = 676;  // where the two rows of maids stand

// Registers "tdoc_sc8_back", the maids' figures "tdoc_sc8_maid1" to "tdoc_sc8_maid8", the props
// "tdoc_sc8_glass" (right arm), "tdoc_sc8_pail_l" (left arm), "tdoc_sc8_pail_r" and
// "tdoc_sc8_thumb" (right arm), "tdoc_sc8_pail_head" (head), and "tdoc_sc8_pail" and
// "tdoc_sc8_splash" (origins at their middles).
// Returns the maids' rigs, the first maid first.
std::vector<kit::Rig> addPictures(kit::PackBuilder& movie, const content::Sources& src,
                                  const SceneSpace& s);

// The figure of maid `n` (1 to 8); the seventh gives the thumbs-up.
std::string maid(int n);

}  // namespace hh::movies::day8
