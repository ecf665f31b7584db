// The whole app on the generated packs with the Merry Christmas player: the song rig of any
// song (tests/support/song_rig.h) with the player typed.
#pragma once

#include "songs/merry_christmas/merry_christmas.h"
#include "tests/support/song_rig.h"

namespace hh::test {

class MerryRig : public SongRig {
 public:
  explicit MerryRig(int width = 1280, int height = 800);
  // The player of the song now running (nullptr: none).
  Merry_Christmas* player() const { return static_cast<Merry_Christmas*>(playerObject()); }
};

}  // namespace hh::test
