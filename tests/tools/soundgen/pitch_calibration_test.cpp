/*
 * Checks the table that tells which fundamental frequency the singing voice produces at each pitch
 * value. The table has to rise, and it has to offer a value close to each key from 60 to 74. Those
 * values are then sung again through the speech engine and measured, so that the table is compared
 * with real output. The search for the nearest entry is tested on a small table made by hand.
 */
#include "tools/soundgen/pitch_calibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/soundgen/pitch_track.h"

namespace hh {
namespace {

const PitchCalibration& calibration() {
  std::string error;
  const PitchCalibration* c = singerCalibration(error);
  if (!c) ADD_FAILURE() << error;
  // Being static, the fallback outlives the call, so a reference to it can be returned. A failed
  // calibration is already recorded by then, and the test goes on with an empty table instead of a
  // null pointer.
  static PitchCalibration none;
  return c ? *c : none;
}

TEST(PitchCalibration, RisesWithThePitchValue) {
  const PitchCalibration& c = calibration();
  int measured = 0;
  // An entry above 0 counts as measured. Up to five of the hundred may be missing.
  for (int p = 0; p < 100; ++p) measured += c.f0[p] > 0;
  EXPECT_GE(measured, 95);
  // Comparing entries ten apart leaves room for small dips between neighbours.
  for (int p = 10; p < 100; p += 10) EXPECT_GT(c.f0[p], c.f0[p - 10]) << p;
}

TEST(PitchCalibration, EveryNoteFromC4ToD5FindsAPitchWithinASemitone) {
  const PitchCalibration& c = calibration();
  std::string error;
  Espeak* espeak = Espeak::shared(error);
  ASSERT_NE(espeak, nullptr) << error;
  for (int key = 60; key <= 74; ++key) {
    const int p = c.nearest(midiToHz(key));
    EXPECT_LT(std::abs(hzToMidi(c.f0[p]) - key), 0.5) << "key " << key << " -> pitch " << p;
    // Sung again, the vowel comes out where the table says.
    SpeechSettings s = c.voice;
    s.pitch = p;
    Speech speech;
    ASSERT_TRUE(espeak->speak("[[a:::]]", s, speech, error)) << error;
    const std::size_t n = speech.samples.size();
    // The window runs from 30% to 60% of the vowel, away from its attack and its fade.
    const double f0 =
        estimateF0(speech.samples.data() + n * 3 / 10, n * 3 / 10, speech.sampleRate, 80, 1200);
    EXPECT_LT(std::abs(hzToMidi(f0) - key), 1.0) << "key " << key << " measured " << f0 << " Hz";
  }
}

TEST(PitchCalibration, NearestPicksTheClosestEntry) {
  PitchCalibration c;
  c.f0[10] = 200;
  c.f0[20] = 300;
  c.f0[30] = 400;
  EXPECT_EQ(c.nearest(210), 10);
  // In hertz this would be a tie, 50 Hz either way. In semitones 300 Hz is 3.16 away and 200 Hz is
  // 3.86.
  EXPECT_EQ(c.nearest(250), 20);  // 250 Hz is nearer 300 than 200 in semitones
  EXPECT_EQ(c.nearest(390), 30);
  // A frequency above the whole table gets its highest entry.
  EXPECT_EQ(c.nearest(5000), 30);
}

}  // namespace
}  // namespace hh
