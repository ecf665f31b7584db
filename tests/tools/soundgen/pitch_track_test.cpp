/*
 * Checks the estimate of a tone's fundamental frequency and the conversion between hertz and MIDI
 * keys. Tones with known pitch have to be found at two sample rates, and input without a pitch has
 * to give exactly 0.
 */
#include "tools/soundgen/pitch_track.h"

#include <gtest/gtest.h>

#include "tests/tools/soundgen/signals.h"

namespace hh {
namespace {

TEST(PitchTrack, FindsTheFundamentalOfVoicedTones) {
  for (int rate : {22050, 48000}) {
    for (double hz : {110.0, 196.0, 261.6, 440.0, 587.3, 880.0}) {
      const std::vector<float> x = test::voicedTone(hz, 0.1, rate);
      const double f = estimateF0(x.data(), x.size(), rate, 80, 1200);
      // The limit is a twentieth of a semitone, about 0.3%. Taking a harmonic for the fundamental
      // would be off by 12 semitones or more.
      EXPECT_NEAR(hzToMidi(f), hzToMidi(hz), 0.05) << hz << " Hz at " << rate;
    }
  }
}

TEST(PitchTrack, ReportsNothingForNoiseOrSilence) {
  std::vector<float> noise(4410), silence(4410, 0.0f);
  std::uint32_t s = 1;
  for (float& v : noise) {
    // A small generator with a fixed seed gives the same noise on each run, so the result cannot
    // change by chance. Unsigned overflow wraps, which it relies on.
    s = s * 1664525u + 1013904223u;
    // Dropping 8 bits leaves 24, which a float holds exactly, so the values lie from -0.5 up to
    // just below 0.5.
    v = static_cast<float>(s >> 8) / (1 << 24) - 0.5f;
  }
  EXPECT_EQ(estimateF0(noise.data(), noise.size(), 22050, 80, 1200), 0);
  EXPECT_EQ(estimateF0(silence.data(), silence.size(), 22050, 80, 1200), 0);
}

TEST(PitchTrack, ConvertsBetweenKeysAndHertz) {
  EXPECT_DOUBLE_EQ(midiToHz(69), 440);
  EXPECT_NEAR(midiToHz(60), 261.626, 1e-3);
  EXPECT_NEAR(hzToMidi(midiToHz(74.3)), 74.3, 1e-9);
}

}  // namespace
}  // namespace hh
