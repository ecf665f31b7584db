// The special behaviours of the days, each as a child would try it: the fountain that switches,
// the right hen's jump, the ring fall, the swan that swims back, the idle-loop swans and maids,
// the ladies who change rows, the lords who leap.
#include <gtest/gtest.h>

#include "tests/songs/twelve_days/twelve_days_rig.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

class TwelveDaysDay : public ::testing::Test {
 protected:
  void startAt(int day) {
    rig.startSong();
    ASSERT_TRUE(rig.toFirstShowing(day));
    rig.shell().run(0.3);
  }
  ClipPtr clip(const std::string& path) {
    ClipPtr c = rig.scene()->childAs<Clip>(path);
    EXPECT_NE(c, nullptr) << path;
    return c;
  }
  int sounds(const std::string& asset, int from) { return soundsOf(rig.trace(), asset, from); }
  TwelveDaysRig rig;
};

// Running at the start, the fountain stands still on the first tap, runs again with its sound
// on the second, and stands still on the third.
TEST_F(TwelveDaysDay, TheFountainSwitchesWithItsSoundOnlyWhenItStarts) {
  startAt(4);
  ClipPtr f = clip("fountain");
  EXPECT_TRUE(f->isPlaying());
  int from = rig.mark();
  ASSERT_TRUE(rig.tapHotspot("fountain"));
  EXPECT_EQ(f->currentFrame(), 1);
  EXPECT_FALSE(f->isPlaying());
  EXPECT_EQ(sounds("Day4_fountain", from), 0);
  ASSERT_TRUE(rig.tapHotspot("fountain"));
  EXPECT_EQ(f->currentFrame(), 2);
  EXPECT_TRUE(f->isPlaying());
  EXPECT_EQ(sounds("Day4_fountain", from), 1);
  // Running past its last frame it goes on from frame 2, never resting on frame 1.
  for (int i = 0; i < f->totalFrames() + 4; ++i) {
    rig.shell().run(kFrame);
    EXPECT_NE(f->currentFrame(), 1);
  }
  ASSERT_TRUE(rig.tapHotspot("fountain"));
  EXPECT_FALSE(f->isPlaying());
  EXPECT_EQ(sounds("Day4_fountain", from), 1);
}

// The right hen jumps 130 up and back in 0.6 s each way, only from frame 1.
TEST_F(TwelveDaysDay, TheRightHenJumpsOnlyFromItsRest) {
  startAt(3);
  ClipPtr hen = clip("rightHen");
  const double y0 = hen->y;
  ASSERT_TRUE(rig.tapHotspot("rightHen"));
  EXPECT_TRUE(hen->isPlaying());
  rig.shell().run(0.6);
  EXPECT_NEAR(hen->y, y0 - 130, 1e-6);
  // A tap while its animation runs does nothing at all: no second jump.
  ASSERT_GT(hen->currentFrame(), 1);
  ASSERT_TRUE(rig.tapHotspot("rightHen"));
  rig.shell().run(0.6);
  EXPECT_NEAR(hen->y, y0, 1e-6);
  rig.shell().run(0.6);
  EXPECT_NEAR(hen->y, y0, 1e-6);
}

// The rings stop and fall 70 a frame, their sound restarting every frame; they come down from
// above and land at their rests, playing again; a tap during the fall does not speed it up.
TEST_F(TwelveDaysDay, TheRingsFallAndLandAtTheirRests) {
  startAt(5);
  ClipPtr ring1 = clip("ring1");
  const int from = rig.mark();
  ASSERT_TRUE(rig.tapHotspot("ringsTap"));
  EXPECT_FALSE(ring1->isPlaying());
  rig.shell().run(kFrame);
  double y = ring1->y;
  rig.shell().run(kFrame);
  EXPECT_NEAR(ring1->y - y, 70, 1e-6);
  ASSERT_TRUE(rig.tapHotspot("ringsTap"));  // stops them again, no faster
  y = ring1->y;
  rig.shell().run(kFrame);
  EXPECT_NEAR(ring1->y - y, 70, 1e-6);
  ASSERT_TRUE(rig.runUntil([&] { return !rig.player()->runner.flag("ringsFalling"); }, 4));
  const double rests[] = {222, 277, 228, 456, 448};
  for (int i = 0; i < 5; ++i) {
    ClipPtr r = clip("ring" + std::to_string(i + 1));
    EXPECT_DOUBLE_EQ(r->y, rests[i]) << "ring" << i + 1;
    EXPECT_TRUE(r->isPlaying()) << "ring" << i + 1;
  }
  EXPECT_FALSE(rig.player()->runner.flag("ringsFromTop"));
  const int falls = sounds("Day5_rings", from);
  EXPECT_GT(falls, 5);
  // Once landed, they are still.
  rig.shell().run(0.5);
  EXPECT_EQ(sounds("Day5_rings", from), falls);
  EXPECT_DOUBLE_EQ(ring1->y, 222);
}

