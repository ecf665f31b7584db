// The display shapes a song's layout is tested on, and the check that a picture covers the
// display from edge to edge.
//
//   class Layout : public ::testing::TestWithParam<DisplaySize> {};
//   INSTANTIATE_TEST_SUITE_P(Displays, Layout, ::testing::ValuesIn(displayShapes()),
//                            displayShapeName);
//   expectCoversDisplay(*clip, GetParam());
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/display_object.h"

namespace hh::test {

struct DisplaySize {
  int w, h;
};

// The display shapes the app meets, from a small phone to a large tablet.
inline std::vector<DisplaySize> displayShapes() {
  return {{1280, 800}, {1920, 1080}, {2048, 1536}, {800, 480}};
}

// "1280x800": the name of a test on that shape.
inline std::string displayShapeName(const ::testing::TestParamInfo<DisplaySize>& info) {
  return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
}

// The object's bounds on the display reach every edge (within half a pixel).
inline void expectCoversDisplay(const DisplayObject& obj, const DisplaySize& size) {
  const Rect b = obj.boundsIn(nullptr);
  EXPECT_LE(b.x, 0.5);
  EXPECT_GE(b.right(), size.w - 0.5);
  EXPECT_LE(b.y, 0.5);
  EXPECT_GE(b.bottom(), size.h - 0.5);
}

}  // namespace hh::test
