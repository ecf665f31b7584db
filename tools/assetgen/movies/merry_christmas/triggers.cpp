/*
 * Holds the frames on which the movie's hotspots react, as a fixed table, and looks them up for
 * the code that builds the scenes. A row's key is a pair of hotspot name and sound name, so one
 * hotspot can own several lists of frames. Both lookups end in the same map: one hands back the
 * whole list, the other goes through it and takes the front entry. A pair with no row stops the
 * build with an error instead of yielding a default frame.
 */
#include "tools/assetgen/movies/merry_christmas/triggers.h"

#include <map>
#include <utility>

#include "tools/assetgen/kit/error.h"

namespace hh::movies {
namespace {

using Key = std::pair<std::string, std::string>;

// The player's trigger frames, kept here until the song's data file carries them.
const std::map<Key, std::vector<int>>& table() {
  // Built on the first call and then shared. The order of rows doesn't matter, as the map sorts by
  // key, but a key listed twice keeps just one of its lists, with no error. A list needs at least
  // one frame, because first() takes its front unchecked. Some need more: santaShow in scene 8
  // reads entries 0 and 1 of the plane's row, 61 and 201, and ends the flights 65 and 37 frames
  // later, at 126 and 238.
  static const std::map<Key, std::vector<int>> t = {
      {{"merrych_santa_sc1", ""}, {10}},
      {{"merrych_boy_sc1", ""}, {15, 27, 39, 50}},
      {{"merrych_girl_sc1", ""}, {16}},
      {{"merrych_dog_sc1", ""}, {14, 27}},
      {{"merrych_gifts_sc1", ""}, {10}},
      {{"merrych_doll_sc1", ""}, {4, 13, 23}},
      {{"merrych_curtain_sc1", ""}, {3, 46}},
      {{"merrych_tree_sc1", ""}, {10}},
      {{"merrych_bell_sc1", ""}, {2}},
      {{"merrych_house_sc2", ""}, {2}},
      {{"merrych_tree5_sc2", ""}, {2}},
      {{"merrych_yellowboy_sc2", ""}, {7}},
      {{"merrych_reindeer_sc2", ""}, {2}},
      {{"merrych_blueboy_sc2", ""}, {10}},
      {{"merrych_pinkgirl_sc2", ""}, {2}},
      {{"merrych_greenboy_sc2", ""}, {9}},
      {{"merrych_cloud1_sc2", ""}, {2}},
      {{"merrych_cloud2_sc2", ""}, {2}},
      {{"merrych_cloud3_sc2", ""}, {2}},
      {{"merrych_lady_sc3tap", ""}, {29}},
      {{"merrych_boy_sc3", ""}, {2}},
      {{"merrych_girl_sc3", ""}, {10, 26, 41}},
      {{"merrych_dog_sc3", ""}, {13, 25, 37, 50}},
      {{"merrych_deer_sc3", ""}, {2}},
      {{"merrych_socks_sc3", ""}, {2}},
      {{"merrych_gifts_sc3", ""}, {2}},
      {{"merrych_bell_sc3", ""}, {2}},
      {{"merrych_tree_sc3", ""}, {10}},
      {{"merrych_dog_sc4", ""}, {5}},
      {{"merrych_bird4_sc4", ""}, {12}},
      {{"merrych_rat_sc4", ""}, {16}},
      {{"merrych_deer_sc4", ""}, {10}},
      {{"merrych_santa_sc4", ""}, {17}},
      {{"merrych_cat_sc4", ""}, {30}},
      {{"merrych_squirrel_sc4", ""}, {2}},
      {{"merrych_bird2_sc4", ""}, {2}},
      {{"merrych_tree1_sc4", ""}, {2}},
      {{"merrych_cloud1_sc4", ""}, {2}},
      {{"merrych_cloud2_sc4", ""}, {2}},
      {{"merrych_deer_sc5", ""}, {17}},
      {{"merrych_dog_sc5", ""}, {18}},
      {{"merrych_cat_sc5", ""}, {6}},
      {{"merrych_bunny_sc5", ""}, {5}},
      {{"merrych_squirrel_sc5", ""}, {16}},
      {{"merrych_rat_sc5", ""}, {29}},
      {{"merrych_lamp_sc5", ""}, {2, 14}},
      {{"merrych_wreath_and_bell_sc5", ""}, {2}},
      {{"merrych_bell_sc5", ""}, {2}},
      {{"merrych_tree_sc5", ""}, {2}},
      {{"merrych_cake_sc5", ""}, {2}},
      {{"merrych_gifts_sc5", ""}, {2}},
      {{"merrych_reindeer1_sc6", ""}, {2}},
      {{"merrych_reindeer2_sc6", ""}, {2}},
      {{"merrych_reindeer3_sc6", ""}, {15}},
      {{"merrych_reindeer4_sc6", ""}, {2}},
      {{"merrych_sleigh_tappingSc6", ""}, {8}},
      {{"merrych_tree2_sc6", ""}, {2}},
      {{"merrych_house1_sc6", ""}, {2}},
      {{"merrych_house2_sc6", ""}, {2}},
      {{"merrych_house3_sc6", ""}, {2}},
      {{"merrych_snowman_sc6", ""}, {8}},
      {{"merrych_squirrel_sc6", ""}, {8}},
      {{"merrych_rabbit_sc6", ""}, {11}},
      {{"merrych_cloud1_sc6", ""}, {2}},
      {{"merrych_cloud2_sc6", ""}, {2}},
      {{"merrych_cloud3_sc6", ""}, {2}},
      {{"sc7santawavinghand", ""}, {2}},
      {{"merrych_bunny_sc7", ""}, {10, 48}},
      {{"sc7deerdance", ""}, {32}},
      {{"sc7yellowboydance", ""}, {2}},
      {{"sc7dolljump", ""}, {15}},
      {{"sc7girlwavinghand", ""}, {2}},
      {{"sc7tree1", ""}, {2}},
      {{"sc7tree2", ""}, {2}},
      {{"sc7tree4", ""}, {2}},
      {{"sc7house1", ""}, {2}},
      {{"sc7house2", ""}, {2}},
      {{"merrych_cloud1_sc7", ""}, {2}},
      {{"merrych_cloud2_sc7", ""}, {2}},
      {{"merrych_squirrel_sc8", ""}, {2}},
      {{"merrych_deer_sc8", ""}, {2}},
      {{"merrych_dog_sc8", ""}, {15}},
      {{"merrych_rabbit_sc8", ""}, {11}},
      {{"merrych_rat_sc8", ""}, {11}},
      {{"merrych_cat_sc8", ""}, {2}},
      {{"merrych_boy_sc8", ""}, {8}},
      {{"merrych_girl_sc8", ""}, {9, 23, 36}},
      {{"merrych_santa_sc8", ""}, {2}},
      {{"merrych_santa_sc8", "merrych_planesc8"}, {61, 201}},
      {{"merrych_tree1_sc8", ""}, {2}},
      {{"merrych_house1_sc8", ""}, {2}},
      {{"merrych_house2_sc8", ""}, {2}},
      {{"merrych_house3_sc8", ""}, {2}},
      {{"merrych_cloud1_sc8", ""}, {2}},
      {{"merrych_cloud2_sc8", ""}, {2}},
  };
  // The map is static, so this reference, and the lists at() hands out from it, stay valid until
  // the program shuts down.
  return t;
}

}  // namespace

// Returns the stored list itself, not a copy, so a caller may keep the reference as santaShow
// does.
const std::vector<int>& MerryTriggers::at(const std::string& hotspot,
                                          const std::string& sound) const {
  // Both halves of the key must match exactly, including upper and lower case. Using find() leaves
  // the const table untouched, where operator[] would need to insert an empty list for an unknown
  // key.
  auto it = table().find({hotspot, sound});
  if (it == table().end()) throw kit::Error("Merry Christmas: no trigger frames for " + hotspot);
  return it->second;
}

// Gives the frame listed first, not the smallest: {4, 13, 23} yields 4. An unknown pair throws
// inside at(), before front() is reached.
int MerryTriggers::first(const std::string& hotspot, const std::string& sound) const {
  return at(hotspot, sound).front();
}

}  // namespace hh::movies
