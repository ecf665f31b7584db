// Checks the packs against what the app's code addresses in them: named children by path,
// frame counts, trigger frames below last frames and special frames. What the players address
// in their scene movies comes from the songs' scene files (assets/scenes/*.json), the same
// files the players run; what the shell addresses in the library is listed in
// assets/structure/*.json. A mismatch fails the build.
#pragma once

#include <string>

#include "tools/assetgen/kit/pack_builder.h"

namespace hh {

// Throws kit::Error listing every expectation the packs do not meet, or naming a scene file
// that cannot be read.
void checkStructure(const kit::PackBuilder& pb, const std::string& assetsDir);

}  // namespace hh
