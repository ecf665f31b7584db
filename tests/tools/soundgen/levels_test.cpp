/*
 * Checks a peak limiter on a steady stereo tone with a short loud burst in its middle. The burst
 * is either over the ceiling, where it has to be held there while the tone around it keeps its
 * level, or under it, where the samples have to come back bit for bit.
 */
#include "tools/soundgen/levels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hh {
namespace {

constexpr int rate = 48000;

// A 300 Hz tone at `level`, with a burst at `burst` times that level from 0.5 s for 5 ms.
std::vector<float> toneWithBurst(float level, float burst) {
  std::vector<float> x(2 * rate);
  for (std::size_t f = 0; f < x.size() / 2; ++f) {
    // With 48000 frames a second the burst covers frames 24000 up to, but not including, 24240.
    const bool inBurst = f >= rate / 2 && f < rate / 2 + rate / 200;
    const auto v = static_cast<float>((inBurst ? burst : 1) * level * std::sin(f * 0.0393));
    x[2 * f] = x[2 * f + 1] = v;
  }
  return x;
}

float peakOver(const std::vector<float>& x, double from, double to) {
  float p = 0;
  // Reading the left channel alone is enough, because toneWithBurst writes the same value to both.
  for (auto f = static_cast<std::size_t>(from * rate); f < static_cast<std::size_t>(to * rate); ++f)
    p = std::max(p, std::abs(x[2 * f]));
  return p;
}

TEST(LimitPeaks, HoldsABurstAtTheCeilingAndLeavesTheRestAlone) {
  // The burst peaks at 0.1 * 5 = 0.5, well over the 0.2 ceiling, while the tone itself stays at
  // half the ceiling.
  const std::vector<float> original = toneWithBurst(0.1f, 5);
  std::vector<float> x = original;
  limitPeaks(x, 2, rate, 0.2);
  EXPECT_LE(peakLevel(x), 0.2 + 1e-6);
  EXPECT_GT(peakOver(x, 0.5, 0.505), 0.19) << "the burst is turned down, not cut off";
  EXPECT_EQ(peakOver(x, 0, 0.49), peakOver(original, 0, 0.49)) << "untouched before it";
  EXPECT_NEAR(peakOver(x, 0.8, 1.0), 0.1, 1e-3) << "recovered after it";

  // Here the burst peaks at 0.1 * 1.5 = 0.15, so the limiter has nothing to do.
  std::vector<float> quiet = toneWithBurst(0.1f, 1.5f);
  limitPeaks(quiet, 2, rate, 0.2);
  EXPECT_EQ(quiet, toneWithBurst(0.1f, 1.5f)) << "nothing over the ceiling: nothing changes";
}

}  // namespace
}  // namespace hh
