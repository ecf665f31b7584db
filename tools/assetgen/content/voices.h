// Where the library's characters make their sounds, for the verbs of the voice
// (kit/verbs_calls.h): the part that opens, the overlay drawn over it and the point the lines
// burst from. The overlays are library pictures, "voice_<who>".
#pragma once

#include <string>

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/verbs_calls.h"

namespace hh::content {

// Registers the overlays in the library.
void addVoices(kit::PackBuilder& library, const Sources& src);

// `who`: a library figure that speaks: dog, cat, rat, santa, reindeer, robin, bluebird, boy,
// girl, cow, goose, fox, horse, hen, swan, teddy or snowman; throws kit::Error for any other.
kit::Voice voiceOf(const std::string& who);

// A child of the library's figure in its own colours (drawChild): laughing eyes and an open
// smile in its `skin`, registered in `pb` (a scene movie) as "voice_<name>".
kit::Voice childVoice(kit::PackBuilder& pb, const kit::Palette& pal, const std::string& name,
                      Rgba skin);

}  // namespace hh::content
