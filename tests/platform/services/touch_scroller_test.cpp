#include "platform/services/touch_scroller.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hh {
namespace {

// A 200×300 window at (10, 20) inside a box placed at (100, 50): on the display the window
// spans x 110..310, y 70..370. The content is a tappable page, 1000 tall unless a test
// says otherwise, so it scrolls by up to 700.
struct ScrollerTest : ::testing::Test {
  Loop loop{24};
  std::shared_ptr<Container> root = std::make_shared<Container>();
  Input input{root};
  std::shared_ptr<Container> box = std::make_shared<Container>();
  std::shared_ptr<Container> content = std::make_shared<Container>();
  std::shared_ptr<FilledRect> page = std::make_shared<FilledRect>(200, 1000, 0x336699ff);
  std::shared_ptr<TouchScroller> scroller = std::make_shared<TouchScroller>(loop, input);
  int taps = 0;
  std::size_t baseListeners = 0;

  static constexpr double kMaxScroll = 700;

  void SetUp() override {
    loop.setRoot(root);
    box->x = 100;
    box->y = 50;
    root->addChild(box);
    page->name = "page";
    page->addTapListener([this](TapEvent&) { ++taps; });
    content->addChild(page);
    content->x = 33;  // attach puts it at the window's corner
    content->y = 44;
    baseListeners = loop.frameListenerCount();
    scroller->vertical = true;
    scroller->horizontal = false;
    scroller->attach(content, box, Rect::of(10, 20, 200, 300));
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) loop.advanceTo(loop.now() + 1 / loop.fps());
  }
  void seconds(double s) { loop.advanceTo(loop.now() + s); }

  // Finger down, one move per display frame towards `to`, then up at once (a flick) or after
  // holding still (`hold`), as a real finger's events come.
  void drag(Point from, Point to, int steps, bool hold = false) {
    input.down(from, loop.now());
    for (int i = 1; i <= steps; ++i) {
      frames(1);
      double f = static_cast<double>(i) / steps;
      input.move(Point{from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f}, loop.now());
    }
    if (hold) seconds(0.25);
    input.up(to, loop.now());
  }

  bool tapPage(Point p) {
    int before = taps;
    input.tap(p, loop.now());
    return taps > before;
  }
};

TEST_F(ScrollerTest, AttachShowsTheContentTopThroughAMaskedWindow) {
  EXPECT_EQ(content->x, 10);
  EXPECT_EQ(content->y, 20);
  EXPECT_EQ(scroller->scrollY(), 0);
  EXPECT_FALSE(scroller->moving());
  EXPECT_FALSE(scroller->blocksTaps());
  ASSERT_TRUE(content->mask);
  EXPECT_TRUE(box->contains(content->mask.get()));
  // Only the part of the page inside the window takes taps.
  EXPECT_TRUE(tapPage({200, 360}));
  EXPECT_FALSE(tapPage({200, 380}));
  EXPECT_FALSE(tapPage({320, 200}));
}

// The finger goes down at (200, 300) and moves by (dx, dy); scrollY is checked while the
// finger is still down and again once everything has come to rest.
struct DragCase {
  const char* name;
  double contentHeight, dx, dy;
  double whileDown, atRest;
};

