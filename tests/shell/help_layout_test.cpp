#include <gtest/gtest.h>

#include "shell/help_screen.h"
#include "tests/shell/help_gate_fixture.h"

namespace hh {
namespace {

void expectRect(const Rect& got, const Rect& want, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_FALSE(got.empty);
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.w, want.w, 1e-3);
  EXPECT_NEAR(got.h, want.h, 1e-3);
}

Rect onDisplay(const DisplayPtr& obj) {
  return obj ? obj->boundsIn(nullptr) : Rect{};
}

// What is visible of a scrolled content: its window.
Rect windowOf(const DisplayPtr& content) {
  return content && content->mask ? content->mask->boundsIn(nullptr) : Rect{};
}

// Display bounds of every element with the stand-in artwork (see the fixture for its sizes).
// The scroll windows are whole pixels; the FAQ is 0.57 W wide whatever its window.
struct HelpLayout {
  double W, H;
  Rect bg, panel, credits, faqWindow, faq, social, support, home;
};

const HelpLayout kHelpLayouts[] = {
    {1280,
     800,
     {0, 0, 1280, 800},
     {192, 50.56, 896, 582.4},
     {1150, 10, 120, 48},
     {281, 149, 716, 407},
     {281, 149, 729.6, 2188.8},
     {374.4, 652.96, 240, 80},
     {665.6, 652.96, 240, 80},
     {10, 10, 48, 48}},
    {1920,
     1080,
     {0, -60, 1920, 1200},
     {288, 15.84, 1344, 873.6},
     {1748, 10, 162, 64.8},
     {422, 164, 1075, 611},
     {422, 164, 1094.4, 3283.2},
     {597.6, 909.44, 324, 108},
     {998.4, 909.44, 324, 108},
     {10, 10, 64.8, 64.8}},
    // The background is too short after the width step and is fitted to the height instead.
    {2048,
     1536,
     {-204.8, 0, 2457.6, 1536},
     {307.2, 208.896, 1433.6, 931.84},
     {1807.6, 10, 230.4, 92.16},
     {450, 367, 1146, 652},
     {450, 367, 1167.36, 3502.08},
     {522.24, 1160.736, 460.8, 153.6},
     {1064.96, 1160.736, 460.8, 153.6},
     {10, 10, 92.16, 92.16}},
    {800,
     480,
     {0, -10, 800, 500},
     {120, 21.6, 560, 364},
     {718, 10, 72, 28.8},
     {176, 83, 448, 254},
     {176, 83, 456, 1368},
     {240, 405.6, 144, 48},
     {416, 405.6, 144, 48},
     {10, 10, 28.8, 28.8}},
    // So wide that the panel at 0.70 W would be taller than the display: 0.70 H high instead.
    {2400,
     1000,
     {0, -250, 2400, 1500},
     {661.5385, 80, 1076.9231, 700},
     {2240, 10, 150, 60},
     {769, 199, 861, 489},
     {769, 199, 1368, 4104},
     {852, 800, 300, 100},
     {1248, 800, 300, 100},
     {10, 10, 60, 60}},
};

TEST(HelpLayout, ElementsSitWhereTheScreenPutsThem) {
  for (const HelpLayout& c : kHelpLayouts) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
    test::HelpGateRig rig(c.W, c.H);
    HelpScreen help(rig.ctx, rig.metrics, ShellSettings{}, "1.0", [] {});
    help.build();
    expectRect(onDisplay(help.selBg), c.bg, "selScrBg");
    expectRect(onDisplay(help.helpView), c.panel, "HelpViewPanel");
    expectRect(onDisplay(help.btnCre), c.credits, "btnCredits");
    expectRect(windowOf(help.faqcontent), c.faqWindow, "FAQ window");
    expectRect(onDisplay(help.faqcontent), c.faq, "FAQ");
    expectRect(onDisplay(help.fbBtn), c.social, "facebookBtn");
    expectRect(onDisplay(help.supBtn), c.support, "supportBtn");
    expectRect(onDisplay(help.btnClose), c.home, "btnHome");
    // Later elements on top: the FAQ window above the panel, the buttons above both.
    std::vector<DisplayObject*> order;
    for (const DisplayPtr& child : rig.root->children()) order.push_back(child.get());
    std::vector<DisplayObject*> want = {
        help.selBg.get(), help.helpView.get(), help.btnCre.get(),  help.faqcontainer.get(),
        help.fbBtn.get(), help.supBtn.get(),   help.btnClose.get()};
    EXPECT_EQ(order, want);
  }
}

// The credits panel: a cover over the whole display, the background framing the window by
// 10 pixels, the close button's centre 10 pixels in from the background's top-right corner.
struct CreditsLayout {
  double W, H;
  Rect cover, bg, window, credits, close;
};

const CreditsLayout kCreditsLayouts[] = {
    {1280,
     800,
     {0, 0, 1280, 800},
     {246, 150, 788, 500},
     {256, 160, 768, 480},
     {256, 160, 768, 3840},
     {996, 132, 56, 56}},
    {1920,
     1080,
     {0, 0, 1920, 1080},
     {374, 206, 1172, 668},
     {384, 216, 1152, 648},
     {384, 216, 1152, 5760},
     {1498.2, 178.2, 75.6, 75.6}},
    // 0.2 W and 0.6 W have fractions here: the window is cut to whole pixels.
    {2048,
     1536,
     {0, 0, 2048, 1536},
     {400, 297.5, 1248, 941},
     {409, 307, 1228, 921},
     {409, 307, 1228.8, 6144},
     {1584.24, 253.74, 107.52, 107.52}},
    {800,
     480,
     {0, 0, 800, 480},
     {150, 86, 500, 308},
     {160, 96, 480, 288},
     {160, 96, 480, 2400},
     {623.2, 79.2, 33.6, 33.6}},
};

TEST(HelpLayout, CreditsPanelCoversTheScreen) {
  for (const CreditsLayout& c : kCreditsLayouts) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
    test::HelpGateRig rig(c.W, c.H);
    HelpScreen help(rig.ctx, rig.metrics, ShellSettings{}, "1.0", [] {});
    help.build();
    int helpElements = rig.root->numChildren();
    rig.tapNamed("btnCredits");
    ASSERT_TRUE(help.creditsOpen());
    expectRect(onDisplay(help.crecover), c.cover, "cre_cover");
    expectRect(onDisplay(help.crebg), c.bg, "creditsBg");
    expectRect(windowOf(help.creditcontent), c.window, "credits window");
    expectRect(onDisplay(help.creditcontent), c.credits, "credits2");
    expectRect(onDisplay(help.closecre), c.close, "cClose");
    // Above everything of the help screen, in this order.
    const Container& root = *rig.root;
    EXPECT_EQ(root.getChildIndex(help.crecover.get()), helpElements);
    EXPECT_EQ(root.getChildIndex(help.crebg.get()), helpElements + 1);
    EXPECT_EQ(root.getChildIndex(help.creditcontainer.get()), helpElements + 2);
    EXPECT_EQ(root.getChildIndex(help.closecre.get()), helpElements + 3);
  }
}

}  // namespace
}  // namespace hh
