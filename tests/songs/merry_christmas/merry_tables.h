// The song's scene file as the source tree holds it, and the player built on it on the tiny
// test platform, for the tests of its tables that need no scene movie.
#pragma once

#include <memory>

#include "playback/scene_file/scene_data.h"
#include "songs/merry_christmas/merry_christmas.h"
#include "tests/playback/playback_rig.h"

namespace hh::test {

// assets/scenes/merry_christmas.json of the source tree.
const SceneFile& merrySceneFile();

struct MerryTables {
  MerryTables();
  PlaybackRig rig;
  std::unique_ptr<Merry_Christmas> player;
  // The eight scenes as the player runs them, their hooks bound.
  const std::vector<SceneDef>& scenes() const { return player->runner.scenes; }
};

}  // namespace hh::test
