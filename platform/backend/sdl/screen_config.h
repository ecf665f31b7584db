// The options of an on-screen run, as the command line and the settings give them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hh {

struct ScreenConfig {
  int windowWidth = 0, windowHeight = 0;  // --window (0: fullscreen at the desktop's size)
  std::string analyticsLog;               // from the settings ("" : none)
  double audioLatencyMs = 0;              // output latency on top of the device buffer
  std::uint64_t seed = 0;                 // seed of every random choice
  std::string assetsDir;                  // the generated packs ("" : run without a library)
  std::string libraryStructure;           // what the app addresses in the library ("": none)
  // Loudness of the music and of the effect sounds, 0 to 100 (see Mixer::setVolumes).
  int musicVolume = 100, effectsVolume = 100;
  // A kiosk: Ctrl+Q and closing the window do nothing; a signal still quits.
  bool kiosk = false;
  // The library picture of the large pointer ("" : the desktop's own pointer) and of the
  // window's icon ("" : none).
  std::string cursorSymbol, iconSymbol;
  // The app's own reading of its files ahead of the app (may be empty): run on a thread of its
  // own while the library is read and the window opens; the app is made after all three.
  std::function<void()> preload;
  // Told "window" once the window is open and "frame" once the first frame is on it (for
  // start-up measurements; may be empty).
  std::function<void(const char* stage)> onStage;
};

}  // namespace hh
