// The end of the song: the end screen over the end picture, its buttons placed by the 2048-px
// rule, the in-song home button out of reach, an exit dialog withdrawn, the menu button, and
// replay starting a fresh song with every toggle off.
#include <gtest/gtest.h>

#include "platform/display/hit_test.h"
#include "tests/songs/jingle_bells/jingle_rig.h"

namespace hh::test {
namespace {

constexpr double kFrame = 1.0 / 24;

bool onDisplay(JingleRig& rig, const DisplayPtr& obj) {
  return obj && rig.shell().root->contains(obj.get());
}

void runToEndScreen(JingleRig& rig) {
  ASSERT_TRUE(rig.runUntil([&] { return rig.player()->endScreenShown(); }, 200));
}

struct Display {
  int w, h;
  double apart;  // how much further out than W/2 ± the button's width
};

class JingleEndScreen : public ::testing::TestWithParam<Display> {};

// Replay left of the centre and menu right of it, 40 px further out on a display exactly 2048
// wide and 30 px further in on any other; the cover across the display's width, centred; the
// home button on the display but neither seen nor tapped; no lyric line, no tick, no effect
// sound.
TEST_P(JingleEndScreen, PlacesTheButtonsByTheDisplayWidthOverTheCover) {
  const Display d = GetParam();
  JingleRig rig(d.w, d.h);
  rig.startSong();
  runToEndScreen(rig);
  JingleBellsClass* p = rig.player();
  rig.shell().run(0.5);
  EXPECT_EQ(p->jingleClip->currentFrame(), 9);
  ASSERT_TRUE(onDisplay(rig, p->jingleReplay));
  ASSERT_TRUE(onDisplay(rig, p->jingleHomeBtn));
  ASSERT_TRUE(onDisplay(rig, p->jingleCover));
  const double W = d.w, H = d.h;
  const DisplayPtr &replay = p->jingleReplay, &menu = p->jingleHomeBtn;
  EXPECT_NEAR(replay->x, W / 2 - replay->width() - d.apart, 1e-9);
  EXPECT_NEAR(menu->x, W / 2 + menu->width() + d.apart, 1e-9);
  EXPECT_NEAR(replay->y, H / 2, 1e-9);
  EXPECT_NEAR(menu->y, H / 2, 1e-9);
  EXPECT_NEAR(replay->height(), 0.15 * H, 1e-9);
  EXPECT_NEAR(menu->height(), 0.15 * H, 1e-9);
  EXPECT_NEAR(p->jingleCover->width(), W, 1e-9);
  EXPECT_NEAR(p->jingleCover->x, W / 2, 1e-9);
  EXPECT_NEAR(p->jingleCover->y, H / 2, 1e-9);
  // The cover under the menu button, the replay button on top of everything.
  const auto& kids = rig.shell().root->children();
  ASSERT_GE(kids.size(), 3u);
  EXPECT_EQ(kids[kids.size() - 1].get(), replay.get());
  EXPECT_EQ(kids[kids.size() - 2].get(), menu.get());
  EXPECT_EQ(kids[kids.size() - 3].get(), p->jingleCover.get());

  EXPECT_TRUE(onDisplay(rig, p->homeBtn));
  EXPECT_FALSE(p->homeBtn->visible);
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "HomeBtn"), nullptr);
  const int from = static_cast<int>(rig.trace().events.size());
  rig.shell().input.tap({20, 20}, rig.loop().now());  // where the home button stood
  rig.shell().run(0.5);
  EXPECT_EQ(rig.trace().find("screen", {}, from), -1);
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "dialogbox"), nullptr);

  EXPECT_FALSE(p->jingleLyricsAS->lineShown());
  EXPECT_EQ(p->jingleLyricsAS->tickTimer, 0u);
}

INSTANTIATE_TEST_SUITE_P(Displays, JingleEndScreen,
                         ::testing::Values(Display{2048, 1536, 40}, Display{1280, 800, -30},
                                           Display{1920, 1080, -30}, Display{2047, 1536, -30}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

TEST(JingleEnd, AnExitDialogOpenInTheLastSceneIsWithdrawnByTheEndScreen) {
  JingleRig rig;
  rig.startSong();
  ASSERT_TRUE(rig.runToPosition(360));
  ASSERT_EQ(rig.scene()->number, 8);
  ASSERT_NE(rig.tapName("HomeBtn"), "");
  rig.shell().run(0.5);
  EXPECT_NE(findVisibleByName(*rig.shell().root, "dialogbox"), nullptr);
  ASSERT_TRUE(rig.runToPosition(375));
  EXPECT_NE(findVisibleByName(*rig.shell().root, "dialogbox"), nullptr);  // stays till the end
  runToEndScreen(rig);
  rig.shell().run(kFrame);
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "dialogbox"), nullptr);
  EXPECT_NE(findVisibleByName(*rig.shell().root, "replayBtn"), nullptr);
}