TEST_F(ScrollerTest, SlowDragsFollowTheFingerVerticallyAndRestInRange) {
  const std::vector<DragCase> cases = {
      {"up within range", 1000, 0, -100, 100, 100},
      {"up, sideways as well", 1000, 120, -100, 100, 100},
      {"only sideways", 1000, 150, 0, 0, 0},
      {"within the slop", 1000, 0, -8, 0, 0},
      {"down past the top resists", 1000, 0, 80, -40, 0},
      {"up past the bottom resists", 1000, 0, -800, kMaxScroll + 50, kMaxScroll},
      {"shorter content rests at its top", 100, 0, -60, 30, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    page->h = c.contentHeight;
    scroller->attach(content, box, Rect::of(10, 20, 200, 300));
    Point from{200, 300}, to{200 + c.dx, 300 + c.dy};
    input.down(from, loop.now());
    for (int i = 1; i <= 6; ++i) {
      frames(1);
      double f = i / 6.0;
      input.move(Point{from.x + c.dx * f, from.y + c.dy * f}, loop.now());
    }
    EXPECT_DOUBLE_EQ(scroller->scrollY(), c.whileDown);
    EXPECT_EQ(content->x, 10);
    EXPECT_EQ(scroller->moving(), c.whileDown != 0);
    seconds(0.25);  // hold still: no momentum
    input.up(to, loop.now());
    seconds(2);
    EXPECT_DOUBLE_EQ(scroller->scrollY(), c.atRest);
    EXPECT_EQ(content->x, 10);
    EXPECT_FALSE(scroller->moving());
    EXPECT_EQ(loop.frameListenerCount(), baseListeners);
  }
}

TEST_F(ScrollerTest, FlickGlidesOnAndComesToRest) {
  drag({200, 300}, {200, 180}, 3);  // 120 px in 1/8 s
  double released = scroller->scrollY();
  EXPECT_DOUBLE_EQ(released, 120);
  EXPECT_TRUE(scroller->moving());
  frames(2);
  double gliding = scroller->scrollY();
  EXPECT_GT(gliding, released);
  frames(2);
  // Slowing down: the next two frames cover less than the two before.
  EXPECT_LT(scroller->scrollY() - gliding, gliding - released);
  seconds(3);
  EXPECT_FALSE(scroller->moving());
  double rest = scroller->scrollY();
  EXPECT_GT(rest, gliding);
  EXPECT_LT(rest, kMaxScroll);
  seconds(1);
  EXPECT_EQ(scroller->scrollY(), rest);
  EXPECT_EQ(loop.frameListenerCount(), baseListeners);
}

TEST_F(ScrollerTest, FlickIntoAnEndStopsThereAfterBouncing) {
  struct Case {
    const char* name;
    double startScroll, dy, rest;
  };
  const std::vector<Case> cases = {
      {"towards the bottom", 600, -90, kMaxScroll},
      {"towards the top", 100, 90, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    content->y = 20 - c.startScroll;
    drag({200, 200}, {200, 200 + c.dy}, 2);
    double furthest = scroller->scrollY();
    for (int i = 0; i < 72 && scroller->moving(); ++i) {
      frames(1);
      double s = scroller->scrollY();
      furthest = c.dy < 0 ? std::max(furthest, s) : std::min(furthest, s);
    }
    EXPECT_FALSE(scroller->moving());
    EXPECT_DOUBLE_EQ(scroller->scrollY(), c.rest);
    EXPECT_NE(furthest, c.rest);  // it went beyond the end before coming back
    EXPECT_LT(std::abs(furthest - c.rest), 300 * 0.2 + 1);
  }
}

TEST_F(ScrollerTest, SpringBackIsSmoothAndQuick) {
  drag({200, 200}, {200, 400}, 4, true);  // pulled down 100 beyond the top
  ASSERT_DOUBLE_EQ(scroller->scrollY(), -100);
  double last = -100;
  while (scroller->moving()) {
    frames(1);
    double s = scroller->scrollY();
    EXPECT_GE(s, last);  // no overshoot: straight back to the top
    EXPECT_LE(s, 0);
    last = s;
  }
  EXPECT_EQ(scroller->scrollY(), 0);
  EXPECT_LE(loop.now(), 4 * (1 / 24.0) + 0.25 + 0.5);
}

TEST_F(ScrollerTest, TapsWhileMovingAreSwallowed) {
  EXPECT_TRUE(tapPage({200, 200}));

  drag({200, 300}, {200, 180}, 3);  // a flick: gliding now
  EXPECT_TRUE(scroller->blocksTaps());
  EXPECT_FALSE(tapPage({200, 200}));  // only catches the content
  double caught = scroller->scrollY();
  frames(3);
  EXPECT_EQ(scroller->scrollY(), caught);
  EXPECT_FALSE(scroller->blocksTaps());
  EXPECT_TRUE(tapPage({200, 200}));

  drag({200, 200}, {200, 350}, 3, true);  // pulled beyond the top: springs back
  frames(1);
  ASSERT_TRUE(scroller->moving());
  EXPECT_FALSE(tapPage({200, 200}));
  seconds(2);  // the caught spring goes on after that touch and settles
  EXPECT_EQ(scroller->scrollY(), 0);
  EXPECT_TRUE(tapPage({200, 200}));
}

TEST_F(ScrollerTest, OnlyTouchesOnTheWindowScroll) {
  struct Case {
    const char* name;
    Point from;
    std::function<void(ScrollerTest&)> setUp;
  };
  const std::vector<Case> cases = {
      {"on the masked part below the window", {200, 400}, nullptr},
      {"left of the window", {105, 200}, nullptr},
      {"under a panel over the window",
       {200, 200},
       [](ScrollerTest& t) {
         auto panel = std::make_shared<FilledRect>(400, 400, 0xffffffff);
         t.root->addChild(panel);
       }},
      {"window hidden", {200, 200}, [](ScrollerTest& t) { t.box->visible = false; }},
      {"vertical scrolling off", {200, 200}, [](ScrollerTest& t) { t.scroller->vertical = false; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    root->removeChildren();
    root->addChild(box);
    box->visible = true;
    scroller->vertical = true;
    scroller->attach(content, box, Rect::of(10, 20, 200, 300));
    if (c.setUp) c.setUp(*this);
    drag(c.from, {c.from.x, c.from.y - 100}, 4, true);
    seconds(1);
    EXPECT_EQ(scroller->scrollY(), 0);
  }
}

TEST_F(ScrollerTest, DetachStopsMotionAndGivesTheWindowBack) {
  drag({200, 300}, {200, 180}, 3);
  ASSERT_TRUE(scroller->moving());
  scroller->detach();
  double y = content->y;
  EXPECT_EQ(loop.frameListenerCount(), baseListeners);
  frames(5);
  EXPECT_EQ(content->y, y);
  EXPECT_FALSE(content->mask);
  EXPECT_EQ(box->numChildren(), 1);  // the content alone
  drag({200, 300}, {200, 200}, 3, true);
  EXPECT_EQ(content->y, y);
}

TEST_F(ScrollerTest, DestroyedScrollerLeavesTheLoopAndInput) {
  drag({200, 300}, {200, 180}, 3);
  ASSERT_TRUE(scroller->moving());
  scroller.reset();
  double y = content->y;
  frames(5);
  EXPECT_EQ(content->y, y);
  EXPECT_EQ(loop.frameListenerCount(), baseListeners);
  drag({200, 300}, {200, 200}, 3, true);  // the input has forgotten it
  EXPECT_EQ(content->y, y);
  EXPECT_TRUE(tapPage({200, 200}));
}

TEST_F(ScrollerTest, DroppedContentStopsTheMotion) {
  drag({200, 300}, {200, 180}, 3);
  ASSERT_TRUE(scroller->moving());
  box->removeChildren();
  content.reset();
  page.reset();
  frames(2);
  EXPECT_FALSE(scroller->moving());
  EXPECT_EQ(loop.frameListenerCount(), baseListeners);
  EXPECT_FALSE(scroller->wantsTouch({200, 200}));
}

}  // namespace
}  // namespace hh
