/*
 * Drives Input with whole taps and with separate down, move and up calls, and checks both the
 * listeners that ran and the "tap" events written to the trace. The fixture collects trace events
 * through a sink, and listeners write to a log or count their runs. Cases within a test share the
 * fixture's objects, so each case first clears the listeners and events left by the one before. A
 * fake scroller stands in the way of taps to show when a gesture handler swallows them.
 */
#include "platform/display/input.h"

#include <gtest/gtest.h>

#include "platform/display/shape.h"
#include "platform/trace/trace.h"

namespace hh {
namespace {

// root → "panel" → "btn" (0..50 square); the trace is captured.
class InputTest : public testing::Test {
 protected:
  void SetUp() override {
    trace::setSink([this](const trace::Json& e) { events.push_back(e); });
    panel->name = "panel";
    btn->name = "btn";
    root->addChild(panel);
    panel->addChild(btn);
  }
  // The sink holds a pointer to this fixture, so it has to go before the fixture does.
  void TearDown() override { trace::setSink({}); }

  std::vector<trace::Json> taps() const {
    std::vector<trace::Json> out;
    for (auto& e : events) {
      if (e["ev"] == "tap") out.push_back(e);
    }
    return out;
  }

  std::vector<trace::Json> events;
  std::shared_ptr<Container> root = std::make_shared<Container>();
  std::shared_ptr<Container> panel = std::make_shared<Container>();
  std::shared_ptr<FilledRect> btn = std::make_shared<FilledRect>(50, 50, 0);
  // Declared after root because members are initialized in order and this one takes root.
  Input input{root};
  std::string log;
};

TEST_F(InputTest, TapsBubbleFromTheHitObjectToItsAncestors) {
  struct Case {
    const char* what;
    bool btnListens, btnStops, btnOwnerDead, panelListens;
    Point p;
    std::string wantLog;
    std::optional<std::string> wantName;
  };
  const std::vector<Case> cases = {
      {"both listen", true, false, false, true, {10, 10}, "btn/btn panel/btn ", "btn"},
      {"the button stops it", true, true, false, true, {10, 10}, "btn/btn ", "btn"},
      {"only the ancestor listens", false, false, false, true, {10, 10}, "panel/btn ", "panel"},
      {"the button's owner is gone", true, false, true, true, {10, 10}, "panel/btn ", "panel"},
      {"nobody listens", false, false, false, false, {10, 10}, "", std::nullopt},
      {"nothing hit", true, false, false, true, {90, 90}, "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    btn->removeAllTapListeners();
    panel->removeAllTapListeners();
    log.clear();
    events.clear();
    // Logs the object whose listener runs, then the object that was hit: "panel/btn" is a tap on
    // btn that has bubbled up to panel.
    auto record = [this](TapEvent& e) { log += e.current->name + "/" + e.target->name + " "; };
    // The listener is tied to this owner's lifetime. It stays alive through the tap unless the
    // case resets it, after which the listener must be passed over.
    auto owner = std::make_shared<int>(0);
    if (c.btnListens) {
      btn->addTapListener(owner, [record, &c](TapEvent& e) {
        record(e);
        e.stopped = c.btnStops;
      });
    }
    if (c.btnOwnerDead) owner.reset();
    if (c.panelListens) panel->addTapListener(record);

    // The name returned is that of the nearest object with a live listener, not of the object hit:
    // with only panel listening, a tap on btn gives "panel".
    EXPECT_EQ(input.tap(c.p, 1.0), c.wantName);
    EXPECT_EQ(log, c.wantLog);
    auto t = taps();
    // A tap that reaches nobody is still traced once, with a null target.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]["x"], c.p.x);
    EXPECT_EQ(t[0]["y"], c.p.y);
    EXPECT_EQ(t[0]["target"], c.wantName ? trace::Json(*c.wantName) : trace::Json(nullptr));
  }
}

TEST_F(InputTest, AListenerMayRemoveTheTargetFromTheDisplay) {
  btn->addTapListener([this](TapEvent& e) { panel->removeChild(e.target); });
  panel->addTapListener([this](TapEvent& e) { log += e.current->name; });
  // Once its listener removes it, the button lives only as long as the tap in progress holds it,
  // and bubbling must still reach the panel it was taken from.
  btn.reset();  // the panel holds the only reference
  EXPECT_EQ(input.tap({10, 10}, 0), "btn");
  EXPECT_EQ(log, "panel");
  EXPECT_EQ(panel->numChildren(), 0);
}

TEST_F(InputTest, OnlyATouchThatStaysWithinTheSlopIsATap) {
  struct Case {
    const char* what;
    std::vector<Point> moves;
    Point up;
    bool wantTap;
  };
  // Distance is measured from where the finger went down, and the limit itself still counts: 10 to
  // 22 is 12 and passes, 23 is one too far. A finger that strays once has lost its tap, even if it
  // returns.
  const std::vector<Case> cases = {
      {"lifted where it went down", {}, {10, 10}, true},
      {"lifted at the slop", {{16, 10}}, {22, 10}, true},
      {"lifted beyond the slop", {}, {23, 10}, false},
      {"wandered off and came back", {{40, 10}}, {10, 10}, false},
  };
  input.tapSlop = 12;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    btn->removeAllTapListeners();
    int runs = 0;
    btn->addTapListener([&](TapEvent&) { ++runs; });
    input.down({10, 10}, 0);
    for (auto& m : c.moves) input.move(m, 0.1);
    input.up(c.up, 0.2);
    EXPECT_EQ(runs, c.wantTap ? 1 : 0);
    ASSERT_EQ(taps().size(), c.wantTap ? 1u : 0u);
    if (c.wantTap) {
      EXPECT_EQ(taps()[0]["target"], "btn");
      EXPECT_EQ(taps()[0]["x"], 10.0);  // where it went down
    }
  }
}

// A stand-in for the touch scroller, claiming touches in its area.
struct FakeScroller : GestureHandler {
  Rect area = Rect::of(0, 0, 100, 100);
  bool blocking = false;
  bool downStopsMomentum = false;
  bool moveScrolls = false;
  std::string log;

