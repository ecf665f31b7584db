// Every scene fills the display across its whole width and from top to bottom on the display
// shapes the app meets, with nothing of the art widening the scene clip when it is fitted.
#include <gtest/gtest.h>

#include "tests/songs/merry_christmas/merry_rig.h"

namespace hh::test {
namespace {

struct Size {
  int w, h;
};

class MerryLayout : public ::testing::TestWithParam<Size> {};

TEST_P(MerryLayout, EachSceneCoversTheDisplay) {
  const Size size = GetParam();
  MerryRig rig(size.w, size.h);
  rig.startSong();
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("scene " + std::to_string(n));
    rig.freshScene(n);
    ClipPtr clip = rig.scene()->clip();
    ASSERT_TRUE(clip);
    // Fitted to the display width from a picture exactly 1280 units wide.
    EXPECT_NEAR(clip->scaleX, size.w / 1280.0, 1e-9);
    Rect b = clip->boundsIn(nullptr);
    EXPECT_LE(b.x, 0.5);
    EXPECT_GE(b.right(), size.w - 0.5);
    EXPECT_LE(b.y, 0.5);
    EXPECT_GE(b.bottom(), size.h - 0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, MerryLayout,
                         ::testing::Values(Size{1280, 800}, Size{1920, 1080}, Size{2048, 1536},
                                           Size{800, 480}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace hh::test
