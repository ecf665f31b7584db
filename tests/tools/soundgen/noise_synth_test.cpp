#include "tools/soundgen/noise_synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hh {
namespace {

TEST(NoiseSynth, EveryShapeSoundsForItsDurationAndRepeatsExactly) {
  for (const std::string& shape : noiseShapes()) {
    NoiseRecipe r;
    r.shape = shape;
    r.duration = 0.5;
    std::vector<float> a, b;
    std::string error;
    ASSERT_TRUE(synthesizeNoise(r, a, error)) << shape << ": " << error;
    ASSERT_TRUE(synthesizeNoise(r, b, error)) << shape;
    EXPECT_EQ(a.size(), 2u * 24000) << shape;
    EXPECT_EQ(a, b) << shape << " must not depend on anything but its recipe";
    float peak = 0;
    bool finite = true;
    for (float v : a) {
      peak = std::max(peak, std::abs(v));
      finite = finite && std::isfinite(v);
    }
    EXPECT_TRUE(finite) << shape;
    EXPECT_GT(peak, 0.01f) << shape;
  }
}

TEST(NoiseSynth, TheSeedChangesTheNoise) {
  NoiseRecipe r;
  r.shape = "rustle";
  std::vector<float> a, b;
  std::string error;
  ASSERT_TRUE(synthesizeNoise(r, a, error));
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
