/*
 * Speaks short phrases with the shared voice and checks the two steps of its work. speak gives
 * timed phones along with a set of parameters and excitation strengths for each frame, and vocode
 * turns those frames and a pitch per frame into samples.
 */
#include "tools/soundgen/flite_voice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tools/soundgen/pitch_track.h"

namespace hh {
namespace {

FliteVoice& voice() {
  std::string error;
  FliteVoice* v = FliteVoice::shared(error);
  if (!v) ADD_FAILURE() << error;
  return *v;
}

TEST(FliteVoice, SpeaksPhonesInOrderByWordAndSyllable) {
  FliteSpeech speech;
  std::string error;
  ASSERT_TRUE(voice().speak("merry Christmas a-laying", speech, error)) << error;
  ASSERT_GT(speech.frames(), 0u);
  EXPECT_EQ(speech.params.size(), speech.frames() * speech.channels);
  EXPECT_EQ(speech.excitation.size(), speech.frames() * speech.strengths);
  ASSERT_FALSE(speech.phones.empty());
  EXPECT_EQ(speech.phones.front().token, -1) << "a pause before";
  EXPECT_EQ(speech.phones.back().token, -1) << "and after";
  // One set for each word of the phrase, as several phones share a syllable.
  std::set<int> syllables[3];
  double at = 0;
  for (const FlitePhone& ph : speech.phones) {
    // Phones may not overlap; the small allowance is for rounding.
    EXPECT_GE(ph.start, at - 1e-6) << ph.name;
    EXPECT_GT(ph.end, ph.start) << ph.name;
    at = ph.end;
    // Must hold before the token is used as an index.
    ASSERT_LT(ph.token, 3);
    if (ph.token >= 0) syllables[ph.token].insert(ph.syllable);
  }
  EXPECT_EQ(syllables[0], (std::set<int>{0, 1}));  // mer-ry
  EXPECT_EQ(syllables[1], (std::set<int>{0, 1}));  // Christ-mas
  // One token, spoken as two words: a lay-ing.
  EXPECT_EQ(syllables[2], (std::set<int>{0, 1, 2}));
}

TEST(FliteVoice, VocodesItsFramesAtThePitchAskedTheSameEachTime) {
  FliteSpeech speech;
  std::string error;
  ASSERT_TRUE(voice().speak("we all", speech, error)) << error;
  std::vector<float> f0(speech.frames(), 0.0f);
  const auto ch = static_cast<std::size_t>(speech.channels);
  std::size_t voiced = 0;
  for (std::size_t f = 0; f < f0.size(); ++f) {
    // The first channel of a frame is above 0 where it is voiced; other frames keep a pitch of 0.
    if (speech.params[f * ch] > 0) {
      f0[f] = 440;
      ++voiced;
    }
  }
  ASSERT_GT(voiced, 40u);
  const std::vector<float> a = voice().vocode(speech, speech.params, speech.excitation, f0);
  const std::vector<float> b = voice().vocode(speech, speech.params, speech.excitation, f0);
  const auto perFrame =
      static_cast<std::size_t>(std::lround(speech.frameSeconds * speech.sampleRate));
  // The samples fill the gaps between frames, one fewer than the frames.
  EXPECT_EQ(a.size(), (f0.size() - 1) * perFrame);
  EXPECT_EQ(a, b);
  // The middle of the longest voiced run sings A4.
  std::size_t best = 0, bestLength = 0;
  for (std::size_t f = 0, run = 0; f < f0.size(); ++f) {
    run = f0[f] > 0 ? run + 1 : 0;
    if (run > bestLength) {
      bestLength = run;
      // f is the run's last frame: a run of 5 ending at frame 9 starts at 5.
      best = f + 1 - run;
    }
  }
  // Reads 8 frames around the middle, away from the run's edges.
  const std::size_t mid = (best + bestLength / 2) * perFrame, half = 4 * perFrame;
  const double hz = estimateF0(a.data() + mid - half, 2 * half, speech.sampleRate, 200, 900);
  // 2% is about a third of a semitone.
  EXPECT_NEAR(hz, 440, 440 * 0.02);
}

}  // namespace
}  // namespace hh
