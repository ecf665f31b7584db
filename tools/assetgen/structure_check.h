// Checks the packs against what the app's code addresses in them: named children by path,
// frame counts, trigger frames below last frames and special frames. The expectations are data
// (assets/structure/*.json), one file per pack, filled in by whoever writes the code that
// addresses the pack; a mismatch fails the build.
#pragma once

#include <string>

#include "tools/assetgen/kit/pack_builder.h"

namespace hh {

// Throws kit::Error listing every expectation the packs do not meet.
void checkStructure(const kit::PackBuilder& pb, const std::string& assetsDir);

}  // namespace hh
