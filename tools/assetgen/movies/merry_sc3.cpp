// Scene 3 of Merry Christmas.
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_placeholder.h"

namespace hh::movies {

void addMerrySc3(kit::PackBuilder& movie, const content::Sources&) {
  placeholderScene(movie, "Merry_Sc3", Registration::standing, "scene3arrow",
                   {
      {"merrych_lady_sc3tap", 41, "snowman"},
      {"merrych_boy_sc3", 14, "snowman"},
      {"merrych_girl_sc3", 53, "snowman"},
      {"merrych_dog_sc3", 62, "snowman"},
      {"merrych_deer_sc3", 14, "snowman"},
      {"merrych_socks_sc3", 14, "snowman"},
      {"merrych_gifts_sc3", 14, "snowman"},
      {"merrych_bell_sc3", 14, "snowman"},
      {"merrych_tree_sc3", 22, "snowman"},
                   },
                   {});
}

}  // namespace hh::movies
