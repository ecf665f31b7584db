// What the scenes of Jingle Bells share: the snowy fir that shakes its snow off, the moon that
// chimes, and the homes' chimney smoke.
#pragma once

#include <string>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies {

// Registers "jb_fir" (a snowy fir about 190 units tall, origin at its foot), the chimney smoke
// and the instruments (instruments.h).
void addJingleCommons(kit::PackBuilder& movie, const kit::Palette& pal);

// The fir shakes from `at`, its snow sliding off and falling.
kit::ClipBuilder shakingFir(int at);

// The library horse galloping on the spot, a loop: "jb_horse_gallop", registered on first use.
std::string gallopingHorse(kit::PackBuilder& movie);

// The library moon rocks and laughs from `at`, sparkles popping round it.
kit::ClipBuilder chimingMoon(const kit::PackBuilder& movie, int at);

}  // namespace hh::movies
