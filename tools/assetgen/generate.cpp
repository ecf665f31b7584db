/*
 * Runs the generator in a fixed order: sources are read, the library and then the movies are built
 * into one PackBuilder, and both checks come last, so that encodeAll is given content that has
 * passed them.
 */
#include "tools/assetgen/generate.h"

#include "platform/assets/library.h"
#include "platform/assets/pack_io.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/movies/movies.h"
#include "tools/assetgen/structure_check.h"

namespace hh {

void generate(kit::PackBuilder& pb, const std::string& assetsDir, const std::string& fontPath) {
  content::Sources src = content::loadSources(assetsDir, fontPath);
  content::buildLibrary(pb, src);
  movies::buildMovies(pb, src);
  pb.check();
  checkStructure(pb, assetsDir);
}

std::map<std::string, std::vector<std::uint8_t>> encodeAll(const kit::PackBuilder& pb) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  files[libraryFileName] = encodePack(pb.pack());
  for (const auto& [name, movie] : pb.movies()) {
    // Each movie has a pack of its own, separate from the library's, and its name becomes the file
    // name.
    files[name + movieFileSuffix] = encodePack(movie->pack());
  }
  return files;
}

}  // namespace hh
