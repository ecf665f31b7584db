#include <gtest/gtest.h>

#include <memory>

#include "shell/help_screen.h"
#include "tests/shell/help_gate_fixture.h"

namespace hh {
namespace {

// At 1280×800 with the stand-ins the FAQ window is x 281..997, y 149..556; the credits
// window x 256..1024, y 160..640 inside a background x 246..1034, y 150..650.
constexpr double kFaqTop = 149, kFaqLeft = 281;
constexpr double kCreditsTop = 160;

struct HelpPanels : ::testing::Test {
  test::HelpGateRig rig{1280, 800};
  int backs = 0;
  std::size_t baseListeners = rig.loop.frameListenerCount();
  std::unique_ptr<HelpScreen> help = makeScreen();

  std::unique_ptr<HelpScreen> makeScreen() {
    ShellSettings settings{"", "https://social.example/hollyhop", "support@hollyhop.example"};
    auto screen =
        std::make_unique<HelpScreen>(rig.ctx, rig.metrics, settings, "1.0", [this] { ++backs; });
    screen->build();
    return screen;
  }

  Rect faq() const { return help->faqcontent->boundsIn(nullptr); }
  Rect credits() const { return help->creditcontent->boundsIn(nullptr); }
  void openCredits() {
    ASSERT_EQ(rig.tapNamed("btnCredits"), "btnCredits");
    ASSERT_TRUE(help->creditsOpen());
  }
};

TEST_F(HelpPanels, CoverAndCloseButtonCloseTheCreditsTheirFrameDoesNot) {
  struct Case {
    const char* name;
    Point at;
    bool closes;
  };
  const Case cases[] = {
      {"close button", {1024, 160}, true},   {"cover above the panel", {640, 100}, true},
      {"cover in a corner", {3, 797}, true}, {"cover over the back button", {34, 34}, true},
      {"frame, left", {250, 400}, false},    {"frame, bottom", {640, 645}, false},
      {"credits window", {640, 400}, false},
  };
  const int helpElements = rig.root->numChildren();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openCredits();
    rig.tapAt(c.at);
    EXPECT_EQ(help->creditsOpen(), !c.closes);
    if (c.closes) {
      EXPECT_EQ(rig.root->numChildren(), helpElements);
      EXPECT_FALSE(help->crebg || help->closecre || help->creditcontainer || help->cr_scroll);
    }
    // Nothing under the panel took the tap.
    EXPECT_EQ(backs, 0);
    EXPECT_TRUE(rig.opener.opened.empty());
    help->closecredit();
  }
}

TEST_F(HelpPanels, OpenCreditsKeepTheFaqOutOfReachAndScrollThemselves) {
  openCredits();
  rig.drag({640, 500}, {640, 300}, 6, true);
  rig.seconds(2);
  EXPECT_DOUBLE_EQ(credits().y, kCreditsTop - 200);
  EXPECT_DOUBLE_EQ(faq().y, kFaqTop);
  // Closed and opened again, the credits start at their top.
  ASSERT_EQ(rig.tapNamed("cClose"), "cClose");
  openCredits();
  EXPECT_DOUBLE_EQ(credits().y, kCreditsTop);
}

TEST_F(HelpPanels, FaqScrollsOnlyVerticallyAndSpringsBackPastItsTop) {
  struct Case {
    const char* name;
    double dx, dy;
    bool beyondTop;  // while the finger is down, the FAQ is pulled below the window's top
    double rest;     // where its top rests, relative to the window's
  };
  const Case cases[] = {
      {"sideways", 260, 0, false, 0},
      {"up", 0, -200, false, -200},
      {"up and sideways", 150, -200, false, -200},
      {"down at its top", 0, 120, true, 0},
      {"down and sideways at its top", -200, 120, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    help->build();
    Point from{640, 350}, to{640 + c.dx, 350 + c.dy};
    rig.input.down(from, rig.loop.now());
    for (int i = 1; i <= 6; ++i) {
      rig.frames(1);
      rig.input.move({from.x + c.dx * i / 6, from.y + c.dy * i / 6}, rig.loop.now());
    }
    if (c.beyondTop) {
      EXPECT_GT(faq().y, kFaqTop);
    } else {
      EXPECT_DOUBLE_EQ(faq().y, kFaqTop + c.rest);
    }
    rig.seconds(0.25);
    rig.input.up(to, rig.loop.now());
    rig.seconds(2);
    EXPECT_DOUBLE_EQ(faq().y, kFaqTop + c.rest);
    EXPECT_DOUBLE_EQ(faq().x, kFaqLeft);
  }
}

TEST_F(HelpPanels, EveryEntryShowsTheFaqAtItsTop) {
  struct Case {
    const char* name;
    bool newScreen;
  };
  for (const Case c : {Case{"same screen built again", false}, Case{"a new screen", true}}) {
    SCOPED_TRACE(c.name);
    // A flick: the FAQ is still gliding when the back button is tapped.
    rig.drag({640, 500}, {640, 300}, 3, false);
    rig.frames(1);
    ASSERT_LT(faq().y, kFaqTop - 200);
    ASSERT_EQ(rig.tapNamed("btnHome"), "btnHome");
    EXPECT_EQ(rig.root->numChildren(), 0);
    if (c.newScreen) {
      help = makeScreen();
    } else {
      help->build();
    }
    EXPECT_DOUBLE_EQ(faq().y, kFaqTop);
    rig.seconds(2);
    EXPECT_DOUBLE_EQ(faq().y, kFaqTop);
  }
  EXPECT_EQ(backs, 2);
}

TEST_F(HelpPanels, BackButtonMayEndTheScreen) {
  help.reset();
  // As the shell does: leaving the screen discards it.
  std::unique_ptr<HelpScreen> owned;
  owned = std::make_unique<HelpScreen>(rig.ctx, rig.metrics, ShellSettings{}, "1.0", [&] {
    ++backs;
    owned.reset();
  });
  owned->build();
  rig.drag({640, 500}, {640, 300}, 3, false);  // still gliding
  ASSERT_EQ(rig.tapNamed("btnHome"), "btnHome");
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(owned);
  EXPECT_EQ(rig.root->numChildren(), 0);
  rig.seconds(1);
  EXPECT_EQ(rig.loop.frameListenerCount(), baseListeners);
}

TEST_F(HelpPanels, RemoveTakesEverythingAwayCreditsIncluded) {
  openCredits();
  rig.drag({640, 500}, {640, 300}, 3, false);  // the credits glide on
  help->remove();
  EXPECT_EQ(rig.root->numChildren(), 0);
  EXPECT_FALSE(help->creditsOpen());
  rig.seconds(1);
  EXPECT_EQ(rig.loop.frameListenerCount(), baseListeners);
  // Where the buttons were, taps now find nothing.
  EXPECT_EQ(rig.tapAt({34, 34}), std::nullopt);
  EXPECT_EQ(backs, 0);
  help->remove();  // a second time changes nothing
  help->build();
  EXPECT_EQ(rig.root->numChildren(), 7);
}

}  // namespace
}  // namespace hh
