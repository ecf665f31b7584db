// A --window size reduced to the desktop's usable area and its frame, and centred there.
#include "platform/backend/sdl/window_placement.h"

#include <gtest/gtest.h>

namespace hh {
namespace {

// The expected rectangles come in two steps: the size is cut to the usable area less the frame,
// then the framed window is centred there. For "fits with its frame" the whole is 644 by 432,
// which leaves 318 on the left and 184 on top; adding the borders 2 and 30 puts the inside at
// (320, 214).
TEST(WindowPlacement, FitsAndCentresOnTheUsableArea) {
  struct Case {
    const char* name;
    int w, h;
    PixelRect usable;
    FrameBorders borders;
    PixelRect inside;
    bool reduced;
  };
  const Case cases[] = {
      {"fits", 640, 400, {0, 0, 1280, 800}, {}, {320, 200, 640, 400}, false},
      {"exactly the desktop", 1280, 800, {0, 0, 1280, 800}, {}, {0, 0, 1280, 800}, false},
      {"larger than the desktop", 1920, 1080, {0, 0, 1280, 800}, {}, {0, 0, 1280, 800}, true},
      {"too wide only", 1600, 400, {0, 0, 1280, 800}, {}, {0, 200, 1280, 400}, true},
      {"a panel on top", 1920, 1080, {0, 27, 1280, 773}, {}, {0, 27, 1280, 773}, true},
      {"a frame round it", 1920, 1080, {0, 0, 1280, 800}, {30, 2, 2, 2}, {2, 30, 1276, 768}, true},
      {"fits with its frame",
       640,
       400,
       {0, 0, 1280, 800},
       {30, 2, 2, 2},
       {320, 214, 640, 400},
       false},
      {"a second screen", 640, 480, {1920, 0, 1280, 1024}, {}, {2240, 272, 640, 480}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowPlace p = placeWindow(c.w, c.h, c.usable, c.borders);
    EXPECT_EQ(p.inside.x, c.inside.x);
    EXPECT_EQ(p.inside.y, c.inside.y);
    EXPECT_EQ(p.inside.w, c.inside.w);
    EXPECT_EQ(p.inside.h, c.inside.h);
    // One cut side is enough to set the flag: 1600x400 keeps its height, yet counts as reduced.
    EXPECT_EQ(p.reduced, c.reduced);
    // The frame stays on the usable area.
    EXPECT_GE(p.inside.x - c.borders.left, c.usable.x);
    EXPECT_GE(p.inside.y - c.borders.top, c.usable.y);
    // Holds with equality when the size was cut: 2 + 1276 + 2 is the full 1280.
    EXPECT_LE(p.inside.x + p.inside.w + c.borders.right, c.usable.x + c.usable.w);
    EXPECT_LE(p.inside.y + p.inside.h + c.borders.bottom, c.usable.y + c.usable.h);
  }
}

}  // namespace
}  // namespace hh
