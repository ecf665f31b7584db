// Day 10's own pictures: the castle courtyard (the sky, the walls with their battlements, the
// towers and their flags, the gate, banners and torches, the flagstones) and the three lords,
// a figure of parts in their own colours: tights and pointed shoes, a tunic with a belt and a
// chain, a cape behind, puffed sleeves and white gloves, a curled moustache under a crown or a
// feathered hat. Front view about 180 units tall, origin between the feet; parts cape, leg_l,
// leg_r, body, arm_l, arm_r, head, each "<name>_<part>" with its joint as origin.
#pragma once

#include <vector>

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/rig.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::day10 {

inline constexpr double kYard = 440;  // where the walls meet the flagstones

// Registers "tdoc_sc10_back" and the lords' parts "tdoc_sc10_lord1" to "tdoc_sc10_lord3";
// returns their rigs.
std::vector<kit::Rig> addPictures(kit::PackBuilder& movie, const content::Sources& src,
                                  const SceneSpace& s);

}  // namespace hh::movies::day10
