// The promise each recording keeps to the lyric line: every sung line starts within 30 ms of
// its cue's start and is over by the cue's end, in the scheduled notes and in the sound.
#pragma once

#include <string>
#include <vector>

namespace hh {

constexpr double onsetTolerance = 0.030;  // seconds
constexpr double endTolerance = 0.001;    // seconds: rounding to frames

struct LineCheck {
  int bucket = 0;
  std::string text;
  double cueStart = 0, cueEnd = 0;
  bool blank = false;  // a blank cue: nothing may be sung over it
  // Scheduled: the melody instrument's notes, and where the voice was placed.
  double firstNote = 0, lastNoteEnd = 0;
  double voiceStart = 0, voiceEnd = 0;
  // Detected energy rises in the voice and the melody instrument; negative for none.
  double voiceOnset = -1, melodyOnset = -1;
  double blankVoicePeak = 0;  // the voice's peak over a blank cue, but for its last 30 ms
  std::vector<std::string> problems;

  bool ok() const { return problems.empty(); }
};

// Fills `problems` from the measured fields.
void judgeLine(LineCheck& check);

// "bucket 23 (11.962-14.698 s) \"We wish you...\": voice onset at 12.010 s, 48 ms late; ..."
std::string describeLine(const LineCheck& check);

}  // namespace hh
