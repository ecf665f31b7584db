// The song's end screen, replay, the menu button, and leaving the song from any scene: what
// remains of the song afterwards (nothing), and what a second start shares with the first.
#include <gtest/gtest.h>

#include "platform/display/hit_test.h"
#include "tests/songs/merry_christmas/merry_rig.h"
#include "tests/support/song_leftovers.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

bool onDisplay(MerryRig& rig, const DisplayPtr& obj) {
  return obj && rig.shell().root->contains(obj.get());
}

void runToEndScreen(MerryRig& rig) {
  ASSERT_TRUE(rig.runUntil([&] { return rig.player()->endScreenShown(); }, 200));
}

TEST(MerryEndScreen, ShowsReplayAndMenuWithNothingElseLeft) {
  MerryRig rig;
  rig.startSong();
  runToEndScreen(rig);
  Merry_Christmas* p = rig.player();
  rig.shell().run(0.5);
  EXPECT_EQ(p->mch_clip->currentFrame(), 9);
  EXPECT_TRUE(onDisplay(rig, p->merrychhomebtn));
  EXPECT_FALSE(p->merrychhomebtn->visible);  // neither seen nor tapped
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "HomeBtn"), nullptr);
  EXPECT_FALSE(p->lyrics_ins_merrych->lineShown());
  EXPECT_EQ(p->lyrics_ins_merrych->tickTimer, 0u);
  EXPECT_EQ(rig.shell().mixer.playingCount(), 0u);
  EXPECT_TRUE(onDisplay(rig, p->replaybt));
  ASSERT_TRUE(onDisplay(rig, p->bgcover));
  EXPECT_NEAR(p->bgcover->width(), 1280, 1e-6);
  EXPECT_NEAR(p->bgcover->height(), 800, 1e-6);
  // The cover lies under the buttons, the buttons on top of everything.
  auto& kids = rig.shell().root->children();
  EXPECT_EQ(kids.back().get(), p->replaybt.get());
}

TEST(MerryEndScreen, ReplayStartsAFreshSongOnTheSameSchedule) {
  MerryRig rig;
  rig.startSong();
  runToEndScreen(rig);
  Merry_Christmas* p = rig.player();
  rig.shell().run(1);
  const int from = static_cast<int>(rig.trace().events.size());
  const double replayed = rig.loop().now();
  ASSERT_NE(rig.tapName("btnreplay"), "");
  EXPECT_FALSE(onDisplay(rig, p->replaybt));
  EXPECT_FALSE(onDisplay(rig, p->bgcover));
  EXPECT_TRUE(p->merrychhomebtn->visible);
  EXPECT_EQ(p->mch_clip->currentFrame(), 1);
  EXPECT_GE(rig.trace().find("sound", {{"asset", "merry_christmas"}}, from), 0);
  EXPECT_EQ(p->lyrics_ins_merrych->textDefault.color, 0x000000ffu);  // black line, white wipe
  EXPECT_EQ(p->lyrics_ins_merrych->highlightDefault.color, 0xffffffffu);
  // Scene 1 is fresh: every hotspot at rest, its arrow shown again.
  Scene* s = rig.scene();
  ASSERT_EQ(s->number, 1);
  EXPECT_TRUE(s->child("scene1arrow")->visible);
  for (Hotspot& h : s->hotspots) EXPECT_EQ(h.clip.lock()->currentFrame(), 1) << h.row->name;
  // The hand-overs come again at the same times of the recording.
  ASSERT_TRUE(rig.runUntil([&] { return p->mch_clip->currentFrame() == 2; }, 30));
  EXPECT_NEAR(rig.loop().now() - replayed, 22.5, 0.1 + kFrame + 1e-6);
  runToEndScreen(rig);
  EXPECT_NEAR(rig.loop().now() - replayed, 124, 0.1 + kFrame + 1e-6);
}

TEST(MerryEndScreen, TheMenuButtonLeavesForTheSelectionScreen) {
  MerryRig rig;
  rig.startSong();
  runToEndScreen(rig);
  Merry_Christmas* p = rig.player();
  DisplayPtr home = p->merrychhomebtn, replay = p->replaybt, cover = p->bgcover;
  const int from = static_cast<int>(rig.trace().events.size());
  ASSERT_NE(rig.tapName("replay.btnhome"), "");
  rig.shell().run(0.5);
  EXPECT_GE(rig.trace().find("screen", {{"name", "selection"}}, from), 0);
  EXPECT_FALSE(onDisplay(rig, home));
  EXPECT_FALSE(onDisplay(rig, replay));
  EXPECT_FALSE(onDisplay(rig, cover));
  EXPECT_EQ(rig.player(), nullptr);  // the shell dropped the player
}

TEST(MerryEndScreen, AnExitDialogOpenInTheLastSceneIsWithdrawnByTheEndScreen) {
  MerryRig rig;
  rig.startSong();
  ASSERT_TRUE(rig.runToPosition(240));
  ASSERT_NE(rig.tapName("HomeBtn"), "");
  rig.shell().run(0.5);
  EXPECT_NE(findVisibleByName(*rig.shell().root, "dialogbox"), nullptr);
  runToEndScreen(rig);
  rig.shell().run(kFrame);
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "dialogbox"), nullptr);
}

class MerryLeaving : public ::testing::TestWithParam<int> {};

// Leaving from any scene: after the dialog's yes nothing of the song runs or sounds, the player
// is gone, and a second start begins afresh with a player of its own.
TEST_P(MerryLeaving, NothingOfTheSongRemainsAndASecondStartSharesNothing) {
  MerryRig rig;
  ASSERT_TRUE(rig.shell().waitFor("screen", {{"name", "home"}}, 20));
  rig.shell().tap("homePlayBtn");
  rig.shell().run(1);
  const LoopCounts before = loopCounts(rig.loop());
  rig.shell().tap("allMainThumbs.thumb1");
  ASSERT_TRUE(rig.shell().waitFor("load", {{"movie", "MerryChristmas"}}, 5));
  const int songFrom = static_cast<int>(rig.trace().events.size());
  rig.freshScene(GetParam());
  rig.shell().run(6);  // the parade walks, the sleigh flies, the train has come in
  Merry_Christmas* p = rig.player();
  p->checkbird2 = p->checktrainsound = true;  // guards no set-up resets
  ASSERT_NE(rig.tapName("HomeBtn"), "");
  rig.shell().run(0.3);
  ASSERT_NE(rig.tapName("btndialogyes"), "");
  rig.shell().run(0.5);

  expectNothingOfTheSongLeft(rig, before, songFrom);

  rig.shell().tap("allMainThumbs.thumb1");
  ASSERT_TRUE(rig.shell().waitFor("load", {{"movie", "MerryChristmas"}}, 5));
  Merry_Christmas* second = rig.player();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(second->checkbird2);
  EXPECT_FALSE(second->checktrainsound);
  EXPECT_EQ(rig.scene()->number, 1);
  EXPECT_EQ(second->mch_clip->currentFrame(), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, MerryLeaving, ::testing::Range(1, 9),
                         [](const auto& info) { return "scene" + std::to_string(info.param); });

}  // namespace
}  // namespace hh::test
