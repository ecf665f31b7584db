/*
 * Gathers what an on-screen run needs from the command line and the settings. The caller must have
 * set cl.config.assetsDir before, as parsing the command line does not.
 */
#include "app/screen_options.h"

#include <cstdint>
#include <random>

#include "app/library_structure.h"

namespace hh {

ScreenConfig screenOptions(const CommandLine& cl, const Settings& settings) {
  ScreenConfig screen;
  screen.windowWidth = cl.windowWidth;
  screen.windowHeight = cl.windowHeight;
  screen.analyticsLog = settings.analytics_log;
  screen.audioLatencyMs = settings.audio_latency_ms;
  screen.assetsDir = cl.config.assetsDir;
  screen.libraryStructure = kLibraryStructure;
  screen.musicVolume = settings.music_volume;
  screen.effectsVolume = settings.effects_volume;
  screen.kiosk = settings.kiosk;
  if (settings.cursor == CursorChoice::large) screen.cursorSymbol = "largeCursor";
  screen.iconSymbol = "appIcon";
  std::random_device entropy;
  // Two 32-bit draws fill the upper and lower halves of the seed.
  screen.seed = (std::uint64_t{entropy()} << 32) ^ entropy();
  return screen;
}

}  // namespace hh
