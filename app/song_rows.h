// The rows of the songs the app can play, one per song key, each joining a registered song's
// player (app/song_registry.h) to the shell's song host.
#pragma once

#include <functional>
#include <string>

#include "playback/cue_files.h"
#include "shell/song_table.h"

namespace hh {

using SongFault = std::function<void(const std::string&)>;

// Writes the message on standard error, as "hollyhop: <message>".
void complainOnStderr(const std::string& what);

// Reads every registered song's scene file and the song files from `assetsDir`. A song whose
// scene file cannot be read is left out, with a message to `complain` naming the file, the
// scene and the key; a song file that cannot be read leaves its song without lyric lines.
SongTable appSongs(const std::string& assetsDir, const SongFault& complain = complainOnStderr);
// The same, with the song files already read into `cues` (the app's start reads them once for
// the songs and for its check, app/song_files_check.h).
SongTable appSongs(const std::string& assetsDir, const CueTableSet& cues,
                   const SongFault& complain);

}  // namespace hh
