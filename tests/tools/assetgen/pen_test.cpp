/*
 * Pins down how drawing calls become path data. A pen records a path for each finished figure, in
 * drawing order, with the current transform already applied to its points, so the tests take
 * shape() and compare plain coordinates. Transform and style are saved and restored together,
 * while stroke widths stay outside the transform. A path opened by hand has to be ended before
 * another figure is drawn or the shape is taken.
 */
#include "tools/assetgen/kit/pen.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/tools/assetgen/fixture.h"
#include "tools/assetgen/kit/error.h"

namespace hh::kit {
namespace {

// An empty rectangle is ruled out first, since its numbers alone would not show that nothing was
// drawn.
void expectRect(const Rect& r, double x, double y, double w, double h) {
  EXPECT_FALSE(r.empty);
  EXPECT_NEAR(r.x, x, 1e-9);
  EXPECT_NEAR(r.y, y, 1e-9);
  EXPECT_NEAR(r.w, w, 1e-9);
  EXPECT_NEAR(r.h, h, 1e-9);
}

TEST(Pen, CircleBoundsAreItsBoxGrownByHalfTheOutline) {
  Pen bare(test::palette());
  bare.noOutline().circle(10, 20, 5);
  expectRect(bare.shape().bounds, 5, 15, 10, 10);

  Pen outlined(test::palette());
  outlined.circle(10, 20, 5);
  // The stroke is centred on the edge, so half of it falls outside on each side: the box starts
  // that much earlier and gains it twice in width and height.
  double half = test::palette().outlineWidth / 2;
  expectRect(outlined.shape().bounds, 5 - half, 15 - half, 10 + 2 * half, 10 + 2 * half);
}

// Where a unit circle at (10, 0) lands under each transform.
TEST(Pen, TransformStackMapsShapes) {
  struct Case {
    const char* what;
    std::function<void(Pen&)> apply;
    Rect expected;
  };
  // The latest call acts on the points first. In "nested", x = 10 becomes 0 by the translate,
  // stays 0 under the scale, then lands on 100; the radius doubles to 2, giving 98..102. With y
  // pointing down, a clockwise quarter turn takes (10, 0) to (0, 10).
  const Case cases[] = {
      {"translate", [](Pen& p) { p.translate(5, -3); }, Rect::of(14, -4, 2, 2)},
      {"scale", [](Pen& p) { p.scale(2, 3); }, Rect::of(18, -3, 4, 6)},
      {"rotate clockwise", [](Pen& p) { p.rotate(90); }, Rect::of(-1, 9, 2, 2)},
      {"mirror x", [](Pen& p) { p.mirrorX(); }, Rect::of(-11, -1, 2, 2)},
      {"mirror y", [](Pen& p) { p.translate(0, 5).mirrorY(); }, Rect::of(9, 4, 2, 2)},
      {"rotate about", [](Pen& p) { p.rotateAbout(180, 10, 5); }, Rect::of(9, 9, 2, 2)},
      {"nested", [](Pen& p) { p.translate(100, 0).scale(2).translate(-10, 0); },
       Rect::of(98, -2, 4, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Pen p(test::palette());
    p.noOutline().save();
    c.apply(p);
    p.circle(10, 0, 1).restore().circle(10, 0, 1);
    ShapeData s = p.shape();
    ASSERT_EQ(s.paths.size(), 2u);
    // Each path goes into a shape of its own because the bounds of the whole shape would cover
    // both circles at once.
    ShapeData moved{{s.paths[0]}}, back{{s.paths[1]}};
    moved.computeBounds();
    back.computeBounds();
    Rect e = c.expected;
    expectRect(moved.bounds, e.x, e.y, e.w, e.h);
    expectRect(back.bounds, 9, -1, 2, 2);  // restore() undid the transform
  }
}

TEST(Pen, ScopeRestoresTransformAndStyle) {
  Pen p(test::palette());
  {
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement
    // and restore the pen before anything was changed.
    auto s = p.scoped();
    p.translate(50, 0).fill(0x123456ff).noOutline();
  }
  p.circle(0, 0, 1);
  ShapeData s = p.shape();
  const Path& path = s.paths.at(0);
  EXPECT_EQ(path.fill.color, test::palette().snow);
  EXPECT_EQ(path.stroke, test::palette().outline);
  // The circle's path starts at its rightmost point, x = 1; a translate leaking out of the scope
  // would make it 51.
  EXPECT_NEAR(path.ops[0].x1, 1, 1e-9);
  // The guard has already taken back its own save, so nothing is left to restore.
  EXPECT_THROW(p.restore(), Error);
}

// A left part drawn and mirrored must land exactly on the right, path for path.
TEST(Pen, MirroringGivesTheMirrorImage) {
  auto draw = [](Pen& p) {
    p.polygon({{-30, 0}, {-10, -20}, {-5, 4}});
    p.blob({{-40, -10}, {-20, -30}, {-15, -5}});
  };
  Pen left(test::palette()), right(test::palette());
  draw(left);
  // The mirror must be set before drawing, because points are transformed as they are recorded.
  right.mirrorX();
  draw(right);
  ShapeData l = left.shape(), r = right.shape();
  ASSERT_EQ(l.paths.size(), r.paths.size());
  for (std::size_t i = 0; i < l.paths.size(); ++i) {
    ASSERT_EQ(l.paths[i].ops.size(), r.paths[i].ops.size());
    for (std::size_t k = 0; k < l.paths[i].ops.size(); ++k) {
      EXPECT_DOUBLE_EQ(r.paths[i].ops[k].x1, -l.paths[i].ops[k].x1);
      EXPECT_DOUBLE_EQ(r.paths[i].ops[k].y1, l.paths[i].ops[k].y1);
      EXPECT_DOUBLE_EQ(r.paths[i].ops[k].x3, -l.paths[i].ops[k].x3);
    }
  }
  // Mirroring swaps the sides, so the new left edge is the old right edge negated.
  EXPECT_NEAR(r.bounds.x, -l.bounds.right(), 1e-9);
}

TEST(Pen, WidthsIgnoreTheTransformButGradientsFollowIt) {
  Pen p(test::palette());
  // Set under scale 3, the centre (1, 1) moves to 3 and the radius 10 becomes 30, while both
  // stroke widths keep the numbers they were given.
  p.scale(3).radial(0xffffffff, 0x000000ff, {1, 1}, 10).circle(0, 0, 5);
  p.line({{0, 0}, {10, 0}}, 4);
  ShapeData s = p.shape();
  EXPECT_EQ(s.paths[0].strokeWidth, test::palette().outlineWidth);
  EXPECT_EQ(s.paths[1].strokeWidth, 4);
  EXPECT_NEAR(s.paths[0].fill.r, 30, 1e-9);
  EXPECT_NEAR(s.paths[0].fill.x0, 3, 1e-9);
}

TEST(Pen, BlobAndLinePassThroughTheirPoints) {
  const std::vector<Point> pts = {{0, 0}, {20, -10}, {35, 5}, {10, 25}};
  Pen p(test::palette());
  p.blob(pts).line(pts, 3);
  ShapeData s = p.shape();
  const auto& blob = s.paths[0].ops;
  ASSERT_EQ(blob.size(), pts.size() + 2);  // move, one cubic per point, close
  for (std::size_t i = 0; i < pts.size(); ++i) {
    // Cubic i ends on point i + 1, and the modulo brings the last of the four back to the first
    // point, which closes the outline.
    EXPECT_DOUBLE_EQ(blob[i + 1].x3, pts[(i + 1) % pts.size()].x);
    EXPECT_DOUBLE_EQ(blob[i + 1].y3, pts[(i + 1) % pts.size()].y);
  }
  const Path& line = s.paths[1];
  EXPECT_EQ(line.fill.kind, Paint::none);  // an open stroke is never filled
  EXPECT_DOUBLE_EQ(line.ops.back().x3, 10);
  EXPECT_DOUBLE_EQ(line.ops.back().y3, 25);
}

TEST(Pen, CompoundPathHoldsSubpathsUnderOneStyle) {
  Pen p(test::palette());
  // Between beginPath and endPath, a circle adds a subpath instead of a path of its own. With the
  // even-odd rule the inner circle becomes a hole in the outer one.
  p.beginPath().circle(0, 0, 10).circle(0, 0, 4).endPath(true);
  p.circle(50, 0, 2);
  ShapeData s = p.shape();
  ASSERT_EQ(s.paths.size(), 2u);
  EXPECT_TRUE(s.paths[0].evenOdd);
  int moves = 0;
  for (const PathOp& op : s.paths[0].ops) moves += op.kind == PathOp::move;
  EXPECT_EQ(moves, 2);
}

TEST(Pen, MisusedPathsThrow) {
  Pen p(test::palette());
  EXPECT_THROW(p.lineTo(1, 1), Error);
  // The path stays open from moveTo to endPath. The two refused calls below must leave it
  // untouched, so that it can still be finished and counted as the only path.
  p.moveTo(0, 0).lineTo(5, 0);
  EXPECT_THROW(p.shape(), Error);
  EXPECT_THROW(p.circle(0, 0, 1), Error);
  p.lineTo(5, 5).closePath().endPath();
  EXPECT_EQ(p.shape().paths.size(), 1u);
  Pen fillless(test::palette());
  EXPECT_THROW(fillless.noFill().tube({{0, 0}, {1, 1}}, 3), Error);
}

}  // namespace
}  // namespace hh::kit
