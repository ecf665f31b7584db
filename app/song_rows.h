// The rows of the songs the app can play, one per song key, each joining a song player to the
// shell's song host.
#pragma once

#include "shell/song_table.h"

namespace hh {

SongTable appSongs();

}  // namespace hh
