// The little song's packs and files in a folder of their own, as the app reads them: the
// generated library (linked), the song's movie drawn from its scene file, the scene file and
// its song file; and the app with the little song on thumbnail thumb2.
#pragma once

#include <filesystem>
#include <string>

#include "platform/backend/context.h"
#include "shell/song_table.h"

namespace hh::test {

// The scene file as the source tree holds it.
std::string littleSceneText();

struct LittleAssets {
  // The movie is drawn from `movieScenes`, the player reads `playerScenes` (the same file,
  // unless a test means them to differ).
  explicit LittleAssets(const std::string& playerScenes = littleSceneText(),
                        const std::string& movieScenes = "");
  ~LittleAssets();
  LittleAssets(const LittleAssets&) = delete;
  LittleAssets& operator=(const LittleAssets&) = delete;

  // The song table with the little song alone, read from the folder as the app reads it.
  SongTable songs() const;
  // The shell on those songs.
  AppFactory app() const;

  std::filesystem::path dir;
};

}  // namespace hh::test
