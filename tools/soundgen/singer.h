// Sings the lyric lines with Flite's voice: each line spoken once, its syllables found among
// the spoken phones, and the vocoder's frames re-timed so that every vowel fills its note while
// the consonants keep their spoken speed; the pitch follows the notes, gliding between them
// with a light vibrato on held ones. Consonants are lifted a little over the vowels so that
// they carry over the band, and each line ends with a short breath before the next.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

bool singLines(const std::vector<SungLine>& lines, std::int64_t frames, VoiceTrack& out,
               std::string& error);

// The word a syllable belongs to, as the voice should speak it: no hyphens or punctuation.
std::string spokenText(const std::string& syllable);

}  // namespace hh
