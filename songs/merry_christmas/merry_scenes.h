// The eight Merry Christmas scenes as data: each scene's place from the schedule and its
// hotspot table, in the order the watcher takes the rows. The behaviours that need the
// player's own flags and tweens are left to the player's hooks.
#pragma once

#include <vector>

#include "playback/scene_def.h"

namespace hh {

std::vector<SceneDef> merryScenes1to4();
std::vector<SceneDef> merryScenes5to8();
// All eight, scene 1 first.
std::vector<SceneDef> merryScenes();

}  // namespace hh
