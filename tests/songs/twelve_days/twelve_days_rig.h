// The whole app on the generated packs with the Twelve Days player: the song rig of any song
// (tests/support/song_rig.h) with the player typed, and the song's scene file.
#pragma once

#include "playback/scene_file/scene_data.h"
#include "songs/twelve_days/twelve_days.h"
#include "tests/support/song_rig.h"

namespace hh::test {

class TwelveDaysRig : public SongRig {
 public:
  explicit TwelveDaysRig(int width = 1280, int height = 800);
  // The player of the song now running (nullptr: none).
  TwelveDaysOfChristmas* player() const {
    return static_cast<TwelveDaysOfChristmas*>(playerObject());
  }
  // Runs until the first showing of `day` is on display (false after the timeout).
  bool toFirstShowing(int day, double timeout = 300);
  // Runs until a recap of scene `n` is on display.
  bool toRecap(int n, double timeout = 300);
  // Taps an overlay character where a tap lands on it; false when none does.
  bool tapCharacter(const DisplayPtr& c);
  // The trace's length: where the events from now on start.
  int mark() { return static_cast<int>(trace().events.size()); }
};

// assets/scenes/twelve_days.json as the build copied it beside the packs.
const SceneFile& twelveDaysFile();

}  // namespace hh::test
