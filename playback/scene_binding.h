// A song's scene file made into the scenes the machinery runs: every scene and hotspot as the
// file states it, with the named behaviours bound from the song's hook registry. A name the
// registry lacks, or an argument its maker rejects, throws SceneFileError naming the file, the
// scene and the key, so that a song whose data and code disagree fails when it is built.
#pragma once

#include <vector>

#include "playback/hook_registry.h"
#include "playback/scene_def.h"
#include "playback/scene_file/scene_data.h"

namespace hh {

std::vector<SceneDef> bindScenes(const SceneFile& file, const HookRegistry& hooks);

}  // namespace hh
