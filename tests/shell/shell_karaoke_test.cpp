// The karaoke switch: what the next song is started with, the button's two looks and its
// swing.
#include <gtest/gtest.h>

#include "platform/time/tween.h"
#include "tests/shell/shell_run.h"

namespace hh::test {
namespace {

const char* toSelection = "waitfor ev=screen name=home\ntap homePlayBtn\n";

TEST(ShellKaraoke, TheFlagASongStartsWith) {
  struct Case {
    std::string name, steps, flag, recording;
  };
  const Case cases[] = {
      {"no tap", "", "off", "song_sung"},
      {"one tap", "tap btnKaraoke\nwait 0.5\n", "on", "song_instrumental"},
      {"two taps", "tap btnKaraoke\nwait 0.5\ntap btnKaraoke\nwait 0.5\n", "off", "song_sung"},
      {"one tap, home and back", "tap btnKaraoke\nwait 0.5\ntap btnBack\ntap homePlayBtn\n", "off",
       "song_sung"},
      {"one tap, gate and back", "tap btnKaraoke\ntap btnHelp\ntap btnexit\n", "off", "song_sung"},
      {"one tap, a karaoke song and back",
       "tap btnKaraoke\ntap allMainThumbs.thumb2\nwaitfor ev=frame movie=12DOCscenes frame=3\n"
       "tap songMenuBtn\n",
       "off", "song_sung"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSongLog log;
    ShellRun run = runShell(std::string(toSelection) + c.steps +
                                "tap allMainThumbs.thumb1\nwaitfor ev=load movie=MerryChristmas\n",
                            {.log = &log});
    ASSERT_EQ(run.status, 0);
    ASSERT_FALSE(log.loads.empty());
    EXPECT_EQ(log.loads.back(), "thumb1 " + c.flag);
    std::vector<Json> sounds = run.trace.all("sound");
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back()["asset"], c.recording);
  }
}

TEST(ShellKaraoke, EachTapPlaysTheButtonToItsOtherLookAndRests) {
  ShellRig rig;
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
  rig.tap("homePlayBtn");
  auto button = rig.root->findAs<Clip>("btnKaraoke");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->currentFrame(), 1);
  EXPECT_FALSE(button->isPlaying());
  // Its looks: "off" on frames 1-3, "on" on frames 4-6.
  const struct {
    int frame;
    const char* look;
    const char* flag;
  } afterTap[] = {{4, "onLook", "on"}, {1, "offLook", "off"}, {4, "onLook", "on"}};
  for (const auto& expected : afterTap) {
    rig.tap("btnKaraoke");
    EXPECT_EQ(rig.shell->karaoke, expected.flag);
    rig.run(1);
    EXPECT_EQ(button->currentFrame(), expected.frame);
    EXPECT_FALSE(button->isPlaying());
    EXPECT_NE(button->getChildByName(expected.look), nullptr);
  }
  // Leaving and coming back: a new button on its "off" look, and the flag "off" again.
  rig.tap("btnBack");
  rig.tap("homePlayBtn");
  EXPECT_EQ(rig.shell->karaoke, "off");
  auto fresh = rig.root->findAs<Clip>("btnKaraoke");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, button);
  EXPECT_EQ(fresh->currentFrame(), 1);
}

TEST(ShellKaraoke, TheButtonSwingsWhileShownAndStopsWhenLeft) {
  ShellRig rig;
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
  rig.tap("homePlayBtn");
  auto button = rig.root->findAs<Clip>("btnKaraoke");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->rotation, 0);
  // 0 to +10 in the first second, then one second per stroke between +10 and -10.
  const std::pair<double, double> samples[] = {{0.5, 5},  {1, 10}, {1.5, 0}, {2, -10},
                                               {2.75, 5}, {3, 10}, {4, -10}};
  double t0 = rig.loop.now();
  for (auto [at, rotation] : samples) {
    rig.run(t0 + at - rig.loop.now());
    // Mid-stroke the value is the last display frame's: within one frame's step (10/24 deg).
    EXPECT_NEAR(button->rotation, rotation, 0.5) << "at " << at << " s";
  }
  EXPECT_EQ(rig.loop.tweens().runningCount(), 1u);
  rig.tap("btnBack");
  EXPECT_EQ(rig.loop.tweens().runningCount(), 0u);
}

}  // namespace
}  // namespace hh::test
