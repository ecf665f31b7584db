// The app's icons for the desktop, drawn from one library picture: PNGs at the usual sizes of
// the hicolor icon theme and a scalable SVG, laid out as the theme's folders.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/pack_builder.h"

namespace hh {

inline const std::vector<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Writes <dir>/hicolor/<n>x<n>/apps/<name>.png for every size and
// <dir>/hicolor/scalable/apps/<name>.svg, all drawn from `symbol`, a square picture. Returns
// the paths written; throws kit::Error when the picture is missing or a file cannot be written.
std::vector<std::string> writeIcons(const kit::PackBuilder& pb, const std::string& dir,
                                    const std::string& symbol, const std::string& name);

}  // namespace hh
