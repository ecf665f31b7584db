// The small pictures the verbs draw with: a snowflake, a clump of snow, a sparkle, the lines
// that burst from a mouth, two music notes and a puff of smoke. Each centred on its origin
// (the lines start there and point to the right). Library pictures, under these names.
#pragma once

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::kit {

inline constexpr const char* kFlake = "verb_flake";
inline constexpr const char* kSnowClump = "verb_snowclump";
inline constexpr const char* kSparkle = "verb_sparkle";
inline constexpr const char* kBurst = "verb_burst";
inline constexpr const char* kNoteRed = "verb_note_red";
inline constexpr const char* kNoteBlue = "verb_note_blue";
inline constexpr const char* kPuff = "verb_puff";

void addVerbPictures(PackBuilder& pb, const Palette& pal);

}  // namespace hh::kit
