// What an on-screen run takes from the command line and the settings.
#pragma once

#include "app/command_line.h"
#include "app/settings.h"
#include "platform/backend/sdl/screen_config.h"

namespace hh {

// The window asked for, the packs of cl.config.assetsDir and the library's structure, the
// settings' volumes, kiosk, pointer and analytics log, the app's icon, and a fresh seed (on
// screen every run picks afresh).
ScreenConfig screenOptions(const CommandLine& cl, const Settings& settings);

}  // namespace hh
