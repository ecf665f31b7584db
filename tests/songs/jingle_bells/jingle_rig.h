// The whole app on the generated packs with the Jingle Bells player: the song rig of any song
// (tests/support/song_rig.h) with the player typed.
#pragma once

#include <string>

#include "songs/jingle_bells/jingle_bells.h"
#include "tests/support/song_rig.h"

namespace hh::test {

class JingleRig : public SongRig {
 public:
  explicit JingleRig(int width = 1280, int height = 800);
  // The player of the song now running (nullptr: none).
  JingleBellsClass* player() const { return static_cast<JingleBellsClass*>(playerObject()); }
  // The scene's clip at the path (a failure of the test when there is none).
  ClipPtr clipIn(const std::string& path) const;
  // Can a finger reach the scene's child at the path now?
  bool tappable(const std::string& path) const;
};

// Stopped on that frame.
bool restsAt(const ClipPtr& c, int frame);

}  // namespace hh::test
