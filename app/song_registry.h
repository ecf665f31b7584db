// The songs the app plays, as they register themselves (hh_song in songs/*/CMakeLists.txt):
// the build writes registeredSongs() from those registrations.
#pragma once

#include <vector>

#include "platform/backend/context.h"
#include "playback/song_entry.h"

namespace hh {

struct SongRegistration {
  const char* scenes;         // its scene file in <assets>/scenes/: its key and its movie
  const char* analyticsName;  // logged at each start
  SongPlayer (*player)(PlatformContext& ctx, const SongData& data);
};

// In the order the songs' folders come.
const std::vector<SongRegistration>& registeredSongs();

}  // namespace hh
