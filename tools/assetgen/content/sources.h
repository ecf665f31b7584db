// What the content is made from: the palette and the data files of assets/, and the font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/kit/params.h"

namespace hh::content {

struct Sources {
  kit::Palette palette;
  kit::Params looks;               // assets/library/looks.json: colours per character
  kit::Params motions;             // assets/library/motions.json: timing and amplitudes per clip
  std::vector<std::uint8_t> font;  // Font1
};

// Reads everything; throws kit::Error naming the file that is missing or malformed.
Sources loadSources(const std::string& assetsDir, const std::string& fontPath);

}  // namespace hh::content
