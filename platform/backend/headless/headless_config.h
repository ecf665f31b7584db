// The options of a headless run, as the command line gives them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services/services.h"

namespace hh {

struct HeadlessConfig {
  int width = 1280, height = 800;               // --size
  PlatformKind platform = PlatformKind::other;  // --platform
  int resolutionX = 0, resolutionY = 0;         // --resolution (0: the size)
  bool immersive = false;                       // --immersive given
  int immersiveWidth = 0, immersiveHeight = 0;
  std::string arch;              // --arch ("" : the build's own)
  std::uint64_t seed = 0;        // --seed
  std::string script;            // --script ("" : none, "-" : standard input)
  std::string trace;             // --trace ("" : none, "-" : standard output)
  std::string analyticsLog;      // from the settings
  std::string assetsDir;         // the generated packs ("" : run without a library)
  std::string libraryStructure;  // what the app addresses in the library ("": none)
};

}  // namespace hh
