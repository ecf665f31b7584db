// Measures of synthesized effect sounds (48 kHz interleaved stereo) shared by their tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace hh::test {

// The energy of each block of `seconds`.
inline std::vector<double> blockEnergy(const std::vector<float>& x, double seconds) {
  const auto block = static_cast<std::size_t>(seconds * 48000) * 2;
  std::vector<double> e;
  for (std::size_t at = 0; at + block <= x.size(); at += block) {
    double sum = 0;
    for (std::size_t i = at; i < at + block; ++i) sum += double(x[i]) * x[i];
    e.push_back(sum);
  }
  return e;
}

// How many separate sounds there are: 5 ms blocks rising above `floor` times the loudest
// block's energy after at least `quietBlocks` blocks under it.
inline int burstsIn(const std::vector<float>& x, double floor = 0.01, int quietBlocks = 2) {
  const std::vector<double> e = blockEnergy(x, 0.005);
  if (e.empty()) return 0;
  const double top = *std::max_element(e.begin(), e.end());
  int bursts = 0, quiet = quietBlocks;
  for (double v : e) {
    if (v >= top * floor) {
      if (quiet >= quietBlocks) ++bursts;
      quiet = 0;
    } else {
      ++quiet;
    }
  }
  return bursts;
}

}  // namespace hh::test
