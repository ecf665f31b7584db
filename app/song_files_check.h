// At start: every song the app plays needs its song file beside the packs (the lyric cues come
// from it). A song file that is missing, unreadable or not a song file is an asset fault: the
// grown-up hears of it, and the song plays without its words.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/context.h"
#include "playback/cue_files.h"
#include "shell/song_table.h"

namespace hh {

// `cues` and `errors` are what loadCueTables read from <assets>/songs for the song table.
void checkSongFiles(PlatformContext& ctx, const SongTable& songs, const CueTableSet& cues,
                    const std::vector<std::string>& errors);

}  // namespace hh
