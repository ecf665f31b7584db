// Everything the generator makes from the real content sources, built once per test process.
#pragma once

#include "tests/tools/assetgen/fixture.h"
#include "tools/assetgen/generate.h"

namespace hh::test {

inline const kit::PackBuilder& generatedPacks() {
  static kit::PackBuilder pb;
  static const bool built = (generate(pb, sourceDir() + "/assets", kDefaultFontPath), true);
  (void)built;
  return pb;
}

}  // namespace hh::test
