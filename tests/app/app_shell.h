// The whole app on the generated packs, on a shell rig of the test's own: the library opened
// once per test process with its fonts registered (so text is measured and drawn with Font1),
// and the app's own songs.
#pragma once

#include "tests/shell/shell_run.h"

namespace hh::test {

// Options for a ShellRig of that display size running the app's songs on the packs.
ShellOptions appShell(int width, int height);

// From the home screen through the selection screen into the song with this key; false when
// its scene movie did not load.
bool startSong(ShellRig& rig, const std::string& key);

}  // namespace hh::test
