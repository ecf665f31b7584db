// The scene movies the generator writes beside the library, one pack each.
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::movies {

// Registers every scene movie with the library's builder (pb.movie(name, root)).
void buildMovies(kit::PackBuilder& pb, const content::Sources& src);

}  // namespace hh::movies
