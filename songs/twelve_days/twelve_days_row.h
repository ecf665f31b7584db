// The Twelve Days of Christmas player as the song host sees it (playback/song_entry.h).
#pragma once

#include "platform/backend/context.h"
#include "playback/song_entry.h"

namespace hh {

// A new player on the song's data; throws SceneFileError when its scene file names a
// behaviour the player lacks.
SongPlayer twelveDaysPlayer(PlatformContext& ctx, const SongData& data);

}  // namespace hh
