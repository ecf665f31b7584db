// Contact sheets: PNG pages of every symbol, for looking at the art while drawing it.
//   pictures-N.png  every picture but character parts, labelled, on cards in a grid
//   parts-N.png     the character parts, with their joint marked
//   clips-N.png     every clip, one row each: frames sampled from its first to its last
//   lineup.png      every standing clip at 80 and 160 px tall on a night scene: readability
//   verbs-N.png     the rows asked for: the verb library at work, each at its moments
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/pack_builder.h"

namespace hh {

// A row of a sheet: a clip (of the library or a scene movie), a note under its name and the
// frames to draw it at.
struct SheetRow {
  std::string clip, note;
  std::vector<int> frames;
};

// Writes the sheets into `dir`, `verbs` on the verbs pages; returns the paths written. Throws
// kit::Error on failure.
std::vector<std::string> writeSheets(const kit::PackBuilder& pb, const std::string& dir,
                                     const std::vector<SheetRow>& verbs = {});

// One symbol of the library or of a scene movie drawn large (a few frames of a clip, or the
// frames given): closeup-<name>.png.
std::vector<std::string> writeCloseup(const kit::PackBuilder& pb, const std::string& dir,
                                      const std::string& name, const std::vector<int>& frames = {});

}  // namespace hh
