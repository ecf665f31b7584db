// The songs the shell can host, as data: one row per song key ("thumb1", "thumb2", "thumb3",
// the names of the selection screen's thumbnails). The app fills the table from the songs'
// registrations and hands it to the shell. A thumbnail whose key has no row does nothing when
// tapped: the child stays on the selection screen and the music goes on.
#pragma once

#include <map>
#include <string>

#include "playback/song_entry.h"

namespace hh {

using SongTable = std::map<std::string, SongEntry>;

}  // namespace hh
