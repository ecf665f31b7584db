// The small round birds, for scenes that need birds in their own colours: a plump side view
// facing right, about 80 units tall, origin between the feet, parts legs, tail, body (with the
// head) and wing, each registered as "<name>_<part>" with its joint as origin. The library's
// robin and bluebird are two looks of it; its voice is the robin's (voices.h).
#pragma once

#include <string>

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::content {

struct BirdLook {
  Rgba back, wing, breast, belly, beak, legs;
};

// A look from its entry in animals.json (birds.looks.robin).
BirdLook birdLook(const kit::Params& p, const kit::Palette& pal);

// Draws a bird in `look` and registers in `pb` (the library or a scene movie) its parts and
// its clips `name` (idle: a puffed breath, the tail bobbing), `name`_flap and `name`_hop,
// timed as the library's birds are (animals.json: birds).
void addBirdFigure(kit::PackBuilder& pb, const Sources& src, const std::string& name,
                   const BirdLook& look);

}  // namespace hh::content