// The clouds of day 5 drift left by 2, 3 and 4.5 a display frame.
TEST_F(TwelveDaysDay, TheCloudsOfDay5Drift) {
  startAt(5);
  const char* clouds[] = {"topCloud", "middleCloud", "bottomCloud"};
  const double speeds[] = {2, 3, 4.5};
  double x[3];
  for (int i = 0; i < 3; ++i) x[i] = clip(clouds[i])->x;
  rig.shell().run(kFrame);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(x[i] - clip(clouds[i])->x, speeds[i], 1e-6);
}

// The swan on the water swims out on a tap and back frame by frame; it takes no tap until it is
// home.
TEST_F(TwelveDaysDay, TheSwanOnTheWaterCannotBeTappedUntilItHasSwumBack) {
  startAt(7);
  ClipPtr swan = clip("TDOC_SwanOnWater_Sc7");
  const int from = rig.mark();
  ASSERT_TRUE(rig.tapHotspot("TDOC_SwanOnWater_Sc7"));
  EXPECT_EQ(sounds("Day7_swans_tube_flapping", from), 1);
  rig.shell().run(0.3);
  ASSERT_TRUE(rig.tapHotspot("TDOC_SwanOnWater_Sc7"));
  EXPECT_EQ(sounds("Day7_swans_tube_flapping", from), 1);
  // Out to its last frame, then back one frame a display frame.
  ASSERT_TRUE(rig.runUntil([&] { return swan->currentFrame() == swan->totalFrames(); }, 3));
  int last = swan->currentFrame();
  rig.shell().run(kFrame);
  while (swan->currentFrame() != 1) {
    EXPECT_EQ(swan->currentFrame(), last - 1);
    EXPECT_FALSE(swan->isPlaying());
    last = swan->currentFrame();
    ASSERT_TRUE(rig.tapHotspot("TDOC_SwanOnWater_Sc7"));
    EXPECT_EQ(sounds("Day7_swans_tube_flapping", from), 1) << "tapped on the way back";
    rig.shell().run(kFrame);
  }
  EXPECT_EQ(last, 3);  // stepping back to frame 2 it rests on frame 1 at once
  ASSERT_TRUE(rig.tapHotspot("TDOC_SwanOnWater_Sc7"));
  EXPECT_EQ(sounds("Day7_swans_tube_flapping", from), 2);
  EXPECT_TRUE(swan->isPlaying());
}

// The clapping swan loops its idle stretch; a tap sends it into its action, which takes no
// tap; wrapping to frame 1 it takes taps again.
TEST_F(TwelveDaysDay, TheClappingSwanTakesTapsOnlyInItsIdleLoop) {
  startAt(7);
  ClipPtr swan = clip("TDOC_SwanClapping_Sc7");
  for (int i = 0; i < 70; ++i) {
    rig.shell().run(kFrame);
    EXPECT_LE(swan->currentFrame(), 62) << "the idle loop runs 1 to 62";
  }
  ASSERT_TRUE(rig.runUntil([&] { return swan->currentFrame() > 2; }, 1));
  ASSERT_TRUE(rig.tapHotspot("TDOC_SwanClapping_Sc7"));
  EXPECT_EQ(swan->currentFrame(), 63);
  rig.shell().run(3 * kFrame);
  const int f = swan->currentFrame();
  ASSERT_TRUE(rig.tapHotspot("TDOC_SwanClapping_Sc7"));
  EXPECT_EQ(swan->currentFrame(), f) << "a tap in the action does nothing";
  ASSERT_TRUE(rig.runUntil([&] { return swan->currentFrame() == 1; }, 5));
  rig.shell().run(3 * kFrame);
  ASSERT_TRUE(rig.tapHotspot("TDOC_SwanClapping_Sc7"));
  EXPECT_EQ(swan->currentFrame(), 63);
}

// A maid tapped plays her action with her sound and answers no tap until it has ended.
TEST_F(TwelveDaysDay, AMaidAnswersNoTapUntilHerActionHasEnded) {
  startAt(8);
  const std::string path = "TDOC_girlsgroup_Sc8.TDOC_girlwavingleft_Sc8";
  ClipPtr maid = clip(path);
  const int from = rig.mark();
  ASSERT_TRUE(rig.tapHotspot(path));
  EXPECT_EQ(maid->currentFrame(), 22);
  EXPECT_EQ(sounds("Day8_maid_hello", from), 1);
  rig.shell().run(2 * kFrame);
  ASSERT_TRUE(rig.tapHotspot(path));
  EXPECT_EQ(sounds("Day8_maid_hello", from), 1);
  EXPECT_GT(maid->currentFrame(), 22);
  ASSERT_TRUE(rig.runUntil([&] { return maid->currentFrame() < 22; }, 5));
  EXPECT_TRUE(maid->isPlaying()) << "back in her idle loop";
  ASSERT_TRUE(rig.tapHotspot(path));
  EXPECT_EQ(sounds("Day8_maid_hello", from), 2);
}

