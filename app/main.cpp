// hollyhop: the app on screen, or headless on a virtual clock (tests and automation).
// Built with HH_HEADLESS_ONLY it is hollyhop-headless, which links no SDL: for automation and
// CI, it starts faster and runs where no SDL is installed.
#include <iostream>

#include "app/app_factory.h"
#include "app/command_line.h"
#include "app/library_structure.h"
#include "app/settings.h"
#include "platform/assets/assets_dir.h"
#include "platform/backend/headless/headless_runner.h"
#ifndef HH_HEADLESS_ONLY
#include "app/screen_options.h"
#include "platform/backend/sdl/screen_runner.h"
#endif

int main(int argc, char** argv) {
  using namespace hh;
  CommandLine cl = parseCommandLine(argc, argv);
  if (!cl.error.empty()) {
    std::cerr << "hollyhop: " << cl.error << "\n";
    return exitBadArguments;
  }
  if (cl.help) {
    const std::string file = userSettingsPath();
    std::cout << kUsage << "The settings file (volumes, kiosk, cursor; see man hollyhop): "
              << (file.empty() ? "~/.config/hollyhop/settings.toml" : file) << "\n";
    return exitOk;
  }
  if (cl.version) {
    std::cout << "hollyhop " << HH_VERSION << "\n";
    return exitOk;
  }
  SettingsResult settings = loadSettings(cl.settings);
  if (settings.error.empty()) settings.error = checkSettingsFiles(settings);
  if (!settings.error.empty()) {
    if (cl.headless) return refuseHeadless(cl.config, settings.error, exitBadArguments);
    std::cerr << "hollyhop: " << settings.error << "\n";
    return exitBadArguments;
  }
  cl.config.assetsDir = defaultAssetsDir();
  cl.config.libraryStructure = kLibraryStructure;
  if (cl.headless) {
    cl.config.analyticsLog = settings.settings.analytics_log;
    return runHeadless(cl.config, makeApp(settings.settings));
  }
#ifdef HH_HEADLESS_ONLY
  std::cerr << "hollyhop: this build runs headless only: use hollyhop --headless\n";
  return exitBadArguments;
#else
  ScreenConfig screen = screenOptions(cl, settings.settings);
  PreloadedApp app = makePreloadedApp(settings.settings, screen.assetsDir);
  screen.preload = app.preload;
  return runOnScreen(screen, app.factory);
#endif
}
