// Scene 5 of Merry Christmas.
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_placeholder.h"

namespace hh::movies {

void addMerrySc5(kit::PackBuilder& movie, const content::Sources&) {
  placeholderScene(movie, "Merry_Sc5", Registration::centred, "scene5arrow",
                   {
      {"merrych_deer_sc5", 29, "snowman"},
      {"merrych_dog_sc5", 30, "snowman"},
      {"merrych_cat_sc5", 18, "snowman"},
      {"merrych_bunny_sc5", 17, "snowman"},
      {"merrych_squirrel_sc5", 28, "snowman"},
      {"merrych_rat_sc5", 41, "snowman"},
      {"merrych_fire_sc5", 84, "snowman"},
      {"merrych_lamp_sc5", 26, "snowman"},
      {"merrych_wreath_and_bell_sc5", 14, "snowman"},
      {"merrych_bell_sc5", 14, "snowman"},
      {"merrych_tree_sc5", 14, "snowman"},
      {"merrych_cake_sc5", 14, "snowman"},
      {"merrych_gifts_sc5", 14, "snowman"},
                   },
                   {});
}

}  // namespace hh::movies
