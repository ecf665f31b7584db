/*
 * Hands the builder and sources straight on to addMerryChristmas.
 */
#include "tools/assetgen/movies/movies.h"

#include "tools/assetgen/movies/merry_christmas/movie.h"

namespace hh::movies {

void buildMovies(kit::PackBuilder& pb, const content::Sources& src) {
  addMerryChristmas(pb, src);
}

}  // namespace hh::movies
