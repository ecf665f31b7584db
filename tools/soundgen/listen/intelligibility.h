// How many of a song's sung lines a listener who knows the song makes out: each line's stretch
// of the sung recording, of the voice alone and of the sung recording minus the instrumental
// one, given to a recogniser that knows only the song's lines.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/song_render.h"

namespace hh {

struct HeardLine {
  int bucket = 0;
  std::string words;                    // the cue's line, as the recogniser spells it
  std::string sung, voice, difference;  // what it heard in each
  bool sungOk() const { return sung == words; }
  bool voiceOk() const { return voice == words; }
  bool differenceOk() const { return difference == words; }
};

struct SongHearing {
  std::string song;
  std::vector<HeardLine> lines;  // one per sung cue

  int sungCount() const;
  int voiceCount() const;
  int differenceCount() const;
};

// `rendered` must hold its stems. False with `error` when the recogniser cannot start.
bool listenToSong(const SongFile& file, const RenderedSong& rendered, SongHearing& out,
                  std::string& error);

}  // namespace hh
