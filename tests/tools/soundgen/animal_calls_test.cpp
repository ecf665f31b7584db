// The animals' calls have the shapes of the real ones: how many calls, at what pitch, and how
// that pitch moves.
#include "tools/soundgen/animal_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/tools/soundgen/sound_bursts.h"
#include "tools/soundgen/pitch_track.h"

namespace hh {
namespace {

constexpr int rate = 48000;

std::vector<float> callOf(const std::string& shape, int count, double duration, double from) {
  NoiseRecipe r;
  r.shape = shape;
  r.count = count;
  r.duration = duration;
  r.from = from;
  std::vector<float> out;
  std::string error;
  EXPECT_TRUE(synthesizeNoise(r, out, error)) << shape << ": " << error;
  return out;
}

// The fundamental around `at` seconds, from the left channel.
double f0At(const std::vector<float>& x, double at, double minHz, double maxHz) {
  const auto from = static_cast<std::size_t>((at - 0.02) * rate);
  std::vector<float> left(static_cast<std::size_t>(0.04 * rate));
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = x[2 * (from + i)];
  return estimateF0(left.data(), left.size(), rate, minHz, maxHz);
}

TEST(AnimalCalls, EachHasItsAnimalsNumberOfCallsAndPitch) {
  struct Case {
    const char* shape;
    int count;
    double duration, from;
    int calls;
    double at, f0Low, f0High;  // the fundamental `at` seconds in
  };
  const Case cases[] = {
      {"bark", 2, 0.6, 380, 2, 0.05, 300, 550},   // a dog, two woofs
      {"bark", 3, 0.8, 950, 3, 0.04, 750, 1300},  // a fox's yips
      {"meow", 1, 0.7, 650, 1, 0.25, 600, 800},   // at the top of its arch
      {"moo", 1, 1.3, 125, 1, 0.8, 110, 150},     // low and long
      {"honk", 2, 0.7, 420, 2, 0.1, 380, 480},
      {"grunt", 3, 0.9, 90, 3, 0, 0, 0},  // a growl: no clear pitch to read
      {"squeak", 2, 0.4, 3800, 2, 0.04, 3500, 4800},
      {"crow", 0, 1.5, 520, 5, 1.0, 540, 800},   // cock-a-doodle-doo: the long last note
      {"cluck", 2, 0.9, 380, 4, 0.6, 450, 700},  // two clucks, "ba", "gawk"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shape) + " from " + std::to_string(c.from));
    const std::vector<float> x = callOf(c.shape, c.count, c.duration, c.from);
    // Separate calls: rising 15 dB over the quiet between them for 15 ms.
    EXPECT_EQ(test::burstsIn(x, 1.0 / 30, 3), c.calls);
    if (c.f0High == 0) continue;
    const double f0 = f0At(x, c.at, c.f0Low * 0.5, c.f0High * 1.5);
    EXPECT_GE(f0, c.f0Low);
    EXPECT_LE(f0, c.f0High);
  }
}

TEST(AnimalCalls, AMeowRisesThenFallsAndAWhinnyFlutters) {
  const std::vector<float> meow = callOf("meow", 1, 0.7, 650);
  const double start = f0At(meow, 0.05, 300, 1200), top = f0At(meow, 0.25, 300, 1200);
  const double end = f0At(meow, 0.55, 300, 1200);
  EXPECT_GT(top, start * 1.15);
  EXPECT_GT(top, end * 1.15);

  // The whinny's pitch swings up and down many times a second while it slides down.
  const std::vector<float> whinny = callOf("whinny", 0, 1.4, 900);
  std::vector<double> f0;
  for (double t = 0.1; t < 0.9; t += 0.01) f0.push_back(f0At(whinny, t, 300, 1500));
  int turns = 0;
  for (std::size_t i = 2; i < f0.size(); ++i) {
    if ((f0[i] - f0[i - 1]) * (f0[i - 1] - f0[i - 2]) < 0) ++turns;
  }
  EXPECT_GE(turns, 10) << "a flutter of about 11 swings a second";
  EXPECT_LT(f0.back(), f0.front() * 0.85) << "sliding down";
}

TEST(AnimalCalls, ABurstIsSharpAndShort) {
  const std::vector<float> x = callOf("burst", 0, 0.35, 0);
  const std::vector<double> e = test::blockEnergy(x, 0.005);
  const auto loudest = std::max_element(e.begin(), e.end()) - e.begin();
  EXPECT_EQ(loudest, 0) << "loudest in its first 5 ms";
  double rest = 0;
  for (std::size_t i = 20; i < e.size(); ++i) rest = std::max(rest, e[i]);
  EXPECT_LT(rest, e[0] / 100) << "20 dB down after 0.1 s";
}

}  // namespace
}  // namespace hh
