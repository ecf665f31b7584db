// Mouse and finger events to one touch at a time, in drawable pixels.
#include "platform/backend/sdl/pointer_tracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hh {
namespace {

using Kind = PointerEvent::Kind;

// A high-DPI window: 640 × 400 in window units, 1280 × 800 pixels.
const ScreenGeometry kHiDpi{640, 400, 1280, 800};

// The position is in window units, as SDL reports the mouse, not in pixels. A `which` of 0 stands
// for an ordinary mouse, as opposed to SDL_TOUCH_MOUSEID, which marks mouse events made from
// touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event mouseDown(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  return mouseButton(SDL_MOUSEBUTTONDOWN, x, y, button, which);
}
SDL_Event mouseUp(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  return mouseButton(SDL_MOUSEBUTTONUP, x, y, button, which);
}
// Sets no button state, so the tracker has to know from an earlier press that a move belongs to a
// drag.
SDL_Event mouseMove(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.which = which;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}
// The position is a fraction of the window, 0 to 1 on each axis. A finger is told apart by its
// device and its number together, so the cases vary both.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID device = 5) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// The position is in drawable pixels, after scaling, while the events of a case carry window units
// or fractions.
struct Expected {
  Kind kind;
  double x, y;
};

// `out` may be shorter than `events`, since an ignored event gives no entry.
struct Case {
  std::string name;
  std::vector<SDL_Event> events;
  std::vector<Expected> out;
};

// The mouse is scaled by the ratio of pixels to window units: 100 × 1280 / 640 = 200. A finger is
// scaled by the pixel size alone: 0.25 × 800 = 200. Fractions outside 0 to 1 end at the nearest
// edge, so -0.1 gives 0 and 1.2 gives 800. Whichever pointer goes down first owns the touch until
// its own release; events of the others in between yield nothing.
TEST(PointerTrackerTest, OneTouchAtATimeInDrawablePixels) {
  const Uint32 synthetic = SDL_TOUCH_MOUSEID;
  const std::vector<Case> cases = {
      {"mouse press, drag and release, scaled to pixels",
       {mouseDown(100, 50), mouseMove(110, 60), mouseUp(120, 70)},
       {{Kind::down, 200, 100}, {Kind::move, 220, 120}, {Kind::up, 240, 140}}},
      {"moves with no button down are no touch", {mouseMove(10, 10), mouseMove(20, 20)}, {}},
      {"other buttons are ignored",
       {mouseDown(10, 10, SDL_BUTTON_RIGHT), mouseMove(20, 20), mouseUp(10, 10, SDL_BUTTON_RIGHT)},
       {}},
      {"the mouse events SDL makes up from touches are ignored",
       {mouseDown(10, 10, SDL_BUTTON_LEFT, synthetic), mouseMove(20, 20, synthetic),
        mouseUp(20, 20, SDL_BUTTON_LEFT, synthetic)},
       {}},
      {"a finger, from the window's 0..1 to pixels",
       {finger(SDL_FINGERDOWN, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 0.75f, 0.5f),
        finger(SDL_FINGERUP, 1.0f, 1.0f)},
       {{Kind::down, 640, 200}, {Kind::move, 960, 400}, {Kind::up, 1280, 800}}},
      {"a finger past the edge stays on the display",
       {finger(SDL_FINGERDOWN, -0.1f, 1.2f), finger(SDL_FINGERUP, 1.1f, -0.2f)},
       {{Kind::down, 0, 800}, {Kind::up, 1280, 0}}},
      {"a second finger during a touch is ignored",
       {finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1), finger(SDL_FINGERDOWN, 0.1f, 0.1f, 2),
        finger(SDL_FINGERMOTION, 0.2f, 0.2f, 2), finger(SDL_FINGERUP, 0.2f, 0.2f, 2),
        finger(SDL_FINGERUP, 0.5f, 0.5f, 1)},
       {{Kind::down, 640, 400}, {Kind::up, 640, 400}}},
      {"the same finger number on another touch device is another finger",
       {finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, 5), finger(SDL_FINGERUP, 0.1f, 0.1f, 1, 6),
        finger(SDL_FINGERUP, 0.25f, 0.25f, 1, 5)},
       {{Kind::down, 640, 400}, {Kind::up, 320, 200}}},
      {"the mouse during a finger's touch is ignored, and the other way round",
       {finger(SDL_FINGERDOWN, 0.5f, 0.5f), mouseDown(10, 10), mouseUp(10, 10),
        finger(SDL_FINGERUP, 0.5f, 0.5f), mouseDown(10, 10), finger(SDL_FINGERDOWN, 0.1f, 0.1f),
        finger(SDL_FINGERUP, 0.1f, 0.1f), mouseUp(10, 10)},
       {{Kind::down, 640, 400}, {Kind::up, 640, 400}, {Kind::down, 20, 20}, {Kind::up, 20, 20}}},
      {"touches made up from the mouse are ignored",
       {finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID)},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tracker for each case, so a touch left open in one cannot swallow the press that
    // begins the next.
    PointerTracker tracker;
    std::vector<PointerEvent> got;
    for (const SDL_Event& e : c.events)
      if (auto p = tracker.translate(e, kHiDpi)) got.push_back(*p);
    // Has to stop the test on a mismatch: the loop below indexes both lists by the same number.
    ASSERT_EQ(got.size(), c.out.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, c.out[i].kind) << "event " << i;
      EXPECT_DOUBLE_EQ(got[i].at.x, c.out[i].x) << "event " << i;
      EXPECT_DOUBLE_EQ(got[i].at.y, c.out[i].y) << "event " << i;
    }
    // Each case either releases the touch it began or never begins one, so an owner still held
    // here means a release was missed or an ignored press was taken.
    EXPECT_FALSE(tracker.touching());
  }
}

