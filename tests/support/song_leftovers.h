// What a song may leave behind once the child has left it: the same inspection for every song.
//
//   LoopCounts before = loopCounts(rig.loop());   // on the selection screen
//   ... start the song, play, leave it through the exit dialog ...
//   expectNothingOfTheSongLeft(rig, before, songFrom);
#pragma once

#include "tests/support/song_rig.h"

namespace hh::test {

// What runs on the loop (song_rig.h: loopCounts).
using LoopCounts = SongRig::LoopCounts;

// After the song started at trace index `songFrom` has been left: the player is gone, the loop
// runs no more than it did `before` the song, every playback the song started (the menu music
// aside) has stopped or ended, and neither a lyric line nor the in-song home button shows.
void expectNothingOfTheSongLeft(SongRig& rig, const LoopCounts& before, int songFrom);

}  // namespace hh::test
