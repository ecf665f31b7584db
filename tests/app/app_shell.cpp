#include "tests/app/app_shell.h"

#include <gtest/gtest.h>

#include "app/song_rows.h"
#include "platform/backend/common/open_library.h"

namespace hh::test {
namespace {

SymbolSpace& appLibrary() {
  static SymbolSpace* space = [] {
    auto* s = new SymbolSpace;
    double fps = 24;
    std::string error;
    if (!openLibrary(HH_PACK_DIR, *s, fps, error)) ADD_FAILURE() << error;
    return s;
  }();
  return *space;
}

}  // namespace

ShellOptions appShell(int width, int height) {
  ShellOptions options;
  options.width = width;
  options.height = height;
  options.library = &appLibrary();
  options.assetsDir = HH_PACK_DIR;
  options.songs = [](SongTable& songs) { songs = appSongs(); };
  return options;
}

bool startSong(ShellRig& rig, const std::string& key) {
  if (!rig.waitFor("screen", {{"name", "home"}}, 20)) return false;
  rig.tap("homePlayBtn");
  rig.run(0.5);
  rig.tap("allMainThumbs." + key);
  return rig.waitFor("load", {}, 5);
}

}  // namespace hh::test
