/*
 * Checks where a sound is found to start and stop inside a stretch of time. The signals are
 * silence with tone bursts at known times, so the expected answer is simply the burst's edge. Each
 * signal goes through energyEnvelope first, and detectOnset or detectEnd then reads the envelope
 * between two times. Both answer with a negative number when they find nothing.
 */
#include "tools/soundgen/onset.h"

#include <gtest/gtest.h>

#include "tests/tools/soundgen/signals.h"

namespace hh {
namespace {

constexpr int rate = 48000;

// Silence with tone bursts at the given [start, end) seconds and levels.
struct Burst {
  double start, end;
  float level;
};

std::vector<float> bursts(double seconds, std::initializer_list<Burst> list) {
  std::vector<float> x(static_cast<std::size_t>(seconds * rate), 0.0f);
  for (const Burst& b : list) {
    const std::vector<float> tone = test::voicedTone(220, b.end - b.start, rate, b.level);
    const auto at = static_cast<std::size_t>(b.start * rate);
    // A burst that runs past the end of the signal is cut off there, and bursts that overlap add
    // up.
    for (std::size_t i = 0; i < tone.size() && at + i < x.size(); ++i) x[at + i] += tone[i];
  }
  return x;
}

struct OnsetCase {
  const char* what;
  std::vector<float> signal;
  double from, to;
  double expected;  // negative: nothing
};

TEST(Onset, FindsTheRiseOfEnergyInTheStretch) {
  // The quiet start is a tenth of the level that follows, and the onset must still be 0.5 s and
  // not 0.56 s. In the tail case the stretch opens at 0.3 s, while the first burst sounds until
  // 0.4 s, so the answer must be the next rise at 0.7 s. The burst at 1.6 s lies outside a stretch
  // that ends at 1.5 s.
  const OnsetCase cases[] = {
      {"a burst out of silence", bursts(2, {{0.5, 1.0, 0.5f}}), 0.2, 1.5, 0.5},
      {"a quiet start still counts", bursts(2, {{0.5, 0.56, 0.05f}, {0.56, 1.0, 0.5f}}), 0.2, 1.5,
       0.5},
      {"the tail of an earlier sound is passed over",
       bursts(2, {{0.0, 0.4, 0.5f}, {0.7, 1.0, 0.5f}}), 0.3, 1.5, 0.7},
      {"nothing in the stretch", bursts(2, {{1.6, 1.9, 0.5f}}), 0.2, 1.5, -1},
      {"silence", bursts(2, {}), 0, 2, -1},
  };
  for (const OnsetCase& c : cases) {
    const Envelope env = energyEnvelope(c.signal, 1, rate);
    const double t = detectOnset(env, c.from, c.to);
    // The -1 in the table only marks the case; any negative time is accepted.
    if (c.expected < 0) {
      EXPECT_LT(t, 0) << c.what;
    } else {
      EXPECT_NEAR(t, c.expected, 0.005) << c.what;
    }
  }
}

TEST(Onset, FindsWhereTheSoundStops) {
  const std::vector<float> x = bursts(2, {{0.3, 0.9, 0.5f}, {1.5, 1.8, 0.5f}});
  const Envelope env = energyEnvelope(x, 1, rate);
  // The end found is that of the last sound in the stretch. Up to 1.2 s that is the first burst,
  // up to 2.0 s it is the second, and between 1.0 and 1.4 s there is only silence.
  EXPECT_NEAR(detectEnd(env, 0.2, 1.2), 0.9, 0.005);
  EXPECT_NEAR(detectEnd(env, 0.2, 2.0), 1.8, 0.005);
  EXPECT_LT(detectEnd(env, 1.0, 1.4), 0);
}

TEST(Onset, ReadsStereo) {
  const std::vector<float> mono = bursts(1, {{0.25, 0.6, 0.5f}});
  std::vector<float> stereo(mono.size() * 2);
  // With the left channel silent, an envelope that read only the first channel would find nothing.
  for (std::size_t i = 0; i < mono.size(); ++i) stereo[2 * i + 1] = mono[i];  // right only
  EXPECT_NEAR(detectOnset(energyEnvelope(stereo, 2, rate), 0, 1), 0.25, 0.005);
}

}  // namespace
}  // namespace hh
