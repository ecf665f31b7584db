// The command line of `hollyhop`: on screen by default, or `--headless` with its options.
#pragma once

#include <string>

#include "platform/backend/headless/headless_config.h"

namespace hh {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  int windowWidth = 0, windowHeight = 0;  // --window (0: fullscreen)
  std::string settings;                   // --settings
  bool seedGiven = false;
  HeadlessConfig config;
  std::string error;  // non-empty: bad arguments
};

// The smallest --window: the corner buttons and the lyric line need that much room.
inline constexpr int kSmallestWindowWidth = 320, kSmallestWindowHeight = 200;

CommandLine parseCommandLine(int argc, const char* const* argv);
extern const char* const kUsage;

}  // namespace hh
