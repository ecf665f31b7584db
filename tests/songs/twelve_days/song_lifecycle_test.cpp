// Leaving the song: from the first showing and from a recap of every scene nothing of the song
// stays behind (timer, per-frame listener, tween, overlay character, sound); the end screen
// withdraws an open exit dialog; the menu button leaves for the selection screen.
#include <gtest/gtest.h>

#include "platform/display/hit_test.h"
#include "tests/songs/twelve_days/twelve_days_rig.h"

namespace hh::test {
namespace {

struct Leave {
  int scene;
  bool recap;
};

std::string nameOf(const Leave& l) {
  return (l.recap ? "recap" : "day") + std::to_string(l.scene);
}

class TwelveDaysLeaving : public ::testing::TestWithParam<Leave> {};

// The first showing with every hotspot tapped (movers and tweens running), or the first recap
// of the scene (the recap of scene 9 is on day 10), then the exit dialog's yes.
TEST_P(TwelveDaysLeaving, NothingOfTheSongRemains) {
  const Leave& l = GetParam();
  TwelveDaysRig rig;
  ASSERT_TRUE(rig.shell().waitFor("screen", {{"name", "home"}}, 20));
  rig.shell().tap("homePlayBtn");
  rig.shell().run(1);
  const SongRig::LoopCounts before = rig.loopCounts();
  const std::size_t onRoot = rig.shell().root->children().size();
  rig.shell().tap("allMainThumbs.thumb2");
  ASSERT_TRUE(rig.shell().waitFor("load", {{"movie", "12DOCscenes"}}, 5));
  const int songFrom = rig.mark();
  if (l.recap) {
    ASSERT_TRUE(rig.toRecap(l.scene));
  } else {
    ASSERT_TRUE(rig.toFirstShowing(l.scene));
    rig.shell().run(0.3);
    for (const SceneData& data : twelveDaysFile().scenes) {
      if (data.number != l.scene) continue;
      for (const HotspotData& h : data.hotspots) rig.tapHotspot(h.path);
    }
    for (const DisplayPtr& c : rig.player()->characterArray()) rig.tapCharacter(c);
  }
  rig.shell().run(0.4);
  ASSERT_EQ(rig.player()->scene(), l.scene);
  const std::vector<DisplayPtr> characters = rig.player()->characterArray();
  if (l.scene >= 9 && l.scene <= 11) {
    EXPECT_FALSE(characters.empty());
  }
  rig.leaveThroughTheExitDialog();

  EXPECT_EQ(rig.player(), nullptr);
  EXPECT_TRUE(rig.loopCounts() == before) << "a listener, timer or tween of the song runs on";
  for (const DisplayPtr& c : characters) EXPECT_EQ(c->parent(), nullptr) << c->name;
  EXPECT_EQ(rig.shell().root->children().size(), onRoot);
  // Every playback the song started has stopped or ended.
  EXPECT_EQ(playbacksLeft(rig.trace(), songFrom), std::vector<std::string>{});
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "lyrics_text"), nullptr);
}

std::vector<Leave> leavings() {
  std::vector<Leave> out;
  for (int d = 1; d <= 12; ++d) out.push_back({d, false});
  for (int n = 1; n <= 11; ++n) out.push_back({n, true});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Showings, TwelveDaysLeaving, ::testing::ValuesIn(leavings()),
                         [](const auto& info) { return nameOf(info.param); });

TEST(TwelveDaysEndScreen, AnExitDialogOpenWhenTheRecordingCompletesIsClosed) {
  TwelveDaysRig rig;
  rig.startSong();
  ASSERT_TRUE(rig.runUntil([&] { return rig.songTime() > 268.5; }, 300));  // the tick has stopped
  ASSERT_NE(rig.tapName("HomeBtn"), "");
  rig.shell().run(0.5);
  EXPECT_NE(findVisibleByName(*rig.shell().root, "dialogbox"), nullptr);
  ASSERT_TRUE(rig.runUntil([&] { return rig.player()->end.shown(); }, 10));
  rig.shell().run(1.0 / 24);
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "dialogbox"), nullptr);
  // The end screen: the home button hidden, the cover under the two buttons on top.
  TwelveDaysOfChristmas* p = rig.player();
  EXPECT_FALSE(p->home.button->visible);
  ASSERT_NE(p->end.cover, nullptr);
  EXPECT_NEAR(p->end.cover->alpha, 0.7, 1e-9);
  const auto& kids = rig.shell().root->children();
  ASSERT_GE(kids.size(), 3u);
  EXPECT_EQ(kids[kids.size() - 3], p->end.cover);
  EXPECT_EQ(kids[kids.size() - 2], p->end.replayButton());
  EXPECT_EQ(kids[kids.size() - 1], p->end.menuButton());
  EXPECT_EQ(p->scene(), 1);  // the recap of scene 1 under the cover
}

TEST(TwelveDaysEndScreen, TheMenuButtonLeavesForTheSelectionScreen) {
  TwelveDaysRig rig;
  rig.startSong();
  ASSERT_TRUE(rig.runUntil([&] { return rig.player() && rig.player()->end.shown(); }, 300));
  const std::size_t timers = rig.loop().timerCount();
  const int from = rig.mark();
  ASSERT_NE(rig.tapName("HomeButton"), "");
  rig.shell().run(0.5);
  EXPECT_GE(rig.trace().find("screen", {{"name", "selection"}}, from), 0);
  EXPECT_EQ(rig.player(), nullptr);
  EXPECT_LE(rig.loop().timerCount(), timers);
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "lyrics_text"), nullptr);
}

}  // namespace
}  // namespace hh::test