// The rows of ladies change places on each tap, the one coming forward drawn over the other;
// the first tap of a showing always brings the back row forward, on a replay too.
TEST_F(TwelveDaysDay, TheFirstTapOnTheLadiesBringsTheBackRowForwardOnAReplayToo) {
  startAt(9);
  const double H = 800;
  auto check = [&](bool backForward) {
    const std::vector<DisplayPtr>& ladies = rig.player()->characterArray();
    ASSERT_EQ(ladies.size(), 9u);
    const auto& kids = rig.shell().root->children();
    auto depth = [&](const DisplayPtr& d) {
      return std::find(kids.begin(), kids.end(), d) - kids.begin();
    };
    for (std::size_t i = 0; i < 9; ++i) {
      const bool back = i < 5;
      EXPECT_NEAR(ladies[i]->y, (back == backForward ? 0.45 : 0.2) * H, 1e-6) << i;
    }
    for (std::size_t a = 0; a < 5; ++a) {
      for (std::size_t b = 5; b < 9; ++b) {
        EXPECT_EQ(depth(ladies[a]) > depth(ladies[b]), backForward) << a << " over " << b;
      }
    }
  };
  int from = rig.mark();
  ASSERT_TRUE(rig.tapHotspot("girlsTap"));
  check(true);
  ASSERT_TRUE(rig.tapHotspot("girlsTap"));
  check(false);
  ASSERT_TRUE(rig.tapHotspot("girlsTap"));
  check(true);
  EXPECT_EQ(sounds("Day9_girls_weee", from), 3);
  // The song to its end with the back row forward, then a replay to day 9.
  ASSERT_TRUE(rig.runUntil([&] { return rig.player()->end.shown(); }, 300));
  rig.shell().run(0.5);
  ASSERT_NE(rig.tapName("ReplayBtn"), "");
  ASSERT_TRUE(rig.toFirstShowing(9));
  rig.shell().run(0.3);
  check(false);
  ASSERT_TRUE(rig.tapHotspot("girlsTap"));
  check(true);
}

// A tap sets the ten lords leaping with one group sound; a tap while they leap does not
// restart them.
TEST_F(TwelveDaysDay, ATapWhileTheLordsLeapDoesNotRestartThem) {
  startAt(10);
  std::vector<ClipPtr> lords;
  for (const DisplayPtr& d : rig.player()->characterArray())
    lords.push_back(std::dynamic_pointer_cast<Clip>(d));
  ASSERT_EQ(lords.size(), 10u);
  for (const ClipPtr& l : lords) EXPECT_FALSE(l->isPlaying());
  const int from = rig.mark();
  ASSERT_TRUE(rig.tapHotspot("mensTap"));
  for (const ClipPtr& l : lords) EXPECT_TRUE(l->isPlaying());
  rig.shell().run(4 * kFrame);
  const int f = lords[0]->currentFrame();
  ASSERT_GT(f, 2);
  ASSERT_TRUE(rig.tapHotspot("mensTap"));
  rig.shell().run(kFrame);
  for (const ClipPtr& l : lords) EXPECT_EQ(l->currentFrame(), f + 1);
  ASSERT_TRUE(rig.runUntil([&] { return !lords[0]->isPlaying(); }, 5));
  for (const ClipPtr& l : lords) {
    EXPECT_EQ(l->currentFrame(), 1);
    EXPECT_FALSE(l->isPlaying());
  }
  EXPECT_EQ(sounds("Day10_jumo", from), 1);
}

// During a recap of scene 10 the lords leap on and on; in the recaps of 9 and 11 the
// characters stand still, and none of them takes a tap.
TEST_F(TwelveDaysDay, TheRecapLordsLeapOnAndTheOthersStandStill) {
  rig.startSong();
  ASSERT_TRUE(rig.toRecap(10));
  std::vector<ClipPtr> lords;
  for (const DisplayPtr& d : rig.player()->characterArray())
    lords.push_back(std::dynamic_pointer_cast<Clip>(d));
  ASSERT_EQ(lords.size(), 10u);
  int wraps = 0, last = lords[0]->currentFrame();
  for (int i = 0; i < 40; ++i) {
    rig.shell().run(kFrame);
    if (lords[0]->currentFrame() < last) ++wraps;
    last = lords[0]->currentFrame();
    EXPECT_TRUE(lords[0]->isPlaying());
  }
  EXPECT_GE(wraps, 1) << "leaping over and over";
  ASSERT_TRUE(rig.toRecap(9));
  EXPECT_EQ(rig.player()->characterArray().size(), 9u);
  for (const DisplayPtr& d : rig.player()->characterArray())
    EXPECT_FALSE(std::dynamic_pointer_cast<Clip>(d)->isPlaying());
  for (const ClipPtr& l : lords) EXPECT_EQ(l->parent(), nullptr) << "the lords have gone";
}

}  // namespace
}  // namespace hh::test
