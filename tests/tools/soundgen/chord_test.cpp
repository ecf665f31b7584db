/*
 * Holds parseChord to a table of symbols it must read, the spellings that mean silence, and
 * symbols it must refuse with the symbol itself in the error.
 */
#include "tools/soundgen/chord.h"

#include <gtest/gtest.h>

namespace hh {
namespace {

struct ChordCase {
  const char* symbol;
  // Semitones above C, from 0 to 11: "Cb" wraps round to 11 instead of going below 0.
  int root, bass;
  // Semitones above the root, not the bass: "C/E" keeps {0, 4, 7} while its bass moves to 4.
  std::vector<int> intervals;
};

TEST(Chord, ReadsRootQualityAndBass) {
  const ChordCase cases[] = {
      {"C", 0, 0, {0, 4, 7}},        {"G7", 7, 7, {0, 4, 7, 10}},     {"Am", 9, 9, {0, 3, 7}},
      {"F#m7", 6, 6, {0, 3, 7, 10}}, {"Bb", 10, 10, {0, 4, 7}},       {"C/E", 0, 4, {0, 4, 7}},
      {"Dsus4", 2, 2, {0, 5, 7}},    {"Ebmaj7", 3, 3, {0, 4, 7, 11}}, {"Bdim", 11, 11, {0, 3, 6}},
      {"Cb", 11, 11, {0, 4, 7}},     {"D7/F#", 2, 6, {0, 4, 7, 10}},
  };
  for (const ChordCase& c : cases) {
    Chord chord;
    std::string error;
    ASSERT_TRUE(parseChord(c.symbol, chord, error)) << c.symbol << ": " << error;
    EXPECT_FALSE(chord.rest) << c.symbol;
    EXPECT_EQ(chord.root, c.root) << c.symbol;
    EXPECT_EQ(chord.bass, c.bass) << c.symbol;
    EXPECT_EQ(chord.intervals, c.intervals) << c.symbol;
  }
}

TEST(Chord, NoChordRests) {
  for (const char* s : {"N.C.", "NC", "-"}) {
    Chord chord;
    std::string error;
    ASSERT_TRUE(parseChord(s, chord, error)) << s;
    EXPECT_TRUE(chord.rest) << s;
  }
}

TEST(Chord, RejectsWhatItCannotPlay) {
  // Case counts: "C" is a chord, "c" is not.
  for (const char* s : {"H", "c", "Cxyz", "C/", "C/H", "7"}) {
    Chord chord;
    std::string error;
    EXPECT_FALSE(parseChord(s, chord, error)) << s;
    EXPECT_NE(error.find(s), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace hh
