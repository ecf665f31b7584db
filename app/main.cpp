// hollyhop: the app on screen, or headless on a virtual clock (tests and automation).
#include <iostream>

#include "app/app_factory.h"
#include "app/command_line.h"
#include "app/settings.h"
#include "platform/backend/headless/headless_runner.h"

int main(int argc, char** argv) {
  using namespace hh;
  CommandLine cl = parseCommandLine(argc, argv);
  if (!cl.error.empty()) {
    std::cerr << "hollyhop: " << cl.error << "\n";
    return exitBadArguments;
  }
  if (cl.help) {
    std::cout << kUsage;
    return exitOk;
  }
  if (cl.version) {
    std::cout << "hollyhop " << HH_VERSION << "\n";
    return exitOk;
  }
  SettingsResult settings = loadSettings(cl.settings);
  if (!settings.error.empty()) {
    std::cerr << "hollyhop: " << settings.error << "\n";
    return exitBadArguments;
  }
  if (cl.headless) {
    cl.config.analyticsLog = settings.settings.analytics_log;
    return runHeadless(cl.config, makeApp(settings.settings));
  }
  std::cerr << "hollyhop: the on-screen backend is not available in this build; "
               "run with --headless\n";
  return exitBadArguments;
}
