// The library's dog barking on chosen frames, for the Merry Christmas scenes 3 and 4: its
// mouth opens wide and lines burst from it on each bark.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::movies {

// A hotspot animation that rests on the breathing dog and barks on each of `barks` (frames of
// the clip), ending at rest. Each bark throws the head up with a little bounce; with `leap`
// the dog crouches first and springs up high as it barks. Symbols are named `prefix`_...
kit::ClipBuilder barkingDog(kit::PackBuilder& movie, const content::Sources& src,
                            const std::string& prefix, const std::vector<int>& barks, bool leap);

}  // namespace hh::movies
