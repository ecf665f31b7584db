// Scene 6 of Merry Christmas.
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_placeholder.h"

namespace hh::movies {

// Registers the scene through a single placeholderScene call, so everything particular to it sits
// in the argument table; the content sources go unused.
void addMerrySc6(kit::PackBuilder& movie, const content::Sources&) {
  // Each row's number is 12 more than the frame on which that hotspot's clip acts in the sc6
  // builders: 2 gives 14, the rabbit's 11 gives 23, the third reindeer's 15 gives 27. After the
  // dot, the sleigh rows repeat the names addSleigh gives its hotspots, so rename both together.
  placeholderScene(movie, "Merry_Sc6", Registration::standing, "scene6arrow",
                   {
      {"merrych_sleigh_sc6.merrych_reindeer1_sc6", 14, "snowman"},
      {"merrych_sleigh_sc6.merrych_reindeer2_sc6", 14, "snowman"},
      {"merrych_sleigh_sc6.merrych_reindeer3_sc6", 27, "snowman"},
      {"merrych_sleigh_sc6.merrych_reindeer4_sc6", 14, "snowman"},
      {"merrych_sleigh_sc6.merrych_sleigh_tappingSc6", 20, "snowman"},
      {"merrych_tree2_sc6", 14, "snowman"},
      {"merrych_house1_sc6", 14, "snowman"},
      {"merrych_house2_sc6", 14, "snowman"},
      {"merrych_house3_sc6", 14, "snowman"},
      {"merrych_snowman_sc6", 20, "snowman"},
      {"merrych_squirrel_sc6", 20, "snowman"},
      {"merrych_rabbit_sc6", 23, "snowman"},
      {"merrych_cloud1_sc6", 14, "snowman"},
      {"merrych_cloud2_sc6", 14, "snowman"},
      {"merrych_cloud3_sc6", 14, "snowman"},
                   },
                   {"dotsc6_start", "sc6dot_end"});
}

}  // namespace hh::movies
