/*
 * Runs the whole app from a script of headless commands and builds the opening steps of such a
 * script, ending in a newline so that a test can append its own.
 */
#include "tests/support/song_scenarios.h"

#include "app/app_factory.h"
#include "tests/support/song_rig.h"

namespace hh::test {

ShellRun runApp(const std::string& script) {
  ShellOptions options;
  options.assetsDir = packDir();
  options.app = makeApp(Settings{});
  return runShell(script, options);
}

std::string intoTheSong(const std::string& key, const std::string& movie, bool karaoke) {
  std::string s =
      "waitfor ev=screen name=home timeout=20\n"
      "tap homePlayBtn\n"
      "waitfor ev=screen name=selection timeout=5\n";
  // The switch comes before the thumbnail, whose tap starts the song.
  if (karaoke) s += "tap btnKaraoke\nwait 0.5\n";
  return s + "tap allMainThumbs." + key + "\nwaitfor ev=load movie=" + movie + " timeout=5\n";
}

}  // namespace hh::test