  bool wantsTouch(Point p) override { return area.contains(p); }
  void touchDown(Point, double) override {
    log += "d";
    // Models a touch that halts a running scroll. By the time the call returns, blocksTaps() is
    // false again, so Input has to ask before passing the touch on.
    if (downStopsMomentum) blocking = false;
  }
  void touchMove(Point, double) override {
    log += "m";
    if (moveScrolls) blocking = true;
  }
  void touchUp(Point, double) override {
    log += "u";
    // The same trap at the other end: a scroll begun by a move is visible only until this call, so
    // asking afterwards would let the tap through.
    blocking = false;  // the scroll ends with the finger
  }
  bool blocksTaps() const override { return blocking; }
};

TEST_F(InputTest, GestureHandlersSwallowTapsWhileTheyScroll) {
  struct Case {
    const char* what;
    std::function<void(FakeScroller&)> setup;
    bool dropHandler;
    bool wantTap;
    std::string wantLog;
  };
  const std::vector<Case> cases = {
      {"idle", [](FakeScroller&) {}, false, true, "dmu"},
      {"momentum running at down", [](FakeScroller& h) { h.blocking = h.downStopsMomentum = true; },
       false, false, "dmu"},
      {"scrolling when the finger lifts", [](FakeScroller& h) { h.moveScrolls = true; }, false,
       false, "dmu"},
      {"the touch is outside its area",
       [](FakeScroller& h) { h.area = Rect::of(500, 500, 10, 10), h.blocking = true; }, false, true,
       ""},
      {"a dead handler is forgotten", [](FakeScroller& h) { h.blocking = true; }, true, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    // A new Input for each case, so that no handler is carried over from an earlier one.
    Input in(root);
    auto handler = std::make_shared<FakeScroller>();
    c.setup(*handler);
    in.addGestureHandler(handler);
    std::weak_ptr<FakeScroller> weak = handler;
    // The handler's only strong reference here goes away while it is still blocking. The tap gets
    // through only if Input neither keeps it alive nor consults it.
    if (c.dropHandler) handler.reset();
    btn->removeAllTapListeners();
    int runs = 0;
    btn->addTapListener([&](TapEvent&) { ++runs; });

    in.down({10, 10}, 0);
    in.move({12, 10}, 0.05);
    in.up({12, 10}, 0.1);

    EXPECT_EQ(runs, c.wantTap ? 1 : 0);
    auto t = taps();
    ASSERT_EQ(t.size(), 1u);  // reported even when swallowed
    EXPECT_EQ(t[0]["target"], c.wantTap ? trace::Json("btn") : trace::Json(nullptr));
    // Skipped once the handler is gone, which is why the last case has no log to compare.
    if (auto h = weak.lock()) {
      EXPECT_EQ(h->log, c.wantLog);
    }
  }
}

}  // namespace
}  // namespace hh
