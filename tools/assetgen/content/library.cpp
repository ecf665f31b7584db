#include "tools/assetgen/content/library.h"

namespace hh::content {

void buildLibrary(kit::PackBuilder& pb, const Sources& src) {
  pb.font("Font1", src.font, true);
  addChildren(pb, src);
  addSanta(pb, src);
  addReindeer(pb, src);
  addDog(pb, src);
  addCat(pb, src);
  addSnowman(pb, src);
  addTree(pb, src);
  addHouse(pb, src);
  addBell(pb, src);
  addGift(pb, src);
}

// Each song's scene movie registers here as it is drawn: pb.movie("<name>", "<root clip>").
void buildMovies(kit::PackBuilder&, const Sources&) {}

}  // namespace hh::content
