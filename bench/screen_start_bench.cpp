// The app started on screen as `hollyhop --window 1280x800` starts it with the default
// settings, telling on standard output when its window is open ("window") and when its first
// frame is on it ("frame"), and leaving at once after that: the whole-process harness times
// the lines from the launch.
#include <cstdio>
#include <cstdlib>

#include "app/app_factory.h"
#include "app/command_line.h"
#include "app/screen_options.h"
#include "app/settings.h"
#include "platform/assets/assets_dir.h"
#include "platform/backend/sdl/screen_runner.h"

int main() {
  using namespace hh;
  const char* const argv[] = {"hollyhop", "--window", "1280x800"};
  CommandLine cl = parseCommandLine(3, argv);
  cl.config.assetsDir = defaultAssetsDir();
  const Settings settings;  // the defaults, whatever the machine's own settings file says
  ScreenConfig screen = screenOptions(cl, settings);
  screen.onStage = [](const char* stage) {
    std::printf("%s\n", stage);
    std::fflush(stdout);
    if (stage[0] == 'f') std::_Exit(0);
  };
  PreloadedApp app = makePreloadedApp(settings, screen.assetsDir);
  screen.preload = app.preload;
  return runOnScreen(screen, app.factory);
}
