// Scene 6, the night village: Santa's flying sleigh (a carrier clip the player moves across
// the sky, its reindeer and Santa hotspots inside) and the village's hotspots. Each returns its
// clip drawn about its own origin, registering what it needs in `movie` under "mc_sc6_".
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::movies::sc6 {

// The sleigh's width, from its top-left origin (all its art lies right of and below it).
inline constexpr double kSleighW = 540;

// Registers the carrier "mc_sc6_sleigh" (one frame; origin at its top-left corner): four
// reindeer flying left in front, then Santa in his sleigh, each a hotspot of its own.
void addSleigh(kit::PackBuilder& movie, const kit::Palette& pal);

// A library house whose windows light up and whose chimney puffs; origin under its middle.
kit::ClipBuilder house(kit::PackBuilder& movie, const kit::Palette& pal);
// The library tree with snow on its boughs: a shiver, snow shaken off, the star spinning.
kit::ClipBuilder tree(kit::PackBuilder& movie, const kit::Palette& pal);
kit::ClipBuilder snowman(kit::PackBuilder& movie);
kit::ClipBuilder squirrel(kit::PackBuilder& movie);
kit::ClipBuilder rabbit(kit::PackBuilder& movie);
// A library cloud that squashes and lets fall a little flurry; origin at its middle.
kit::ClipBuilder cloud(kit::PackBuilder& movie, const kit::Palette& pal);

}  // namespace hh::movies::sc6
