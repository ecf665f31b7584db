// A picture's separate parts: paths that touch are one part, and a picture whose parts fill
// its box, or that has too many, is described by its box alone.
#include "platform/render/shape_parts.h"

#include <gtest/gtest.h>

#include "tests/support/shape_paths.h"

namespace hh::test {
namespace {

// Squares of side `s` at each of `at`.
ShapeDataPtr squares(std::vector<std::pair<double, double>> at, double s) {
  std::vector<Path> paths;
  for (auto [x, y] : at) {
    Path p;
    addSquare(p, x, y, s);
    p.fill = Paint{Paint::solid, 0xffffffff};
    paths.push_back(p);
  }
  return shapeOf(paths)->data;
}

TEST(ShapeParts, TouchingPathsAreOnePartAndAFullBoxIsNone) {
  struct Case {
    const char* what;
    ShapeDataPtr data;
    std::size_t parts;
  };
  std::vector<std::pair<double, double>> many;
  for (int i = 0; i <= int(kMaxShapeParts); ++i) many.push_back({i * 10.0, (i % 2) * 300.0});
  const Case cases[] = {
      {"one path", squares({{0, 0}}, 4), 0},
      {"three apart", squares({{0, 0}, {50, 0}, {0, 50}}, 4), 3},
      {"a chain that touches joins", squares({{0, 0}, {4, 0}, {8, 0}, {50, 50}}, 4), 2},
      {"joined through a later path", squares({{0, 0}, {20, 0}, {4, 0}, {50, 50}}, 16), 2},
      {"filling the box", squares({{0, 0}, {11, 0}, {0, 11}, {11, 11}}, 10), 0},
      {"too many", squares(many, 2), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Rect> parts = separateParts(*c.data);
    EXPECT_EQ(parts.size(), c.parts);
    Rect all;
    for (const Rect& p : parts) all = all.united(p);
    if (!parts.empty()) {
      EXPECT_EQ(all.w * all.h, c.data->bounds.w * c.data->bounds.h);
    }
  }
}

TEST(ShapeParts, TheCacheAnswersForTheLivingPictureOnly) {
  ShapePartsCache cache;
  ShapeDataPtr a = squares({{0, 0}, {50, 0}}, 4);
  EXPECT_EQ(cache.of(a).size(), 2u);
  const ShapeData* at = a.get();
  a.reset();
  // Another picture may be made at the freed address: it gets its own parts.
  for (int i = 0; i < 100 && a.get() != at; ++i) a = squares({{0, 0}, {50, 0}, {0, 50}}, 4);
  EXPECT_EQ(cache.of(a).size(), 3u);
  EXPECT_TRUE(cache.of(nullptr).empty());
}

}  // namespace
}  // namespace hh::test
