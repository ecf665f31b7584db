// Renders a song file into its two recordings: the band with the singer (and the choir
// doubling her quietly), and the band with the melody instrument in the singer's place.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/arrangement.h"
#include "tools/soundgen/line_check.h"
#include "tools/soundgen/song_file.h"

namespace hh {

// The parts at the levels they are mixed at, interleaved stereo like the recordings.
struct SongStems {
  std::vector<float> band, tune, voice, choir, melody;
};

struct RenderedSong {
  std::string song, recordingAsset, instrumentalAsset;  // from the song file
  std::vector<float> sung, instrumental;                // 48 kHz interleaved stereo, normalized
  std::vector<LineCheck> checks;                        // one per cue, in order
  SongStems stems;                                      // only when asked for

  bool checksPass() const;
  // Every failed check, one per line, each naming the song.
  std::string failures() const;
};

struct SongRenderOptions {
  bool keepStems = false;
  BandSounds sounds;
};

// False on unreadable input, and when a check fails (then `out` is complete and `error`
// lists the failures).
bool renderSong(const SongFile& song, const SongRenderOptions& options, RenderedSong& out,
                std::string& error);
bool renderSongFile(const std::string& jsonPath, const SongRenderOptions& options,
                    RenderedSong& out, std::string& error);

}  // namespace hh
