// Small packs that use every kind of symbol, for tests and as fuzzing seeds.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/pack_data.h"

namespace hh::test {

// The library: "star" (shape), "homePlayBtn" (2-frame clip of a star), "scoreText" (text),
// "cover" (rect), "Font1" and "Font1Bold" (fonts). Given Ogg Vorbis bytes, also "click"
// (an effect) and "merrych_rec" (a streamed recording).
PackData sampleLibrary(const std::vector<std::uint8_t>& ogg = {});

// The scene movie "MerryChristmas", using library symbols. Its root "merrych_root" has three
// frames, one scene per frame, and stops on the last:
//   1: "merrych_boy_sc1" (10 frames; layer 0: "arm" 1-4 moving, "arm2" 5-10, both
//      "merrych_tree"; layer 1: "playBtn", a homePlayBtn, 1-10)
//   2: "merrych_sc2" (4 frames: "title" a merrych_title text, "cover" a merrych_cover rect)
//   3: "endscreen", another merrych_sc2
// Given Ogg Vorbis bytes, also the effect "merrych_bell".
PackData sampleMovie(const std::vector<std::uint8_t>& ogg = {});

// A short Ogg Vorbis tone (needs the test encoder).
std::vector<std::uint8_t> sampleOgg();

}  // namespace hh::test
