// Scene 5, the fireside: the room's things that a child can tap (fire, lamp, wreath, bell,
// tree, cake, gifts) and the animals on the rug. Each returns the hotspot's clip, drawn about
// its own origin (the things standing on the floor: between their feet), with any pictures or
// inner clips it needs registered in `movie` under "mc_sc5_".
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::movies::sc5 {

// The fireplace with its fire: 1–30 going out, 30–49 dark embers, 50–60 catching, 61–84 a
// burning loop. Origin at the middle of the hearth stone.
kit::ClipBuilder fire(kit::PackBuilder& movie, const kit::Palette& pal);
// A standing lamp: 1 dark, 2–8 switching on, 8–10 lit, 11–20 switching off at 14. Origin at
// the middle of its foot.
kit::ClipBuilder lamp(kit::PackBuilder& movie, const kit::Palette& pal);
// A holly wreath with a bell hanging inside it; origin at the wreath's middle.
kit::ClipBuilder wreath(kit::PackBuilder& movie, const kit::Palette& pal);
// A bell on a ribbon; origin at the ribbon's top, the bell `drop` below it.
kit::ClipBuilder hangingBell(kit::PackBuilder& movie, const kit::Palette& pal, double drop);
kit::ClipBuilder tree(kit::PackBuilder& movie, const kit::Palette& pal);
// A Christmas cake with a candle on a little round table; origin under the table.
kit::ClipBuilder cake(kit::PackBuilder& movie, const kit::Palette& pal);
// Three wrapped gifts in a heap; origin under the middle one.
kit::ClipBuilder gifts(kit::PackBuilder& movie, const content::Sources& src);

// The animals on the rug, each breathing at rest on its library idle clip; origin between
// the feet, facing right (the library's side views).
kit::ClipBuilder deer(kit::PackBuilder& movie);
kit::ClipBuilder dog(kit::PackBuilder& movie, const kit::Palette& pal);
kit::ClipBuilder cat(kit::PackBuilder& movie, const kit::Palette& pal);
kit::ClipBuilder bunny(kit::PackBuilder& movie);
kit::ClipBuilder squirrel(kit::PackBuilder& movie);
kit::ClipBuilder rat(kit::PackBuilder& movie);

}  // namespace hh::movies::sc5
