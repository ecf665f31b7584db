// Leaving the song from any scene through the exit dialog: afterwards nothing of the song runs
// or sounds (no timer, per-frame listener, tween or playback of it), the player is gone, and a
// second start begins afresh with a player of its own.
#include <gtest/gtest.h>

#include "tests/songs/jingle_bells/jingle_rig.h"
#include "tests/support/song_leftovers.h"

namespace hh::test {
namespace {

class JingleLeaving : public ::testing::TestWithParam<int> {};

TEST_P(JingleLeaving, NothingOfTheSongRemainsAndASecondStartSharesNothing) {
  JingleRig rig;
  ASSERT_TRUE(rig.shell().waitFor("screen", {{"name", "home"}}, 20));
  rig.shell().tap("homePlayBtn");
  rig.shell().run(1);
  const LoopCounts before = loopCounts(rig.loop());
  rig.shell().tap("allMainThumbs.thumb3");
  ASSERT_TRUE(rig.shell().waitFor("load", {{"movie", "jingleBells"}}, 5));
  const int songFrom = static_cast<int>(rig.trace().events.size());
  rig.freshScene(GetParam());
  rig.shell().run(6);  // the sleighs drive, the skater skates, the teddies circle
  JingleBellsClass* p = rig.player();
  // Whatever a child has switched on stays behind with the player.
  p->jinglehouse1Chk = p->jingleSc6Home1Chk = p->jingleSc8FoxChk = true;
  if (GetParam() == 8) {
    // The fox at the top, coming down when the dialog opens: its runner must go too.
    ClipPtr fox = rig.scene()->childAs<Clip>("jingleSc8Fox");
    ASSERT_TRUE(fox);
    fox->gotoAndStop(fox->totalFrames());
    ASSERT_TRUE(rig.tapHotspot("jingleSc8Fox"));
    rig.shell().run(0.1);
    ASSERT_LT(fox->currentFrame(), fox->totalFrames());
  }
  ASSERT_NE(rig.tapName("HomeBtn"), "");
  rig.shell().run(0.3);
  ASSERT_NE(rig.tapName("btndialogyes"), "");
  rig.shell().run(0.5);

  expectNothingOfTheSongLeft(rig, before, songFrom);
  EXPECT_GE(rig.trace().find("unload", {{"movie", "jingleBells"}}, songFrom), 0);

  rig.shell().tap("allMainThumbs.thumb3");
  ASSERT_TRUE(rig.shell().waitFor("load", {{"movie", "jingleBells"}}, 5));
  JingleBellsClass* second = rig.player();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->jinglehouse1Chk);
  EXPECT_FALSE(second->jingleSc6Home1Chk);
  EXPECT_FALSE(second->jingleSc8FoxChk);
  EXPECT_EQ(rig.scene()->number, 1);
  EXPECT_EQ(second->jingleClip->currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, JingleLeaving, ::testing::Range(1, 9),
                         [](const auto& info) { return "scene" + std::to_string(info.param); });

}  // namespace
}  // namespace hh::test
