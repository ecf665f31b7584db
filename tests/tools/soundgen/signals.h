// Test signals: tones with harmonics and bursts, mono.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace hh::test {

// A tone at `hz` with a few falling harmonics, like a sung vowel.
inline std::vector<float> voicedTone(double hz, double seconds, int rate, float amplitude = 0.5f) {
  std::vector<float> x(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < x.size(); ++i) {
    double v = 0;
    for (int h = 1; h <= 5; ++h) v += std::sin(2 * std::numbers::pi * hz * h * i / rate) / h;
    x[i] = static_cast<float>(amplitude * v / 2);
  }
  return x;
}

inline double rmsOf(const std::vector<float>& x, std::size_t from, std::size_t to) {
  double e = 0;
  for (std::size_t i = from; i < to; ++i) e += double(x[i]) * x[i];
  return to > from ? std::sqrt(e / (to - from)) : 0;
}

}  // namespace hh::test
