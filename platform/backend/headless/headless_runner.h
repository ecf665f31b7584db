// Runs the app on a virtual clock with no window and no audio device, driven by a scenario,
// and writes the trace. The same app code as on screen; only the backend differs.
#pragma once

#include <string>

#include "platform/backend/common/exit_status.h"
#include "platform/backend/context.h"
#include "platform/backend/headless/headless_config.h"

namespace hh {

// Runs `app` with the configuration; returns the exit status. Any non-zero status has printed
// one line on standard error saying what and where. A fault reported while the app runs on
// (a scene movie that does not load, an analytics log that cannot be written) prints its line
// at once and decides the status at the end, unless a failed step or trace comes first.
int runHeadless(const HeadlessConfig& config, const AppFactory& app);

// A run refused before the app starts (bad settings, a library that cannot be used): prints
// "hollyhop: <message>" on standard error and, when a trace is asked for, writes the message
// as the trace's one `error` event; returns `status`.
int refuseHeadless(const HeadlessConfig& config, const std::string& message, int status);

}  // namespace hh
