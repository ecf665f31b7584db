// Scene 4 of Merry Christmas.
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_placeholder.h"

namespace hh::movies {

void addMerrySc4(kit::PackBuilder& movie, const content::Sources&) {
  placeholderScene(movie, "Merry_Sc4", Registration::centred, "scene4arrow",
                   {
      {"merrych_dog_sc4", 17, "snowman"},
      {"merrych_bird4_sc4", 24, "snowman"},
      {"merrych_rat_sc4", 28, "snowman"},
      {"merrych_deer_sc4", 22, "snowman"},
      {"merrych_santa_sc4", 29, "snowman"},
      {"merrych_cat_sc4", 42, "snowman"},
      {"merrych_squirrel_sc4", 14, "snowman"},
      {"merrych_bird1_sc4", 24, "snowman"},
      {"merrych_bird2_sc4", 14, "snowman"},
      {"merrych_tree1_sc4", 14, "snowman"},
      {"merrych_cloud1_sc4", 14, "snowman"},
      {"merrych_cloud2_sc4", 14, "snowman"},
                   },
                   {});
}

}  // namespace hh::movies
