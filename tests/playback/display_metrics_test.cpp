/*
 * Checks how the display size is derived from the platform's services and how clips are then
 * scaled to it. The first tests fill a Services by hand, call displaysettingX and read back both
 * the metrics and the count of immersive entries it leaves in the services. The Fit tests skip
 * that step and build DisplayMetrics directly, then scale a 200 x 100 rectangle.
 */
#include "playback/display_metrics.h"

#include <gtest/gtest.h>

#include "platform/display/shape.h"

namespace hh {
namespace {

TEST(DisplayMetrics, PerPlatformKind) {
  struct Case {
    PlatformKind kind;
    bool immersive;
    double width, height;
    int immersiveEntered;
  };
  // Resolution 600 x 960 (portrait, as iOS reports it), window 1024 x 700, immersive 950 x 590.
  const Case cases[] = {
      {PlatformKind::ios, false, 960, 600, 0},
      {PlatformKind::android, true, 950, 590, 1},
      {PlatformKind::android, false, 600, 960, 0},
      {PlatformKind::other, false, 1024, 700, 0},
  };
  for (const Case& c : cases) {
    // A fresh Services for each case, so the count of immersive entries starts from zero.
    Services s;
    s.platform = c.kind;
    s.resolutionX = 600;
    s.resolutionY = 960;
    s.windowWidth = 1024;
    s.windowHeight = 700;
    s.immersiveSupported = c.immersive;
    s.immersiveWidth = 950;
    s.immersiveHeight = 590;
    DisplayMetrics m = displaysettingX(s);
    EXPECT_EQ(m._width, c.width);
    EXPECT_EQ(m._height, c.height);
    EXPECT_EQ(s.immersiveEntered, c.immersiveEntered);
  }
}

// The size is not remembered between calls: two calls enter immersive mode twice.
TEST(DisplayMetrics, EveryComputationEntersImmersiveModeAgain) {
  Services s;
  s.platform = PlatformKind::android;
  s.immersiveSupported = true;
  s.immersiveWidth = 800;
  s.immersiveHeight = 480;
  displaysettingX(s);
  displaysettingX(s);
  EXPECT_EQ(s.immersiveEntered, 2);
}

struct Fit : ::testing::Test {
  std::shared_ptr<FilledRect> clip = std::make_shared<FilledRect>(200, 100, 0xffffffff);
};

TEST_F(Fit, ScalingWidthKeepsTheRatioAndPosition) {
  clip->x = 7;
  clip->y = 9;
  DisplayMetrics m{600, 400};
  // 600 / 200 gives a scale of 3, so the height goes from 100 to 300.
  m.scalingwidth(*clip, 1);
  EXPECT_DOUBLE_EQ(clip->width(), 600);
  EXPECT_DOUBLE_EQ(clip->height(), 300);
  EXPECT_EQ(clip->x, 7);
  EXPECT_EQ(clip->y, 9);
  m.scalingwidth(*clip, 1);  // applying again changes nothing
  EXPECT_DOUBLE_EQ(clip->height(), 300);
}

TEST_F(Fit, ScalingHeightOfAMirroredClipStaysMirrored) {
  clip->scaleX = -1;
  DisplayMetrics m{600, 400};
  // Half of 400 is 200, twice the clip's height, so the width doubles to 400 while scaleX keeps
  // its minus sign.
  m.scalingheight(*clip, 0.5);
  EXPECT_DOUBLE_EQ(clip->height(), 200);
  EXPECT_DOUBLE_EQ(clip->width(), 400);
  EXPECT_LT(clip->scaleX, 0);
}

TEST_F(Fit, CoverFit) {
  struct Case {
    double displayW, displayH, w, h;
  };
  // In the first case the width step gives 600 x 300, short of 400, so the height step scales by
  // 4/3 to 800 x 400.
  const Case cases[] = {
      {600, 400, 800, 400},  // wide display: width step leaves it short, height step follows
      {600, 300, 600, 300},  // exactly as tall after the width step: left as it is
      {600, 200, 600, 300},  // taller than needed: overflows downward
  };
  for (const Case& c : cases) {
    auto r = std::make_shared<FilledRect>(200, 100, 0xffffffff);
    DisplayMetrics{c.displayW, c.displayH}.coverFit(*r);
    EXPECT_DOUBLE_EQ(r->width(), c.w) << c.displayW << "x" << c.displayH;
    EXPECT_DOUBLE_EQ(r->height(), c.h);
  }
}

// A container without children has no size to divide by, so its scale must stay at 1 instead of
// becoming infinite or NaN.
TEST_F(Fit, EmptyClipIsLeftAlone) {
  auto empty = std::make_shared<Container>();
  DisplayMetrics m{600, 400};
  m.coverFit(*empty);
  EXPECT_EQ(empty->scaleX, 1);
  EXPECT_EQ(empty->scaleY, 1);
}

}  // namespace
}  // namespace hh