TEST(JingleEnd, TheMenuButtonLeavesForTheSelectionScreen) {
  JingleRig rig;
  rig.startSong();
  runToEndScreen(rig);
  JingleBellsClass* p = rig.player();
  DisplayPtr home = p->homeBtn, replay = p->jingleReplay, menu = p->jingleHomeBtn,
             cover = p->jingleCover;
  const int from = static_cast<int>(rig.trace().events.size());
  ASSERT_NE(rig.tapName("btn_Home"), "");
  rig.shell().run(0.5);
  EXPECT_GE(rig.trace().find("screen", {{"name", "selection"}}, from), 0);
  EXPECT_GE(rig.trace().find("unload", {{"movie", "jingleBells"}}, from), 0);
  for (const DisplayPtr& gone : {home, replay, menu, cover}) EXPECT_FALSE(onDisplay(rig, gone));
  EXPECT_EQ(rig.player(), nullptr);  // the shell dropped the player
}

// Replay removes the end screen, starts the recording and the lyric line again from their
// start and shows scene 1 fresh: the sleigh back at its start, every hotspot at rest, every
// light off; the hand-overs come again at the same times, each scene's lights off again.
TEST(JingleEnd, ReplayStartsAFreshSongWithEveryToggleOff) {
  JingleRig rig;
  rig.startSong();
  ASSERT_TRUE(rig.runToPosition(330));
  ASSERT_TRUE(rig.tapHotspot("jingleSc8Home"));
  JingleBellsClass* p = rig.player();
  EXPECT_TRUE(p->jingleSc8HomeChk);
  runToEndScreen(rig);
  rig.shell().run(0.3);  // the recording still plays out its last notes
  const int from = static_cast<int>(rig.trace().events.size());
  const double replayed = rig.loop().now();
  ASSERT_NE(rig.tapName("replayBtn"), "");
  EXPECT_FALSE(onDisplay(rig, p->jingleReplay));
  EXPECT_FALSE(onDisplay(rig, p->jingleHomeBtn));
  EXPECT_FALSE(onDisplay(rig, p->jingleCover));
  EXPECT_TRUE(p->homeBtn->visible);
  EXPECT_EQ(p->jingleClip->currentFrame(), 1);
  const int sung = rig.trace().find("sound", {{"asset", "JingleBellRhyme"}}, from);
  ASSERT_GE(sung, 0);
  // The first run's recording does not sing on under the new one.
  for (const Json& s : rig.trace().all("sound", {{"asset", "JingleBellRhyme"}})) {
    if (s["ch"] == rig.trace().events[sung]["ch"]) continue;
    EXPECT_TRUE(rig.trace().find("stop", {{"ch", s["ch"]}}) >= 0 ||
                rig.trace().find("done", {{"ch", s["ch"]}}) >= 0);
  }
  Scene* s = rig.scene();
  ASSERT_EQ(s->number, 1);
  DisplayPtr sleigh = s->child("jingleSc1Sleigh");
  EXPECT_DOUBLE_EQ(sleigh->x, -sleigh->width());
  EXPECT_DOUBLE_EQ(sleigh->y, 10);
  for (Hotspot& h : s->hotspots) EXPECT_EQ(h.clip.lock()->currentFrame(), 1) << h.row->name;
  EXPECT_FALSE(p->jinglehouse1Chk);
  EXPECT_FALSE(p->jinglehouse2Chk);
  EXPECT_TRUE(p->chkHorse);

  ASSERT_TRUE(rig.runUntil([&] { return p->jingleClip->currentFrame() == 2; }, 30));
  EXPECT_NEAR(rig.loop().now() - replayed, 27.5, 0.1 + kFrame + 1e-6);
  ASSERT_TRUE(rig.runUntil([&] { return p->jingleClip->currentFrame() == 8; }, 150));
  EXPECT_NEAR(rig.loop().now() - replayed, 158, 0.1 + kFrame + 1e-6);
  EXPECT_FALSE(p->jingleSc8HomeChk);
  EXPECT_EQ(rig.scene()->childAs<Clip>("jingleSc8Home")->currentFrame(), 1);
  runToEndScreen(rig);
  EXPECT_NEAR(rig.loop().now() - replayed, 188, 0.1 + kFrame + 1e-6);
}

}  // namespace
}  // namespace hh::test
