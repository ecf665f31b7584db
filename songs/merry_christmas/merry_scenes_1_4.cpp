// Scenes 1 to 4: the living room, the parade, the lady at the fireplace, the birds in the wood.
#include "playback/hotspot_actions.h"
#include "songs/merry_christmas/merry_rows.h"
#include "songs/merry_christmas/merry_scenes.h"

namespace hh {
namespace {

SceneDef scene1() {
  SceneDef def = merryScene(1);
  // Scene 1's sound fields are named thing + `sound` (their slots thing + `chan`).
  def.hotspots = {
      merryRow("merrych_santa_sc1", "santasound", "merry_sc3_bell", {10}),
      merryRow("merrych_boy_sc1", "boyclapsound", "merry_sc1_doll", {15, 27, 39, 50}),
      merryRow("merrych_girl_sc1", "girljumpsound", "merry_sc1_girl", {16}),
      merryRow("merrych_dog_sc1", "dogbarksound", "merry_sc1_dog", {14, 27}),
      merryRow("merrych_gifts_sc1", "giftsfallsound", "merry_sc1_gifts", {10}),
      merryRow("merrych_doll_sc1", "dollclapsound", "merry_sc1_doll", {4, 13, 23}),
      merryRow("merrych_curtain_sc1", "curtainsound", "merry_sc1_curtain", {3, 46}),
      merryRow("merrych_tree_sc1", "treesound", "merry_sc3_tree", {10}),
      merryRow("merrych_bell_sc1", "bellsound", "merry_sc3_bell", {2}),
  };
  return def;
}

SceneDef scene2() {
  SceneDef def = merryScene(2);
  def.hotspots = {
      merryRow("merrych_house_sc2", "merrych_housesc2", "merry_sc2_door", {2}),
      merryRow("merrych_tree5_sc2", "merrych_tree5sc2", "merry_sc2_tree", {2}),
      merryRow("merrych_yellowboy_sc2", "merrych_yellowboysc2", "merry_sc2_yellowboy", {7}),
      merryRow("merrych_reindeer_sc2", "merrych_reindeersc2", "merry_sc2_reindeer", {2}),
      merryRow("merrych_blueboy_sc2", "merrych_blueboysc2", "merry_sc2_blueboy", {10}),
      merryRow("merrych_pinkgirl_sc2", "merrych_pinkgirlsc2", "merry_sc2_girl", {2}),
      merryRow("merrych_greenboy_sc2", "merrych_greenboysc2", "merry_sc2_greenboy", {9}),
      merryRow("merrych_cloud1_sc2", "merrych_cloud1sc2", "merry_clouds", {2}),
      merryRow("merrych_cloud2_sc2", "merrych_cloud2sc2", "merry_clouds", {2}),
      merryRow("merrych_cloud3_sc2", "merrych_cloud3sc2", "merry_clouds", {2}),
  };
  def.markers = {"screendot", "screendot1"};
  showAtSetUp(def, {"merrych_yellowboy_sc2", "merrych_reindeer_sc2", "merrych_blueboy_sc2",
                    "merrych_pinkgirl_sc2", "merrych_greenboy_sc2", "merrych_tree5_sc2"});
  // The parade's tweens and flags are the player's: it hangs them on this scene's hooks.
  return def;
}

SceneDef scene3() {
  SceneDef def = merryScene(3);
  def.hotspots = {
      merryRow("merrych_lady_sc3tap", "merrych_ladysc3", "merry_sc3_lady", {29}),
      merryRow("merrych_boy_sc3", "merrych_boysc3", "merry_sc3_boy", {2}),
      merryRow("merrych_girl_sc3", "merrych_girlsc3", "merry_sc3_girl", {10, 26, 41}),
      merryRow("merrych_dog_sc3", "merrych_dogsc3", "merry_sc3_dog", {13, 25, 37, 50}),
      merryRow("merrych_deer_sc3", "merrych_deersc3", "merry_sc3_deer", {2}),
      merryRow("merrych_socks_sc3", "merrych_sockssc3", "merry_sc3_socks", {2}),
      merryRow("merrych_gifts_sc3", "merrych_giftssc3", "merry_sc3_gifts", {2}),
      merryRow("merrych_bell_sc3", "merrych_bellsc3", "merry_sc3_bell", {2}),
      merryRow("merrych_tree_sc3", "merrych_treesc3", "merry_sc3_tree", {10}),
  };
  // The lady performs once per showing: she rests on her last frame, her tap gone.
  HotspotRow& lady = def.hotspots[0];
  lady.show = true;
  lady.end = andThen(holdLastFrame(), detachOwnTap());
  lady.detachInWindow = false;
  return def;
}

SceneDef scene4() {
  SceneDef def = merryScene(4);
  def.hotspots = {
      merryRow("merrych_dog_sc4", "merrych_dogsc4", "merry_sc4_dog", {5}),
      merryRow("merrych_bird4_sc4", "merrych_birdbasketsc4", "merry_sc4_birdbasket", {12}),
      merryRow("merrych_rat_sc4", "merrych_ratsc4", "merry_sc8_rat", {16}),
      merryRow("merrych_deer_sc4", "merrych_deersc4", "merry_sc4_deer", {10}),
      merryRow("merrych_santa_sc4", "merrych_santasc4", "merry_sc4_santa", {17}),
      merryRow("merrych_cat_sc4", "merrych_catsc4", "merry_sc4_cat", {30}),
      merryRow("merrych_squirrel_sc4", "merrych_squirrelsc4", "merry_sc4_squirrel", {2}),
      merryRow("merrych_bird1_sc4", "merrych_bird1sc4", "merry_sc8_birds", {}),
      merryRow("merrych_bird2_sc4", "merrych_bird2sc4", "merry_sc8_birds", {2}),
      merryRow("merrych_tree1_sc4", "merrych_tree1sc4", "merry_sc2_tree", {2}),
      merryRow("merrych_cloud1_sc4", "merrych_cloud1sc4", "merry_clouds", {2}),
      merryRow("merrych_cloud2_sc4", "merrych_cloud2sc4", "merry_clouds", {2}),
  };
  // The singing bird loops all scene long; its song plays to its end, through the window.
  HotspotRow& bird = def.hotspots[7];
  bird.atSetUp = AtSetUp::play;
  bird.end = playOnFrom(1);
  bird.stopInWindow = false;
  // Its tap leaves the animation alone; the player's guard flag decides whether it sings, so
  // the player supplies the tap. Until then a tap does nothing.
  bird.tap = [](Scene&, Hotspot&) {};
  return def;
}

}  // namespace

std::vector<SceneDef> merryScenes1to4() {
  return {scene1(), scene2(), scene3(), scene4()};
}

std::vector<SceneDef> merryScenes() {
  std::vector<SceneDef> all = merryScenes1to4();
  for (SceneDef& def : merryScenes5to8()) all.push_back(std::move(def));
  return all;
}

}  // namespace hh
