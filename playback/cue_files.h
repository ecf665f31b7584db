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

// Reads every song file in `songsDir`. On failure returns false and names the file in `error`.
bool loadCueTables(const std::string& songsDir, CueTableSet& out, std::string& error);

}  // namespace hh
