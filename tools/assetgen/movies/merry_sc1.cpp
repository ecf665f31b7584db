// Scene 1 of Merry Christmas.
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_placeholder.h"

namespace hh::movies {

void addMerrySc1(kit::PackBuilder& movie, const content::Sources&) {
  placeholderScene(movie, "Merry_Sc1", Registration::topLeft, "scene1arrow",
                   {
      {"merrych_santa_sc1", 22, "snowman"},
      {"merrych_boy_sc1", 62, "snowman"},
      {"merrych_girl_sc1", 28, "snowman"},
      {"merrych_dog_sc1", 39, "snowman"},
      {"merrych_gifts_sc1", 22, "snowman"},
      {"merrych_doll_sc1", 35, "snowman"},
      {"merrych_curtain_sc1", 58, "snowman"},
      {"merrych_tree_sc1", 22, "snowman"},
      {"merrych_bell_sc1", 14, "snowman"},
                   },
                   {});
}

}  // namespace hh::movies
