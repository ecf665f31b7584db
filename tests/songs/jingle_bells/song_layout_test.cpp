// Every scene and the end picture fill the display on the display shapes the app meets: each
// scene clip fitted as its scene says (to the width, or scene 4 centred and cover-fitted), with
// nothing of the art widening it, and covering the display from edge to edge.
#include <gtest/gtest.h>

#include "tests/songs/jingle_bells/jingle_rig.h"

namespace hh::test {
namespace {

struct Size {
  int w, h;
};

void expectCovers(const Clip& clip, const Size& size) {
  const Rect b = clip.boundsIn(nullptr);
  EXPECT_LE(b.x, 0.5);
  EXPECT_GE(b.right(), size.w - 0.5);
  EXPECT_LE(b.y, 0.5);
  EXPECT_GE(b.bottom(), size.h - 0.5);
}

class JingleLayout : public ::testing::TestWithParam<Size> {};

TEST_P(JingleLayout, EachSceneCoversTheDisplay) {
  const Size size = GetParam();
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
    expectCovers(*clip, size);
  }
  ASSERT_TRUE(rig.runUntil([&] { return rig.player()->endScreenShown(); }, 200));
  ClipPtr end = rig.player()->jingleClip->findAs<Clip>("jingleSc9");
  ASSERT_TRUE(end);
  expectCovers(*end, size);
}

INSTANTIATE_TEST_SUITE_P(Displays, JingleLayout,
                         ::testing::Values(Size{1280, 800}, Size{1920, 1080}, Size{2048, 1536},
                                           Size{800, 480}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace hh::test
