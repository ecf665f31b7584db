// The home button and the end screen the players configure: where they stand, what they stack
// over, and the replay button calling the player back.
#include <gtest/gtest.h>

#include "playback/end_screen.h"
#include "playback/home_button.h"
#include "tests/playback/playback_rig.h"

namespace hh::test {
namespace {

// The tiny library's 40 × 40 `body` serves as every button and `picture` (640 × 400) as the
// cover; `group` holds a hotspot `inner`, standing for a symbol that holds both buttons.
TEST(EndScreen, ButtonsStandWhereTheLayoutSays) {
  struct Case {
    const char* what;
    double displayW;
    EndScreenLayout::Place place;
    double replayX, menuX, y;  // y: both buttons' origins
  };
  // Buttons scaled to 0.15 of 800: 120 × 120.
  const Case cases[] = {
      {"apart, any width: 30 px further in", 1280, EndScreenLayout::Place::apart2048,
       640 - 120 + 30, 640 + 120 - 30, 400},
      {"apart, exactly 2048: 40 px further out", 2048, EndScreenLayout::Place::apart2048,
       1024 - 120 - 40, 1024 + 120 + 40, 400},
      {"beside the centre", 1280, EndScreenLayout::Place::besideCentre, 640 - 1.25 * 120,
       640 + 0.25 * 120, 400 - 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaybackRig rig;
    EndScreenLayout layout;
    layout.cover = "picture";
    layout.replay = "body";
    layout.menu = "body";
    layout.place = c.place;
    int replays = 0;
    EndScreen end(rig.ctx, DisplayMetrics{c.displayW, 800}, layout, [&] { ++replays; });
    ASSERT_TRUE(end.replayButton() && end.menuButton() && end.cover);
    EXPECT_FALSE(end.shown());
    end.show();
    EXPECT_TRUE(end.shown());
    EXPECT_NEAR(end.replayButton()->height(), 120, 1e-9);
    EXPECT_NEAR(end.replayButton()->x, c.replayX, 1e-9);
    EXPECT_NEAR(end.menuButton()->x, c.menuX, 1e-9);
    EXPECT_NEAR(end.replayButton()->y, c.y, 1e-9);
    EXPECT_NEAR(end.menuButton()->y, c.y, 1e-9);
    // The cover lies over the whole display, the buttons over the cover.
    EXPECT_NEAR(end.cover->width(), c.displayW, 1e-9);
    EXPECT_NEAR(end.cover->height(), 800, 1e-9);
    const auto& kids = rig.root->children();
    ASSERT_GE(kids.size(), 3u);
    EXPECT_EQ(kids[kids.size() - 3].get(), end.cover.get());
    EXPECT_EQ(kids.back().get(), end.menuButton().get());
    end.hide();
    EXPECT_FALSE(end.shown());
    EXPECT_FALSE(rig.root->contains(end.cover.get()));
    EXPECT_EQ(replays, 0);
  }
}

TEST(EndScreen, OneSymbolHoldingBothIsCentredAndReplayCallsBack) {
  PlaybackRig rig;
  EndScreenLayout layout;
  layout.cover = "picture";
  layout.coverFit = EndScreenLayout::CoverFit::width;
  layout.coverAlpha = 0.7;
  layout.buttons = "group";
  layout.replayChild = "inner";
  layout.menuChild = "inner";
  layout.menuBelowReplay = true;
  int replays = 0;
  EndScreen end(rig.ctx, rig.metrics, layout, [&] { ++replays; });
  end.show();
  ASSERT_TRUE(end.buttons);
  EXPECT_EQ(end.buttons->x, 640);
  EXPECT_EQ(end.buttons->y, 400);
  EXPECT_EQ(end.cover->x, 640);  // the width, aspect kept, centred
  EXPECT_NEAR(end.cover->width(), 1280, 1e-9);
  EXPECT_NEAR(end.cover->height(), 800, 1e-9);
  EXPECT_EQ(end.cover->alpha, 0.7);
  rig.tap("inner");
  EXPECT_EQ(replays, 1);
  end.hide();
  end.show();  // shown again: one tap, one call
  rig.tap("inner");
  EXPECT_EQ(replays, 2);
}

TEST(HomeButton, ShownOnTopTopLeftHiddenAndRemoved) {
  PlaybackRig rig;
  HomeButton home(rig.ctx, rig.metrics, "body");
  ASSERT_TRUE(home.button);
  rig.root->addChild(std::make_shared<Clip>());
  home.show();
  EXPECT_EQ(rig.root->children().back().get(), home.button.get());
  EXPECT_EQ(home.button->x, 10);
  EXPECT_EQ(home.button->y, 10);
  EXPECT_NEAR(home.button->height(), 80, 1e-9);
  home.setVisible(false);
  EXPECT_TRUE(rig.root->contains(home.button.get()));  // still there: the host's tap stays
  EXPECT_FALSE(home.button->visible);
  home.remove();
  EXPECT_FALSE(rig.root->contains(home.button.get()));
}

}  // namespace
}  // namespace hh::test
