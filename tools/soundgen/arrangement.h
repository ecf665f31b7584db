// The band and the lead parts of a song, as FluidSynth scores. The band is the same under
// both recordings; the lead parts are mixed in per version.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/score.h"
#include "tools/soundgen/song_file.h"
#include "tools/soundgen/timeline.h"

namespace hh {

// Which General-MIDI sounds play which part (programs 0-based, drum keys of the GM kit).
struct BandSounds {
  int bass = 32;       // Acoustic Bass
  int pad = 89;        // Pad 2 (warm)
  int sparkle = 8;     // Celesta
  int melody = 73;     // Flute: the tune and, without the singer, the sung lines
  int choir = 52;      // Choir Aahs, doubling the singer quietly
  int kickKey = 36;    // Bass Drum 1
  int bellKey = 83;    // Jingle Bell
  int shakerKey = 70;  // Maracas
};

struct Arrangement {
  Score band;                           // bass, chords, sparkle, percussion
  Score tune;                           // the sections' instrumental tune (intros, interludes)
  Score melody;                         // the sung lines played on the melody instrument
  std::vector<std::size_t> melodyLine;  // for each melody note, the index of its sung line
  Score choir;                          // the sung lines for the choir
};

bool arrange(const SongFile& song, const std::vector<SungLine>& lines, const BandSounds& sounds,
             Arrangement& out, std::string& error);

}  // namespace hh
