// Every scene fills the display across its whole width and from top to bottom on the display
// shapes the app meets, with nothing of the art widening the scene clip when it is fitted.
#include <gtest/gtest.h>

#include "tests/songs/merry_christmas/merry_rig.h"
#include "tests/support/display_shapes.h"

namespace hh::test {
namespace {

class MerryLayout : public ::testing::TestWithParam<DisplaySize> {};

TEST_P(MerryLayout, EachSceneCoversTheDisplay) {
  const DisplaySize size = GetParam();
  MerryRig rig(size.w, size.h);
  rig.startSong();
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("scene " + std::to_string(n));
    rig.freshScene(n);
    ClipPtr clip = rig.scene()->clip();
    ASSERT_TRUE(clip);
    // Fitted to the display width from a picture exactly 1280 units wide.
    EXPECT_NEAR(clip->scaleX, size.w / 1280.0, 1e-9);
    expectCoversDisplay(*clip, size);
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, MerryLayout, ::testing::ValuesIn(displayShapes()),
                         displayShapeName);

}  // namespace
}  // namespace hh::test
