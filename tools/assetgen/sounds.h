// The rendered sounds (recordings and effects, made by soundgen) as sound symbols of the library.
#pragma once

#include <string>

#include "tools/assetgen/kit/pack_builder.h"

namespace hh {

// Adds every sound file named in `listFile` (one path a line, each `<name>.ogg`) as the sound
// symbol `name`, in name order. Only the listed files count, so a stale file left in the folder
// never reaches the pack. The songs' recordings (named by the song files in `<assetsDir>/songs`)
// are kept encoded and streamed at run time; everything else is an effect, decoded at load.
// Throws kit::Error on a file that is missing or cannot be read.
void addSounds(kit::PackBuilder& pb, const std::string& listFile, const std::string& assetsDir);

}  // namespace hh
