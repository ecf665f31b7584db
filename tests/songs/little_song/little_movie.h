// The little song's scene movie, drawn with the kit from its scene file alone: each scene a
// 1280 × 800 picture with its hotspots in a row, each hotspot a clip as long as the frames the
// file addresses on it need, with a spark on each of its trigger frames (the moment its sound
// starts), its arrow hint, and the children its hooks name; the end picture on its frame.
#pragma once

#include <cstdint>
#include <vector>

#include "playback/scene_file/scene_data.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::test {

// Registers the movie with `library` (as the generator registers a song's movie).
void addLittleMovie(kit::PackBuilder& library, const SceneFile& scenes);

// The movie's pack as the app loads it (<movie>.hhm).
std::vector<std::uint8_t> littleMoviePack(const SceneFile& scenes);

}  // namespace hh::test
