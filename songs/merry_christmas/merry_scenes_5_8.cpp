// Scenes 5 to 8: the fireside, the sleigh over the village, the train, the last greeting.
#include "playback/hotspot_actions.h"
#include "songs/merry_christmas/merry_rows.h"
#include "songs/merry_christmas/merry_scenes.h"

namespace hh {
namespace {

// A hotspot carried by a moving parent (the sleigh, the train): its path from the scene clip.
std::string in(const std::string& parent, const std::string& child) {
  return parent + "." + child;
}

const std::string kSleigh = "merrych_sleigh_sc6";
const std::string kTrain = "merrych_train_sc7";

SceneDef scene5() {
  SceneDef def = merryScene(5);
  def.hotspots = {
      merryRow("merrych_deer_sc5", "merrych_deersc5", "merry_sc5_deer", {17}),
      merryRow("merrych_dog_sc5", "merrych_dogsc5", "merry_sc5_dog", {18}),
      merryRow("merrych_cat_sc5", "merrych_catsc5", "merry_sc5_cat", {6}),
      merryRow("merrych_bunny_sc5", "merrych_bunnysc5", "merry_sc5_rabbit", {5}),
      merryRow("merrych_squirrel_sc5", "merrych_squirrelsc5", "merry_sc5_squirrel", {16}),
      merryRow("merrych_rat_sc5", "merrych_ratsc5", "merry_sc5_rat", {29}),
      merryRow("merrych_fire_sc5", "merrych_firesc5", "merry_sc5_fire", {}),
      merryRow("merrych_lamp_sc5", "merrych_lampsc5", "merry_sc5_lamp", {2, 14}),
      merryRow("merrych_wreath_and_bell_sc5", "merrych_wreath_and_bellsc5", "merry_sc3_bell", {2}),
      merryRow("merrych_bell_sc5", "merrych_bellsc5", "merry_sc3_bell", {2}),
      merryRow("merrych_tree_sc5", "merrych_treesc5", "merry_sc5_chtree", {2}),
      merryRow("merrych_cake_sc5", "merrych_cakesc5", "merry_sc7_doll", {2}),
      merryRow("merrych_gifts_sc5", "merrych_giftssc5", "merry_sc5_gifts", {2}),
  };
  showAtSetUp(def,
              {"merrych_deer_sc5", "merrych_dog_sc5", "merrych_cat_sc5", "merrych_bunny_sc5",
               "merrych_squirrel_sc5", "merrych_rat_sc5", "merrych_tree_sc5", "merrych_fire_sc5"});
  // The fire burns from the start and loops on its burning stretch.
  HotspotRow& fire = def.hotspots[6];
  fire.setUp = playOnFrom(61);
  fire.end = playOnFrom(61);
  fire.frameRule = fireFrameRule();
  // The lamp rests dark on frame 1 and lit on frame 8.
  HotspotRow& lamp = def.hotspots[7];
  lamp.end = lampEnd();
  lamp.frameRule = lampFrameRule();
  // The switches need the player's flags: it hangs fireSwitch and lampSwitch
  // (merry_switches.h) on these taps and resets the flags at set-up. Until then a tap does
  // nothing.
  fire.tap = [](Scene&, Hotspot&) {};
  lamp.tap = [](Scene&, Hotspot&) {};
  return def;
}

SceneDef scene6() {
  SceneDef def = merryScene(6);
  def.hotspots = {
      merryRow(in(kSleigh, "merrych_reindeer1_sc6"), "merrych_reindeer1sc6", "merry_sc6_reindeer1",
               {2}),
      merryRow(in(kSleigh, "merrych_reindeer2_sc6"), "merrych_reindeer2sc6", "merry_sc6_reindeer2",
               {2}),
      merryRow(in(kSleigh, "merrych_reindeer3_sc6"), "merrych_reindeer3sc6", "merry_sc6_reindeer3",
               {15}),
      merryRow(in(kSleigh, "merrych_reindeer4_sc6"), "merrych_reindeer4sc6", "merry_sc6_reindeer4",
               {2}),
      merryRow(in(kSleigh, "merrych_sleigh_tappingSc6"), "merrych_sleightappingSc6",
               "merry_sc6_santa", {8}),
      merryRow("merrych_tree2_sc6", "merrych_tree2sc6", "merry_sc2_tree", {2}),
      merryRow("merrych_house1_sc6", "merrych_house1sc6", "merry_house", {2}),
      merryRow("merrych_house2_sc6", "merrych_house2sc6", "merry_house", {2}),
      merryRow("merrych_house3_sc6", "merrych_house3sc6", "merry_house", {2}),
      merryRow("merrych_snowman_sc6", "merrych_snowmansc6", "merry_sc6_snowman", {8}),
      merryRow("merrych_squirrel_sc6", "merrych_squirrelsc6", "merry_sc6_squirrel", {8}),
      merryRow("merrych_rabbit_sc6", "merrych_rabbitsc6", "merry_sc8_rabbit", {11}),
      merryRow("merrych_cloud1_sc6", "merrych_cloud1sc6", "merry_clouds", {2}),
      merryRow("merrych_cloud2_sc6", "merrych_cloud2sc6", "merry_clouds", {2}),
      merryRow("merrych_cloud3_sc6", "merrych_cloud3sc6", "merry_clouds", {2}),
  };
  // Every hotspot is shown but the third house. The sleigh's markers stay as drawn.
  for (HotspotRow& row : def.hotspots) row.show = row.name != "merrych_house3_sc6";
  // The sleigh mover is the player's (its hooks on this scene).
  return def;
}

SceneDef scene7() {
  SceneDef def = merryScene(7);
  def.hotspots = {
      merryRow(in(kTrain, "sc7santawavinghand"), "merrych_santawavinghandsc7", "merry_sc7_santa",
               {2}),
      merryRow("merrych_bunny_sc7", "merrych_bunnysc7", "merry_sc7_rabbit", {10, 48}),
      merryRow(in(kTrain, "sc7deerdance"), "merrych_deerdancesc7", "merry_sc7_reindeer", {32}),
      merryRow(in(kTrain, "sc7yellowboydance"), "merrych_boysc7", "merry_sc7_boy", {2}),
      merryRow(in(kTrain, "sc7dolljump"), "merrych_dolljumpsc7", "merry_sc7_doll", {15}),
      merryRow("sc7girlwavinghand", "merrych_girlwavinghandsc7", "merry_sc7_girl", {2}),
      merryRow("sc7tree1", "merrych_tree1sc7", "merry_sc2_tree", {2}),
      merryRow("sc7tree2", "merrych_tree2sc7", "merry_sc2_tree", {2}),
      merryRow("sc7tree4", "merrych_tree4sc7", "merry_sc2_tree", {2}),
      merryRow("sc7house1", "merrych_house1sc7", "merry_house", {2}),
      merryRow("sc7house2", "merrych_house2sc7", "merry_house", {2}),
      merryRow("merrych_cloud1_sc7", "merrych_cloud1sc7", "merry_clouds", {2}),
      merryRow("merrych_cloud2_sc7", "merrych_cloud2sc7", "merry_clouds", {2}),
      merryRow(in(kTrain, "enginetap"), "merrych_trainsc7", "merry_sc7_train", {}),
  };
  def.markers = {"merrych_line_sc7"};
  // The engine is no animation of its own; its tap comes when the train stands at the line,
  // and stays through the window, which only silences the slot.
  HotspotRow& engine = def.hotspots.back();
  engine.atSetUp = AtSetUp::leave;
  engine.end = keepPlaying();
  engine.attachAtSetUp = false;
  engine.detachInWindow = false;
  // The train's tweens and its guarded sound are the player's: it supplies the engine's tap
  // and the scene's hooks. Until then a tap does nothing.
  engine.tapTarget = engine.name;
  engine.tap = [](Scene&, Hotspot&) {};
  return def;
}

SceneDef scene8() {
  SceneDef def = merryScene(8);
  def.hotspots = {
      merryRow("merrych_squirrel_sc8", "merrych_squirrelsc8", "merry_sc8_squirrel", {2}),
      merryRow("merrych_deer_sc8", "merrych_deersc8", "merry_sc8_deer", {2}),
      merryRow("merrych_dog_sc8", "merrych_dogsc8", "merry_sc8_dog", {15}),
      merryRow("merrych_rabbit_sc8", "merrych_rabbitsc8", "merry_sc8_rabbit", {11}),
      merryRow("merrych_rat_sc8", "merrych_ratsc8", "merry_sc8_rat", {11}),
      merryRow("merrych_cat_sc8", "merrych_catsc8", "merry_sc8_cat", {2}),
      merryRow("merrych_boy_sc8", "merrych_boysc8", "merry_sc8_boy", {8}),
      merryRow("merrych_girl_sc8", "merrych_girlsc8", "merry_sc1_doll", {9, 23, 36}),
      merryRow("merrych_santa_sc8", "merrych_santasc8", "merry_sc7_santa", {2}),
      // The same Santa's aeroplane, in a slot of its own: no tap of its own, and his last
      // frame is met by the row above first.
      merryRow("merrych_santa_sc8", "merrych_planesc8", "merry_sc8_plane", {61, 201}),
      merryRow("merrych_tree1_sc8", "merrych_tree1sc8", "merry_sc2_tree", {2}),
      merryRow("merrych_house1_sc8", "merrych_house1sc8", "merry_house", {2}),
      merryRow("merrych_house2_sc8", "merrych_house2sc8", "merry_house", {2}),
      merryRow("merrych_house3_sc8", "merrych_house3sc8", "merry_house", {2}),
      merryRow("merrych_cloud1_sc8", "merrych_cloud1sc8", "merry_clouds", {2}),
      merryRow("merrych_cloud2_sc8", "merrych_cloud2sc8", "merry_clouds", {2}),
      merryRow("merrych_bird1_sc8", "merrych_bird1sc8", "merry_sc8_birds", {}),
      merryRow("merrych_bird2_sc8", "merrych_bird2sc8", "merry_sc8_birds", {}),
  };
  HotspotRow& plane = def.hotspots[9];
  plane.end = keepPlaying();
  plane.attachAtSetUp = false;
  showAtSetUp(def, {"merrych_squirrel_sc8", "merrych_deer_sc8", "merrych_dog_sc8",
                    "merrych_rabbit_sc8", "merrych_rat_sc8", "merrych_cat_sc8", "merrych_boy_sc8",
                    "merrych_girl_sc8", "merrych_santa_sc8", "merrych_tree1_sc8"});
  // The birds animate as authored and keep their taps to the end of the song.
  for (std::size_t i = def.hotspots.size() - 2; i < def.hotspots.size(); ++i) {
    HotspotRow& bird = def.hotspots[i];
    bird.atSetUp = AtSetUp::leave;
    bird.end = keepPlaying();
    bird.detachInWindow = false;
    // Each bird's guard flag is the player's, so the player supplies its tap.
    bird.tap = [](Scene&, Hotspot&) {};
  }
  return def;
}

}  // namespace

std::vector<SceneDef> merryScenes5to8() {
  return {scene5(), scene6(), scene7(), scene8()};
}

}  // namespace hh
