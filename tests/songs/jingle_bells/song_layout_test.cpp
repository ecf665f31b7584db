// Every scene and the end picture fill the display on the display shapes the app meets: each
// scene clip fitted as its scene says (to the width, or scene 4 centred and cover-fitted), with
// nothing of the art widening it, and covering the display from edge to edge.
#include <gtest/gtest.h>

#include "tests/songs/jingle_bells/jingle_rig.h"
#include "tests/support/display_shapes.h"

namespace hh::test {
namespace {

class JingleLayout : public ::testing::TestWithParam<DisplaySize> {};

TEST_P(JingleLayout, EachSceneCoversTheDisplay) {
  const DisplaySize size = GetParam();
  JingleRig rig(size.w, size.h);
  rig.startSong();
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("scene " + std::to_string(n));
    rig.freshScene(n);
    ClipPtr clip = rig.scene()->clip();
    ASSERT_TRUE(clip);
    // From a picture exactly 1280 units wide; the pond's scaled up again if still too short.
    if (rig.scene()->def.fit == Fit::cover) {
      EXPECT_GE(clip->scaleX, size.w / 1280.0 - 1e-9);
      EXPECT_NEAR(clip->x, size.w / 2.0, 1e-9);
      EXPECT_NEAR(clip->y, size.h / 2.0, 1e-9);
    } else {
      EXPECT_NEAR(clip->scaleX, size.w / 1280.0, 1e-9);
    }
    expectCoversDisplay(*clip, size);
  }
  ASSERT_TRUE(rig.runUntil([&] { return rig.player()->endScreenShown(); }, 200));
  ClipPtr end = rig.player()->jingleClip->findAs<Clip>("jingleSc9");
  ASSERT_TRUE(end);
  expectCoversDisplay(*end, size);
}

INSTANTIATE_TEST_SUITE_P(Displays, JingleLayout, ::testing::ValuesIn(displayShapes()),
                         displayShapeName);

}  // namespace
}  // namespace hh::test
