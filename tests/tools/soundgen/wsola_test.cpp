/*
 * Checks that stretched sound has the length asked for, keeps its pitch and level, and is copied
 * unchanged where no stretching is wanted. The stretch is given either as a length alone or as a
 * map, and empty input is tried too.
 */
#include "tools/soundgen/wsola.h"

#include <gtest/gtest.h>

#include "tests/tools/soundgen/signals.h"
#include "tools/soundgen/pitch_track.h"

namespace hh {
namespace {

constexpr int rate = 22050;

TEST(Wsola, StretchesToTheLengthAskedAndKeepsThePitch) {
  for (double hz : {200.0, 330.0, 587.0}) {
    for (double factor : {0.5, 1.0, 1.7, 4.0, 12.0}) {
      const std::vector<float> in = test::voicedTone(hz, 0.2, rate);
      const auto want = static_cast<std::size_t>(in.size() * factor);
      const std::vector<float> out = wsolaStretch(in, want, rate);
      ASSERT_EQ(out.size(), want);
      // Pitch is measured in the middle, away from the edges: a want of 2205 gives samples 551 to
      // 1653, and long outputs are capped at 3000 samples.
      const std::size_t mid = want / 2, half = std::min<std::size_t>(want / 4, 1500);
      const double f = estimateF0(out.data() + mid - half, 2 * half, rate, 80, 1200);
      EXPECT_NEAR(hzToMidi(f), hzToMidi(hz), 0.15) << hz << " Hz x" << factor;
      // Level stays that of the input: no holes or doubled frames.
      EXPECT_NEAR(test::rmsOf(out, want / 8, want * 7 / 8), test::rmsOf(in, 0, in.size()),
                  0.1 * test::rmsOf(in, 0, in.size()))
          << hz << " Hz x" << factor;
    }
  }
}

TEST(Wsola, CopiesWhereTheMapRunsAtTheInputsSpeed) {
  // Onset and tail at speed 1 around a vowel stretched threefold.
  std::vector<float> in(6000);
  for (std::size_t i = 0; i < in.size(); ++i)
    in[i] = static_cast<float>(std::sin(i * 0.37) * std::cos(i * 0.011));
  // Each point pairs an output position with an input position, so output 1000 to 13000 draws
  // 12000 samples from 4000 of input.
  const std::vector<WarpPoint> map = {{0, 0}, {1000, 1000}, {13000, 5000}, {14000, 6000}};
  const std::vector<float> out = wsolaStretch(in, map, 14000, rate);
  ASSERT_EQ(out.size(), 14000u);
  for (std::size_t i = 0; i < 700; ++i) EXPECT_NEAR(out[i], in[i], 1e-5) << i;
  // The tail is the input's tail unchanged, placed where it best joined (within 6 ms).
  double bestError = 1e9;
  // 6 ms is about 132 samples at this rate, so 140 either way covers it, and the input index stays
  // within 5160 to 5939.
  for (long shift = -140; shift <= 140; ++shift) {
    double error = 0;
    for (std::size_t i = 13300; i < 13800; ++i)
      error = std::max(error, double(std::abs(out[i] - in[i - 8000 + shift])));
    bestError = std::min(bestError, error);
  }
  // One shift must fit all 500 samples, since error keeps the worst of them.
  EXPECT_LT(bestError, 1e-4);
}

TEST(Wsola, EmptyInputGivesSilence) {
  const std::vector<float> out = wsolaStretch({}, 100, rate);
  EXPECT_EQ(out, std::vector<float>(100, 0.0f));
}

}  // namespace
}  // namespace hh
