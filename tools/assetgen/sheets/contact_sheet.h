// Contact sheets: PNG pages of every symbol, for looking at the art while drawing it.
//   pictures-N.png  every picture but character parts, labelled, on cards in a grid
//   parts-N.png     the character parts, with their joint marked
//   clips-N.png     every clip, one row each: frames sampled from its first to its last
//   lineup.png      every standing clip at 80 and 160 px tall on a night scene: readability
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/pack_builder.h"

namespace hh {

// Writes the sheets into `dir`; returns the paths written. Throws kit::Error on failure.
std::vector<std::string> writeSheets(const kit::PackBuilder& pb, const std::string& dir);

// One symbol of the library or of a scene movie drawn large (a few frames of a clip, or the
// frames given): closeup-<name>.png.
std::vector<std::string> writeCloseup(const kit::PackBuilder& pb, const std::string& dir,
                                      const std::string& name, const std::vector<int>& frames = {});

}  // namespace hh
