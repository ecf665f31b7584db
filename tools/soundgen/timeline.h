// When each sung syllable sounds: the cue's notes fitted between its start and end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tools/soundgen/song_file.h"

namespace hh {

struct TimedNote {
  double start = 0, end = 0;  // seconds
  int pitch = 60;             // MIDI key, transposed
  std::string syllable;       // as written, with a trailing '-' inside a word
};

struct SungLine {
  std::size_t cue = 0;  // index into SongFile::cues
  int bucket = 0;
  double cueStart = 0, cueEnd = 0;
  std::vector<TimedNote> notes;
};

// Seconds per beat of the section that holds `time` (the last section past the end).
double beatSecondsAt(const SongFile& song, double time);

// The first note starts at the cue's start; beats run at the pulse of the section the line
// lies in, or slower only when the cue's own span asks for less, so the last note always
// ends by the cue's end. Blank cues give no line.
std::vector<SungLine> sungLines(const SongFile& song);

}  // namespace hh
