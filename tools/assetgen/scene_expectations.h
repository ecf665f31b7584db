// What a song's player addresses in its scene movie, read from its scene file: every scene
// clip on its frame, its arrow hint, markers, the children its hooks use, each hotspot with its
// trigger frames and the frames its actions go to, tap targets, the children the actions name,
// and the end picture.
#pragma once

#include <vector>

#include "platform/assets/structure_table.h"
#include "playback/scene_file/scene_data.h"

namespace hh {

std::vector<StructureExpect> sceneExpectations(const SceneFile& file);

}  // namespace hh
