// The palette every kit test draws with, read from the real content sources.
#pragma once

#include <cstdlib>
#include <string>

#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/kit/params.h"

namespace hh::test {

inline std::string sourceDir() {
  const char* dir = std::getenv("HH_SOURCE_DIR");
  return dir ? dir : ".";
}

inline const kit::Palette& palette() {
  static const kit::Palette p =
      kit::paletteFromJson(kit::Params::load(sourceDir() + "/assets/palette.json").json());
  return p;
}

}  // namespace hh::test
