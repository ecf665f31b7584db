/*
 * Checks that the notes of a cue are laid end to end from its start, all at one speed: the
 * section's pulse, or faster when the cue is too short for that.
 */
#include "tools/soundgen/timeline.h"

#include <gtest/gtest.h>

namespace hh {
namespace {

// One section of 8 beats over 4 s (0.5 s a beat) and one cue of `beats` beats over `span` s.
SongFile oneCue(double span, std::vector<double> beats) {
  SongFile s;
  s.length = 4;
  s.meter = 4;
  // An octave down: the notes written as 72 are expected as 60.
  s.transpose = -12;
  s.sections = {{0, 4, 8, {{"C", 8}}, {}}};
  SongCue cue{2, "line", 1.0, 1.0 + span, {}};
  for (double b : beats) cue.notes.push_back({"la", 72, b});
  s.cues = {cue, {6, "", 3.0, 3.5, {}}};
  return s;
}

struct FitCase {
  const char* what;
  double span;
  std::vector<double> beats;
  // The smaller of the section's 0.5 s and the span shared among the beats: 1.5 s over 4 beats
  // gives 0.375, while 2.5 s would give 0.625 and so stays at 0.5.
  double beatSeconds;  // expected
};

TEST(Timeline, FitsNotesBetweenTheCuesStartAndEnd) {
  const FitCase cases[] = {
      {"cue at the section's pulse", 2.0, {1, 1, 2}, 0.5},
      {"cue slower than the pulse keeps the pulse", 2.5, {1, 1, 2}, 0.5},
      {"cue faster than the pulse is squeezed to fit", 1.5, {1, 1, 2}, 0.375},
      {"a single long note", 0.8, {4}, 0.2},
  };
  for (const FitCase& c : cases) {
    const std::vector<SungLine> lines = sungLines(oneCue(c.span, c.beats));
    ASSERT_EQ(lines.size(), 1u) << c.what;  // the blank cue gives no line
    const SungLine& line = lines[0];
    EXPECT_EQ(line.bucket, 2) << c.what;
    ASSERT_EQ(line.notes.size(), c.beats.size()) << c.what;
    EXPECT_DOUBLE_EQ(line.notes.front().start, 1.0) << c.what;
    EXPECT_LE(line.notes.back().end, 1.0 + c.span + 1e-12) << c.what;
    // Follows the expected boundaries; the squeezed case goes 1.0, 1.375, 1.75, 2.5.
    double at = 1.0;
    for (std::size_t i = 0; i < c.beats.size(); ++i) {
      EXPECT_NEAR(line.notes[i].start, at, 1e-9) << c.what << " note " << i;
      at += c.beats[i] * c.beatSeconds;
      EXPECT_NEAR(line.notes[i].end, at, 1e-9) << c.what << " note " << i;
      EXPECT_EQ(line.notes[i].pitch, 60) << "transposed";
    }
  }
}

}  // namespace
}  // namespace hh
