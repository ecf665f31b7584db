// Scene 2 of Merry Christmas.
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_placeholder.h"

namespace hh::movies {

void addMerrySc2(kit::PackBuilder& movie, const content::Sources&) {
  placeholderScene(movie, "Merry_Sc2", Registration::centred, "scene2arrow",
                   {
      {"merrych_house_sc2", 14, "snowman"},
      {"merrych_tree5_sc2", 14, "snowman"},
      {"merrych_yellowboy_sc2", 19, "snowman"},
      {"merrych_reindeer_sc2", 14, "snowman"},
      {"merrych_blueboy_sc2", 22, "snowman"},
      {"merrych_pinkgirl_sc2", 14, "snowman"},
      {"merrych_greenboy_sc2", 21, "snowman"},
      {"merrych_cloud1_sc2", 14, "snowman"},
      {"merrych_cloud2_sc2", 14, "snowman"},
      {"merrych_cloud3_sc2", 14, "snowman"},
                   },
                   {"screendot", "screendot1"});
}

}  // namespace hh::movies
