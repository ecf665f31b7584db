// Runs the app on a virtual clock with no window and no audio device, driven by a scenario,
// and writes the trace. The same app code as on screen; only the backend differs.
#pragma once

#include <string>

#include "platform/backend/context.h"
#include "platform/backend/headless/headless_config.h"

namespace hh {

// Exit statuses of a headless run.
enum ExitStatus { exitOk = 0, exitBadArguments = 2, exitStepFailed = 3, exitAssetFailed = 4 };

// Runs `app` with the configuration; returns the exit status. Any non-zero status has printed
// one line on standard error saying what and where.
int runHeadless(const HeadlessConfig& config, const AppFactory& app);

}  // namespace hh
