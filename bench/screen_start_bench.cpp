// The app started on screen as `hollyhop --window 1280x800` starts it, telling on standard
// output when its window is open ("window") and when its first frame is on it ("frame"), and
// leaving at once after that: the whole-process harness times the lines from the launch.
#include <cstdio>
#include <cstdlib>

#include "app/app_factory.h"
#include "app/settings.h"
#include "platform/assets/assets_dir.h"
#include "platform/backend/sdl/screen_runner.h"

int main() {
  using namespace hh;
  ScreenConfig screen;
  screen.windowWidth = 1280;
  screen.windowHeight = 800;
  screen.assetsDir = defaultAssetsDir();
  screen.onStage = [](const char* stage) {
    std::printf("%s\n", stage);
    std::fflush(stdout);
    if (stage[0] == 'f') std::_Exit(0);
  };
  return runOnScreen(screen, makeApp(Settings{}));
}
