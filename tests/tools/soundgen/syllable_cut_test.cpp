/*
 * Checks how a spoken word is divided into syllables, using speech that espeak-ng makes during the
 * test. The words go through one shared engine, and the cuts are held against the span that
 * spokenSpan reports for the same speech. Asking for too few or too many syllables is tried as
 * well, and telling vowels from consonants is checked on phoneme names alone, without speaking.
 */
#include "tools/soundgen/syllable_cut.h"

#include <gtest/gtest.h>

#include "tools/soundgen/pitch_calibration.h"

namespace hh {
namespace {

// A function that returns a value cannot use ASSERT, so a failure is recorded and the test carries
// on with whatever the speech holds.
Speech speak(const std::string& word) {
  std::string error;
  Espeak* espeak = Espeak::shared(error);
  Speech speech;
  if (!espeak || !espeak->speak(word, singerVoice(), speech, error)) ADD_FAILURE() << error;
  return speech;
}

struct WordCase {
  const char* word;
  std::size_t syllables;
};

TEST(SyllableCut, CutsWordsIntoOrderedTouchingSyllables) {
  const WordCase cases[] = {{"wish", 1},   {"merry", 2},     {"Christmas", 2},
                            {"jingle", 2}, {"partridge", 2}, {"everybody", 4}};
  for (const WordCase& c : cases) {
    const Speech speech = speak(c.word);
    std::vector<SyllableCut> cuts;
    ASSERT_TRUE(cutSyllables(speech, c.syllables, cuts)) << c.word;
    ASSERT_EQ(cuts.size(), c.syllables) << c.word;
    std::size_t begin, end;
    spokenSpan(speech, begin, end);
    EXPECT_EQ(cuts.front().begin, begin) << c.word;
    EXPECT_EQ(cuts.back().end, end) << c.word;
    for (std::size_t k = 0; k < cuts.size(); ++k) {
      const SyllableCut& s = cuts[k];
      EXPECT_LE(s.begin, s.vowelBegin) << c.word << " " << k;
      EXPECT_LT(s.vowelBegin, s.vowelEnd) << c.word << " " << k << " has a vowel";
      EXPECT_LE(s.vowelEnd, s.end) << c.word << " " << k;
      // Shared boundaries, with the two end checks above, prove that the cuts cover the spoken
      // span without gap or overlap.
      if (k > 0) {
        EXPECT_EQ(s.begin, cuts[k - 1].end) << c.word << " " << k;
      }
    }
  }
}

TEST(SyllableCut, MergesExtraVowelsAndRefusesMissingOnes) {
  const Speech merry = speak("merry");
  std::vector<SyllableCut> cuts;
  ASSERT_TRUE(cutSyllables(merry, 1, cuts));
  EXPECT_EQ(cuts.size(), 1u);
  EXPECT_FALSE(cutSyllables(merry, 3, cuts));
}

TEST(SyllableCut, TrimsTheSilenceBeforeTheWord) {
  const Speech speech = speak("Christmas");  // espeak-ng leads a stop with silence
  std::size_t begin, end;
  spokenSpan(speech, begin, end);
  ASSERT_LT(begin, end);
  // The first spoken sample must not be zero, while those before it may hold faint noise below
  // 2e-3.
  EXPECT_GT(std::abs(speech.samples[begin]), 0.0f);
  for (std::size_t i = 0; i < begin; ++i) ASSERT_LT(std::abs(speech.samples[i]), 2e-3f) << i;
}

TEST(SyllableCut, KnowsVowelsFromConsonants) {
  // "n-" counts as a vowel because it can carry a syllable by itself; plain "m" cannot.
  for (const char* v : {"a", "E", "i:", "aI", "@", "3:", "U@", "n-"})
    EXPECT_TRUE(isVowelPhoneme(v)) << v;
  for (const char* c : {"m", "k", "dZ", "S", "_:", "_", "r", "w"})
    EXPECT_FALSE(isVowelPhoneme(c)) << c;
}

}  // namespace
}  // namespace hh
