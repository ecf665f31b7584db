#include "app/app_factory.h"

namespace hh {

AppFactory makeApp(const Settings& settings) {
  return [settings](PlatformContext&) -> std::shared_ptr<void> {
    // The shell is built here once it exists; until then the display stays empty.
    (void)settings;
    return nullptr;
  };
}

}  // namespace hh
