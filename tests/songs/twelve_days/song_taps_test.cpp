// A child tapping: every hotspot of every day's first showing sounds at its trigger frames or
// at the tap; taps on a recap do nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tests/songs/twelve_days/twelve_days_rig.h"

namespace hh::test {
namespace {

struct DayTaps {
  int day;
  std::vector<std::string> taps;      // scene paths; "*" taps every overlay character
  std::map<std::string, int> sounds;  // asset: how often it sounds within 2.5 s of the taps
};

// The hotspots of each day tapped together once; each sounds once per trigger frame of one
// pass of its animation, or once at the tap. The fountain, the rings and the two idle-loop swans
// have scenarios of their own.
const std::vector<DayTaps>& dayTaps() {
  static const std::vector<DayTaps> cases = {
      {1,
       {"Partridge", "PearLeaves", "Pears"},
       {{"Day1_partridge_hello", 1}, {"Day1_pear_tap", 1}}},
      {2, {"doc_sun", "loveBirds"}, {{"Day2_suntap", 1}, {"Day2_heart_poof", 1}}},
      {3,
       {"leftHen", "middleHen", "rightHen", "scene3Hay"},
       {{"Day3_left_chicken_clapping", 1},
        {"Day3_center_chicken", 1},
        {"Day3_right_chicken_rooster", 1},
        {"Day3_hay_on_the_door", 1}}},
      {4,
       {"scene4Hen1", "scene4Hen2", "scene4Hen3", "scene4Hen4"},
       {{"Day4_bird1_hello", 1},
        {"Day4_bird3_with_cellphone", 1},  // the second bird rings
        {"Day4_bird2_showing_cell", 1},    // the third shows its message
        {"Day4_bird4_megaphone", 1}}},
      {5, {"leftBear", "rightBear"}, {{"Teddy_teddy_tap", 1}, {"Teddy_jump", 1}}},
      {6,
       {"geeseWithDrink", "geeseBook1", "geeseBook2", "geeseResting", "geeseIceCream", "geeseFan"},
       {{"Day6_geese_with_drink", 1},
        {"Day6_geese_book_hmm", 1},
        {"Day6_geese_green_hat", 1},
        {"Day6_geese_hiding", 1}}},
      {7,
       {"TDOC_SwanOnWater_Sc7", "TDOC_SwanOnTube_Sc7", "TDOC_SwanOxygenPipe_Sc7", "scene6Swan7",
        "scene7Swan3", "TDOC_BallShortsHat_Sc7"},
       {{"Day7_swans_tube_flapping", 3},
        {"Day7_swan_bubbles", 1},
        {"Day7_swan_jump_splash", 1},
        {"Day7_ball_tap", 1}}},
      {8,
       {"TDOC_girlsgroup_Sc8.TDOC_girlglassmilkleft_Sc8",
        "TDOC_girlsgroup_Sc8.TDOC_girlglassmilkright_Sc8",
        "TDOC_girlsgroup_Sc8.TDOC_girlbucketmilkleft_Sc8",
        "TDOC_girlsgroup_Sc8.TDOC_girlbucketmilkright_Sc8",
        "TDOC_girlsgroup_Sc8.TDOC_girlwavingleft_Sc8",
        "TDOC_girlsgroup_Sc8.TDOC_girlwavingright_Sc8", "TDOC_girlsgroup_Sc8.TDOC_girlthumbsup_Sc8",
        "TDOC_girlsgroup_Sc8.TDOC_girlbucketonhead_Sc8", "TDOC_cowright_Sc8"},
       {{"Day8_maid_bucket_fall", 3},
        {"Day8_maid_hello", 2},
        {"Day8_maid_thumb", 1},
        {"Day8_cow_mooing", 1}}},
      {9, {"girlsTap"}, {{"Day9_girls_weee", 1}}},
      {10, {"mensTap"}, {{"Day10_jumo", 1}}},
      {11, {"*"}, {{"Monkey_trumphet", 5}, {"Monkey_bagpiper", 2}, {"Monkey_flute_righttop", 4}}},
      {12,
       {"santa1", "santa2", "santa3", "santa4", "santa5", "santa6", "santa7", "santa8", "santa9",
        "santa10", "santa11", "santa12"},
       // santa4 and santa11 drum in silence
       {{"Hand_drum", 12}, {"Right_first_top_drum", 4}, {"Single_stick_pa", 4}}},
  };
  return cases;
}

TEST(TwelveDaysTaps, EveryHotspotOfEveryDaySoundsAtItsTriggerFramesOrAtTheTap) {
  TwelveDaysRig rig;
  rig.startSong();
  for (const DayTaps& d : dayTaps()) {
    SCOPED_TRACE("day " + std::to_string(d.day));
    ASSERT_TRUE(rig.toFirstShowing(d.day));
    rig.shell().run(0.5);
    const int from = static_cast<int>(rig.trace().events.size());
    for (const std::string& path : d.taps) {
      if (path == "*") {
        for (const DisplayPtr& c : rig.player()->characterArray())
          EXPECT_TRUE(rig.tapCharacter(c)) << c->name;
      } else {
        EXPECT_TRUE(rig.tapHotspot(path)) << path << " cannot be tapped";
      }
    }
    rig.shell().run(2.5);
    ASSERT_EQ(rig.scene()->number, d.day) << "the showing ended before its sounds came";
    std::map<std::string, int> heard;
    for (const Json& s : rig.trace().all("sound", {}, from)) heard[s["asset"]]++;
    EXPECT_EQ(heard, d.sounds);
  }
}

// Every hotspot clip and overlay character of a recap, tapped: nothing starts and nothing
// sounds.
TEST(TwelveDaysTaps, TapsOnARecapDoNothing) {
  TwelveDaysRig rig;
  rig.startSong();
  std::set<int> seen;
  while (seen.size() < 11) {
    ASSERT_TRUE(rig.runUntil(
        [&] {
          Scene* s = rig.scene();
          return s && s->recap() && !seen.contains(s->number);
        },
        300));
    Scene* s = rig.scene();
    const int n = s->number;
    SCOPED_TRACE("recap of scene " + std::to_string(n));
    seen.insert(n);
    const int from = static_cast<int>(rig.trace().events.size());
    std::map<std::string, std::pair<int, bool>> before;
    for (const SceneData& data : twelveDaysFile().scenes) {
      if (data.number != n) continue;
      for (const HotspotData& h : data.hotspots) {
        ClipPtr c = s->childAs<Clip>(h.path);
        ASSERT_NE(c, nullptr) << h.path;
        before[h.path] = {c->currentFrame(), c->isPlaying()};
        rig.tapHotspot(h.path);
      }
    }
    for (const DisplayPtr& c : rig.player()->characterArray()) rig.tapCharacter(c);
    rig.shell().run(1.0 / 24);
    for (const auto& [path, was] : before) {
      if (was.second) continue;  // a playing one plays on as the recap set it
      ClipPtr c = s->childAs<Clip>(path);
      EXPECT_FALSE(c->isPlaying()) << path;
      EXPECT_EQ(c->currentFrame(), was.first) << path;
    }
    for (const DisplayPtr& d : rig.player()->characterArray()) {
      auto c = std::dynamic_pointer_cast<Clip>(d);
      if (n != 10) {
        EXPECT_FALSE(c->isPlaying()) << "the characters stand still";
      }
    }
    rig.shell().run(0.5);
    EXPECT_TRUE(rig.trace().all("sound", {}, from).empty());
  }
}

}  // namespace
}  // namespace hh::test
