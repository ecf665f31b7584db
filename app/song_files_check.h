// At start: every song the app plays needs its song file beside the packs (the lyric cues come
// from it). A song file that is missing, unreadable or not a song file is an asset fault: the
// grown-up hears of it, and the song plays without its words.
#pragma once

#include "platform/backend/context.h"
#include "shell/song_table.h"

namespace hh {

void checkSongFiles(PlatformContext& ctx, const SongTable& songs);

}  // namespace hh
