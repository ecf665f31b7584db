// Time stretching by waveform-similarity overlap-add: the output follows a time map into the
// input, and each frame is taken where it best continues the frame before, so a stretched
// vowel keeps its pitch and timbre. Where the map runs at the input's own speed the input is
// copied unchanged (consonants stay crisp).
#pragma once

#include <cstddef>
#include <vector>

namespace hh {

// One point of a piecewise-linear map from output samples to input samples; the points rise
// in both coordinates.
struct WarpPoint {
  double out = 0, in = 0;
};

std::vector<float> wsolaStretch(const std::vector<float>& input, const std::vector<WarpPoint>& map,
                                std::size_t outLength, int sampleRate);

// A uniform map: the whole input played in `outLength` samples.
std::vector<float> wsolaStretch(const std::vector<float>& input, std::size_t outLength,
                                int sampleRate);

}  // namespace hh
