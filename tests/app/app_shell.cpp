/*
 * Points a shell at the generated packs and takes it by taps from the home screen into a song.
 */
#include "tests/app/app_shell.h"

#include <gtest/gtest.h>

#include "app/song_rows.h"
#include "tests/support/song_rig.h"

namespace hh::test {

ShellOptions appShell(int width, int height) {
  ShellOptions options;
  options.width = width;
  options.height = height;
  options.library = &packLibrary();
  options.assetsDir = HH_PACK_DIR;
  options.songs = [](SongTable& songs) { songs = appSongs(HH_PACK_DIR); };
  return options;
}

bool startSong(ShellRig& rig, const std::string& key) {
  if (!rig.waitFor("screen", {{"name", "home"}}, 20)) return false;
  rig.tap("homePlayBtn");
  // A fixed run between the taps: the selection screen's own event is not waited for.
  rig.run(0.5);
  rig.tap("allMainThumbs." + key);
  return rig.waitFor("load", {}, 5);
}

}  // namespace hh::test
