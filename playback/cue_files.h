// The songs' cue tables as the app reads them at run time: the song files, copied by the build
// beside the packs (<assets>/songs/*.json), keyed by each file's song key ("thumb1", ...). The
// generator renders the recordings from the very same files, so words and singing agree.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "playback/cue_table.h"

namespace hh {

using CueTableSet = std::map<std::string, std::vector<LyricCue>>;

// Reads every song file in `songsDir`; a file that cannot be read or is not a song file is left
// out, with one message naming its path and the cause in `errors`. True when there is none.
bool loadCueTables(const std::string& songsDir, CueTableSet& out, std::vector<std::string>& errors);
// The same, with the messages joined by "; ".
bool loadCueTables(const std::string& songsDir, CueTableSet& out, std::string& error);

}  // namespace hh
