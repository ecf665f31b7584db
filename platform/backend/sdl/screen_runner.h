// Runs the app on screen: an SDL window, the audio device, mouse and touch, the loop on the
// monotonic clock. The same app code as headless; only the devices differ.
#pragma once

#include "platform/backend/context.h"
#include "platform/backend/sdl/screen_config.h"

namespace hh {

// Runs `app` until it quits (Ctrl+Q or the window closed, unless a kiosk; a SIGINT or SIGTERM;
// or the app itself); returns 0, or the status of the first fault reported meanwhile (its line
// already on standard error). Where no
// window can be opened it prints one line on standard error pointing to --headless and
// returns 2; where the library pack cannot be read, one line naming it, and returns 4.
int runOnScreen(const ScreenConfig& config, const AppFactory& app);

}  // namespace hh
