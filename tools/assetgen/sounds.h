// The rendered sounds (recordings and effects, made by soundgen) as sound symbols of the library.
#pragma once

#include <string>

#include "tools/assetgen/kit/pack_builder.h"

namespace hh {

// Adds every `<soundsDir>/<name>.ogg` as the sound symbol `name`, in name order. The songs'
// recordings (named by the song files in `<assetsDir>/songs`) are kept encoded and streamed at
// run time; everything else is an effect, decoded at load. Throws kit::Error on a bad file.
void addSounds(kit::PackBuilder& pb, const std::string& soundsDir, const std::string& assetsDir);

}  // namespace hh
