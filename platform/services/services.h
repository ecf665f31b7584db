// What the app reads from and asks of its platform: display and device facts, screen-awake
// and audio-mode requests, focus notifications, quitting. A backend fills in the facts and
// sets the hooks; the app only calls the operations. Every operation also records what was
// asked, so the headless backend and the tests can see it without a device.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/arch.h"
#include "platform/time/loop.h"

#ifndef HH_VERSION
#define HH_VERSION "0.0.0"
#endif

namespace hh {

enum class PlatformKind { ios, android, other };

// What the grown-up running the app must hear of, by what it calls for at the end of the run.
enum class FaultKind {
  asset,     // a damaged or missing asset (the app goes on without it)
  settings,  // a file the settings name that cannot be used (the analytics log)
};

struct Services {
  // Facts the backend fills in before the app starts.
  PlatformKind platform = PlatformKind::other;
  std::string arch = buildArch();
  int resolutionX = 0, resolutionY = 0;  // the screen resolution the platform reports
  int windowWidth = 0, windowHeight = 0;
  std::string version = HH_VERSION;  // the app's version number
  bool immersiveSupported = false;   // Android: full-screen without system bars
  int immersiveWidth = 0, immersiveHeight = 0;

  // What the app has asked for so far.
  bool keptAwake = false;
  bool ambientAudio = false;
  bool quitRequested = false;
  bool focused = true;
  int immersiveEntered = 0;
  int memoryReleases = 0;
  std::vector<std::string> faults;

  // Backend hooks; an empty one means the platform has nothing to do for it.
  std::function<void(bool)> onKeepAwake;
  std::function<void()> onAmbientAudio;
  std::function<void()> onQuit;
  std::function<void()> onReleaseMemory;
  std::function<void()> onEnterImmersive;
  std::function<void(FaultKind, const std::string&)> onFault;

  void keepAwake(bool on);
  // Sound output mixes with other apps and follows the device's silent switch.
  void setAmbientAudio();
  // Ends the app: the first call runs the hook; later calls change nothing. The backend stops
  // its loop when it sees `quitRequested`, closes the app and then reports the `quit` event.
  void quit();
  // Reports a fault: an `error` trace event with the message (it names the file and the
  // cause), then the hook, where the backend writes the message on standard error.
  void fault(FaultKind kind, const std::string& message);
  void releaseMemory();
  void enterImmersive();

  // Focus listeners run in the order added. One removed while listeners run does not run;
  // one added while they run first runs on the next change.
  Handle onFocusLoss(std::function<void()> fn);
  Handle onFocusGain(std::function<void()> fn);
  void removeFocusListener(Handle h);

  // The backend reports focus changes here. A report that repeats the current state
  // (a second loss before a gain) notifies nobody: platforms often send one change twice.
  void focusLost();
  void focusGained();

 private:
  struct FocusListener {
    Handle id;
    bool onLoss;
    std::function<void()> fn;
  };
  void notifyFocus(bool loss);

  std::vector<FocusListener> focusListeners_;
  Handle nextFocusId_ = 1;
};

}  // namespace hh
