// The exit statuses of a run, on screen or headless.
#pragma once

namespace hh {

enum ExitStatus {
  exitOk = 0,
  exitBadArguments = 2,  // bad arguments or settings, or a file they name that cannot be used
  exitStepFailed = 3,    // a scenario step could not be carried out
  exitAssetFailed = 4,   // an asset could not be loaded
};

}  // namespace hh
