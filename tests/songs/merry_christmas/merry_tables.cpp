/*
 * Parses the song's scene file once per process and builds players on it with empty cue tables, so
 * no lyric cues are loaded.
 */
#include "tests/songs/merry_christmas/merry_tables.h"

#include <cstdlib>

#include "playback/scene_file/scene_file.h"

namespace hh::test {

const SceneFile& merrySceneFile() {
  static const SceneFile file = [] {
    const char* dir = std::getenv("HH_SOURCE_DIR");
    return readSceneFile(std::string(dir ? dir : ".") + "/assets/scenes/merry_christmas.json");
  }();
  return file;
}

// The rig is declared before the player, so its context exists first and outlives it.
MerryTables::MerryTables()
    : player(std::make_unique<Merry_Christmas>(rig.ctx, ChristmasLyricsClass::CueTables{},
                                               merrySceneFile())) {}

}  // namespace hh::test
