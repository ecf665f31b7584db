// The whole app headless on the generated packs, as outside checks drive it: a scenario in the
// headless language and its trace, for the tests of any song.
//
//   ShellRun run = runApp(intoTheSong("thumb3", "jingleBells", true) + "wait 5\nquit\n");
#pragma once

#include <string>

#include "tests/shell/shell_run.h"

namespace hh::test {

// The app with its own song table on the generated packs, run through the scenario.
ShellRun runApp(const std::string& script);
// The steps from launch into the song on that thumbnail (with the karaoke switch on or off),
// until its scene movie has loaded.
std::string intoTheSong(const std::string& key, const std::string& movie, bool karaoke);

}  // namespace hh::test
