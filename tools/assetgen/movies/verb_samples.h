// The verbs at work on the library's characters, for the verbs page of the contact sheets:
// a movie "VerbSamples" with one clip a verb, made only when the sheets are drawn.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies {

struct VerbSample {
  std::string clip;         // "sample_<verb>"
  std::string call;         // the verb's call, as a scene writes it
  std::vector<int> frames;  // the frames worth seeing: rest, the moments, after
};

// Adds the movie to a library that holds the characters.
std::vector<VerbSample> addVerbSamples(kit::PackBuilder& library, const kit::Palette& pal);

}  // namespace hh::movies
