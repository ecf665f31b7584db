// The whole generation, in memory: sources → checked packs → file bytes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/kit/pack_builder.h"

namespace hh {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/andika/Andika-Bold.ttf";

// Builds the library and every scene movie from the sources in `assetsDir` and checks them.
// Throws kit::Error on any fault of the content.
void generate(kit::PackBuilder& pb, const std::string& assetsDir, const std::string& fontPath);

// The encoded files by file name: "library.hhp" and one "<movie>.hhm" per movie.
std::map<std::string, std::vector<std::uint8_t>> encodeAll(const kit::PackBuilder& pb);

}  // namespace hh
