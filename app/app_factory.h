// Builds the app on whatever platform a backend provides.
#pragma once

#include <functional>
#include <string>

#include "app/settings.h"
#include "platform/backend/context.h"

namespace hh {

AppFactory makeApp(const Settings& settings);

// The app, and the reading of its song and scene files under `assetsDir` (the context's), which
// a backend may run first, on a thread of its own while it opens its window: `preload` only
// reads and keeps what it read, and the factory, on the loop's thread, then builds the app from
// that and reports the faults met, as it would have on reading the files itself.
struct PreloadedApp {
  AppFactory factory;
  std::function<void()> preload;
};
PreloadedApp makePreloadedApp(const Settings& settings, const std::string& assetsDir);

}  // namespace hh
