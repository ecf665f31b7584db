/*
 * Checks the synthesizer that turns a recipe into interleaved stereo noise at 48 kHz. Properties
 * shared by the shapes, such as length, repeatability and finite samples, are tested over the
 * whole list from noiseShapes. Single shapes are then measured by what can be heard in them: pitch
 * from zero crossings, or the number of separate bursts. Recipes that cannot be made have to fail,
 * with the unknown shape named in the error.
 */
#include "tools/soundgen/noise_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/tools/soundgen/sound_bursts.h"

namespace hh {
namespace {

using test::burstsIn;

constexpr int rate = 48000;

std::vector<float> noiseOf(NoiseRecipe r) {
  std::vector<float> out;
  std::string error;
  // A failure is recorded but does not stop the test, since a function that returns a value cannot
  // use ASSERT. The caller then measures whatever is in `out`.
  EXPECT_TRUE(synthesizeNoise(r, out, error)) << r.shape << ": " << error;
  return out;
}

// The pitch of the left channel between two times, from its rising zero crossings.
double pitchHz(const std::vector<float>& x, double from, double to) {
  double first = -1, last = -1;
  int crossings = 0;
  // Starting one frame late keeps the look back at the previous frame inside the vector when
  // `from` is 0.
  for (auto i = static_cast<std::size_t>(from * rate) + 1; i < static_cast<std::size_t>(to * rate);
       ++i) {
    const float a = x[2 * i - 2], b = x[2 * i];
    if (a < 0 && b >= 0) {
      // The crossing is placed between the two frames by a straight line. With a = -0.1 and b =
      // 0.3 it lies at i - 0.75, a quarter of the way from the earlier frame. Whole frames would
      // be too coarse for windows of 10 ms.
      const double at = static_cast<double>(i) - b / (b - a);
      if (first < 0) first = at;
      last = at;
      ++crossings;
    }
  }
  // N crossings enclose N - 1 periods. Three crossings with 320 frames from first to last give 2 *
  // 48000 / 320 = 300 Hz. With fewer than two there is no period to measure, and the result is 0.
  return crossings > 1 ? (crossings - 1) * rate / (last - first) : 0;
}

TEST(NoiseSynth, EveryShapeSoundsForItsDurationAndRepeatsExactly) {
  for (const std::string& shape : noiseShapes()) {
    NoiseRecipe r;
    r.shape = shape;
    r.duration = 0.5;
    std::vector<float> a, b;
    std::string error;
    ASSERT_TRUE(synthesizeNoise(r, a, error)) << shape << ": " << error;
    ASSERT_TRUE(synthesizeNoise(r, b, error)) << shape;
    // Half a second is 24000 frames, with two samples each.
    EXPECT_EQ(a.size(), 2u * 24000) << shape;
    EXPECT_EQ(a, b) << shape << " must not depend on anything but its recipe";
    float peak = 0;
    bool finite = true;
    for (float v : a) {
      peak = std::max(peak, std::abs(v));
      // This needs its own flag, because std::max keeps the old peak when it is compared with a
      // NaN, so the peak alone would not show one.
      finite = finite && std::isfinite(v);
    }
    EXPECT_TRUE(finite) << shape;
    EXPECT_GT(peak, 0.01f) << shape;
  }
}

struct Glide {
  double from, to;
};

TEST(NoiseSynth, ABoingGlidesFromItsFirstPitchToItsLast) {
  for (const Glide& g : {Glide{180, 420}, Glide{500, 250}}) {
    NoiseRecipe r{"boing", 0.8, g.from, g.to};
    const std::vector<float> x = noiseOf(r);
    // The first window is short, as the pitch is already moving, but 12 ms still holds two periods
    // at 180 Hz. The second one is taken after the glide has had time to settle.
    const double start = pitchHz(x, 0, 0.012), settled = pitchHz(x, 0.3, 0.5);
    // The start only has to be nearer the first pitch than the last. For 500 to 250 Hz that means
    // above 375 Hz.
    EXPECT_LT(std::abs(start - g.from), std::abs(start - g.to)) << g.from << " " << start;
    EXPECT_NEAR(settled, g.to, 0.08 * g.to) << g.from;
  }
}

TEST(NoiseSynth, BubblesComeAsManyAsAskedFor) {
  for (int count : {1, 3, 5}) {
    NoiseRecipe r{"bubbles", 1.5, 500, 900};
    r.count = count;
    EXPECT_EQ(burstsIn(noiseOf(r)), count);
  }
}

TEST(NoiseSynth, AFireCracklesAtItsRate) {
  // Crackles stand out of the roar in the high band, so count the peaks of a differenced copy.
  auto crackles = [](double perSecond) {
    NoiseRecipe r{"crackle", 2.0};
    r.rate = perSecond;
    const std::vector<float> x = noiseOf(r);
    std::vector<float> d(x.size(), 0.0f);
    // Samples are interleaved, so two back is the same channel one frame earlier. The first frame
    // has no predecessor and stays zero.
    for (std::size_t i = 2; i < x.size(); ++i) d[i] = x[i] - x[i - 2];
    return burstsIn(d);
  };
  // Over 2 s these rates ask for about 8 and 40 crackles. The limits are wide because crackles
  // that fall close together may be counted as one burst.
  const int few = crackles(4), many = crackles(20);
  EXPECT_GE(few, 3);
  EXPECT_LE(few, 16);
  EXPECT_GT(many, 2 * few);
}

TEST(NoiseSynth, AWarbleWobblesAtItsRateAroundItsSlide) {
  for (double wobbles : {4.0, 9.0}) {
    NoiseRecipe r{"warble", 2.0, 800, 800};
    r.rate = wobbles;
    const std::vector<float> x = noiseOf(r);
    // The pitch, 10 ms at a time, crosses its centre twice a wobble.
    int turns = 0;
    bool high = pitchHz(x, 0.2, 0.21) > 800;
    // The loop walks through one second, so half the number of turns is the wobbles per second: a
    // rate of 4 should give about 8 turns.
    for (double t = 0.21; t < 1.21; t += 0.01) {
      const bool h = pitchHz(x, t, t + 0.01) > 800;
      if (h != high) ++turns;
      high = h;
    }
    EXPECT_NEAR(turns / 2.0, wobbles, 1.0) << wobbles;
  }
  NoiseRecipe slide{"warble", 1.0, 600, 1200};
  slide.rate = 10;
  const std::vector<float> x = noiseOf(slide);
  // A slide from 600 to 1200 Hz in 1 s passes 660 Hz at 0.1 s and 1080 Hz at 0.8 s, the middles of
  // the two windows. Each window lasts 0.1 s, one full wobble at a rate of 10, so the wobble
  // largely averages out.
  EXPECT_NEAR(pitchHz(x, 0.05, 0.15), 660, 60);
  EXPECT_NEAR(pitchHz(x, 0.75, 0.85), 1080, 100);
}

TEST(NoiseSynth, TheSeedChangesTheNoise) {
  NoiseRecipe r;
  r.shape = "rustle";
  std::vector<float> a, b;
  std::string error;
  ASSERT_TRUE(synthesizeNoise(r, a, error));
  // Only the seed differs between the two calls, so a difference in the samples can come from
  // nothing else.
  r.seed = 2;
  ASSERT_TRUE(synthesizeNoise(r, b, error));
  EXPECT_NE(a, b);
}

TEST(NoiseSynth, RejectsUnknownShapesAndLongNoises) {
  std::vector<float> out;
  std::string error;
  EXPECT_FALSE(synthesizeNoise({"thunder"}, out, error));
  EXPECT_NE(error.find("thunder"), std::string::npos);
  NoiseRecipe r;
  r.shape = "whoosh";
  r.duration = 60;
  EXPECT_FALSE(synthesizeNoise(r, out, error));
}

}  // namespace
}  // namespace hh