// cancel() gets no event and so no position: the release it returns has to come from the last one
// translated, here the move to 150, 60, which is 300, 120 in pixels, and not from the press at
// 100, 50.
TEST(PointerTrackerTest, CancelEndsAStuckTouchWhereItLastWas) {
  PointerTracker tracker;
  EXPECT_FALSE(tracker.cancel());  // nothing to end
  tracker.translate(mouseDown(100, 50), kHiDpi);
  tracker.translate(mouseMove(150, 60), kHiDpi);
  auto up = tracker.cancel();
  ASSERT_TRUE(up);
  EXPECT_EQ(up->kind, Kind::up);
  EXPECT_DOUBLE_EQ(up->at.x, 300);
  EXPECT_DOUBLE_EQ(up->at.y, 120);
  // The release that never came does not block the next touch, and a late one is ignored.
  EXPECT_FALSE(tracker.translate(mouseUp(150, 60), kHiDpi));
  // A finger takes over from a mouse whose button was never released within the touch, which works
  // only if cancel() also cleared the owner.
  auto down = tracker.translate(finger(SDL_FINGERDOWN, 0.5f, 0.5f), kHiDpi);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->kind, Kind::down);
}

TEST(ScreenGeometryTest, WindowUnitsToPixels) {
  struct Conversion {
    ScreenGeometry g;
    double x, y, px, py;
  };
  // The third row keeps its fractions: 999 × 1500 / 1000 = 1498.5, with no rounding to whole
  // pixels. In the last row the window size is zero, so the usual ratio would divide by zero.
  const std::vector<Conversion> table = {
      {{1280, 800, 1280, 800}, 100, 50, 100, 50},         // same size
      {{640, 400, 1280, 800}, 100, 50, 200, 100},         // twice as dense
      {{1000, 500, 1500, 750}, 999, 499, 1498.5, 748.5},  // one and a half
      {{0, 0, 1280, 800}, 100, 50, 100, 50},              // no size known yet: left as is
  };
  for (const Conversion& c : table) {
    Point p = windowToDrawable(c.x, c.y, c.g);
    EXPECT_DOUBLE_EQ(p.x, c.px);
    EXPECT_DOUBLE_EQ(p.y, c.py);
  }
}

}  // namespace
}  // namespace hh
