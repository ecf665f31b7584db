// Sings the lyric lines with espeak-ng: each word spoken once at the pitch value of each of
// its notes, cut into syllables, every syllable's vowel stretched to its note so that the
// consonants stay as spoken, then resampled to 48 kHz and placed at the note's time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/soundgen/pitch_calibration.h"
#include "tools/soundgen/timeline.h"

namespace hh {

// Where a line's voice was placed, in seconds of the recording.
struct SungSpan {
  double start = 0, end = 0;
};

struct VoiceTrack {
  std::vector<float> mono;      // 48 kHz
  std::vector<SungSpan> lines;  // one per sung line, in order
};

bool singLines(const std::vector<SungLine>& lines, std::int64_t frames,
               const PitchCalibration& calibration, VoiceTrack& out, std::string& error);

// The word a syllable belongs to, as espeak-ng should speak it: no hyphens or punctuation.
std::string spokenText(const std::string& syllable);

}  // namespace hh
