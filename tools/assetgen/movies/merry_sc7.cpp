// Scene 7 of Merry Christmas.
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_placeholder.h"

namespace hh::movies {

void addMerrySc7(kit::PackBuilder& movie, const content::Sources&) {
  placeholderScene(movie, "Merry_Sc7", Registration::standing, "scene7arrow",
                   {
      {"merrych_train_sc7.sc7wheels1", 24, "snowman"},
      {"merrych_train_sc7.sc7wheels2", 24, "snowman"},
      {"merrych_train_sc7.sc7wheels3", 24, "snowman"},
      {"merrych_train_sc7.sc7wheels4", 24, "snowman"},
      {"merrych_train_sc7.sc7wheels5", 24, "snowman"},
      {"merrych_train_sc7.sc7wheels6", 24, "snowman"},
      {"merrych_train_sc7.sc7wheels7", 24, "snowman"},
      {"merrych_train_sc7.sc7wheels8", 24, "snowman"},
      {"merrych_train_sc7.sc7santawavinghand", 14, "snowman"},
      {"merrych_bunny_sc7", 60, "snowman"},
      {"merrych_train_sc7.sc7deerdance", 44, "snowman"},
      {"merrych_train_sc7.sc7yellowboydance", 14, "snowman"},
      {"merrych_train_sc7.sc7dolljump", 27, "snowman"},
      {"sc7girlwavinghand", 14, "snowman"},
      {"sc7tree1", 14, "snowman"},
      {"sc7tree2", 14, "snowman"},
      {"sc7tree4", 14, "snowman"},
      {"sc7house1", 14, "snowman"},
      {"sc7house2", 14, "snowman"},
      {"merrych_cloud1_sc7", 14, "snowman"},
      {"merrych_cloud2_sc7", 14, "snowman"},
      {"merrych_train_sc7.enginetap", 1, "snowman"},
                   },
                   {"merrych_dotstart_sc7", "merrych_line_sc7", "merrych_dotend_sc7"});
}

}  // namespace hh::movies
