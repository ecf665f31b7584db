// Everything the generator makes: the library's symbols and the scene movies.
#pragma once

#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::content {

// The library: the font and every picture and clip, in a fixed order.
void buildLibrary(kit::PackBuilder& pb, const Sources& src);
// The scene movies, each a pack of its own (pb.movie(name, root)).
void buildMovies(kit::PackBuilder& pb, const Sources& src);

// One per drawing file; each registers its symbols.
void addChildren(kit::PackBuilder& pb, const Sources& src);
void addSanta(kit::PackBuilder& pb, const Sources& src);
void addReindeer(kit::PackBuilder& pb, const Sources& src);
void addDog(kit::PackBuilder& pb, const Sources& src);
void addCat(kit::PackBuilder& pb, const Sources& src);
void addSnowman(kit::PackBuilder& pb, const Sources& src);
void addTree(kit::PackBuilder& pb, const Sources& src);
void addHouse(kit::PackBuilder& pb, const Sources& src);
void addBell(kit::PackBuilder& pb, const Sources& src);
void addGift(kit::PackBuilder& pb, const Sources& src);

}  // namespace hh::content
