#include "tests/songs/jingle_bells/jingle_rig.h"

namespace hh::test {

// A fresh start of the song is its replay: the recording from its first note, scene 1 fresh.
JingleRig::JingleRig(int width, int height)
    : SongRig(
          "thumb3", [](void* p) { return &static_cast<JingleBellsClass*>(p)->runner; }, width,
          height, [](void* p) { static_cast<JingleBellsClass*>(p)->replayPoem(); }) {}

}  // namespace hh::test
