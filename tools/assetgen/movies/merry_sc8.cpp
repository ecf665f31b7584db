// Scene 8 of Merry Christmas.
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_placeholder.h"

namespace hh::movies {

void addMerrySc8(kit::PackBuilder& movie, const content::Sources&) {
  placeholderScene(movie, "Merry_Sc8", Registration::centred, "scene8arrow",
                   {
      {"merrych_squirrel_sc8", 14, "snowman"},
      {"merrych_deer_sc8", 14, "snowman"},
      {"merrych_dog_sc8", 27, "snowman"},
      {"merrych_rabbit_sc8", 23, "snowman"},
      {"merrych_rat_sc8", 23, "snowman"},
      {"merrych_cat_sc8", 14, "snowman"},
      {"merrych_boy_sc8", 20, "snowman"},
      {"merrych_girl_sc8", 48, "snowman"},
      {"merrych_santa_sc8", 213, "snowman"},
      {"merrych_tree1_sc8", 14, "snowman"},
      {"merrych_house1_sc8", 14, "snowman"},
      {"merrych_house2_sc8", 14, "snowman"},
      {"merrych_house3_sc8", 14, "snowman"},
      {"merrych_cloud1_sc8", 14, "snowman"},
      {"merrych_cloud2_sc8", 14, "snowman"},
      {"merrych_bird1_sc8", 24, "snowman"},
      {"merrych_bird2_sc8", 24, "snowman"},
                   },
                   {});
}

}  // namespace hh::movies
