/*
 * Checks three pieces of display behaviour: which points a shape counts as hit, how large its
 * local bounds are, and how a text field reports and measures its text. Shapes are built from
 * paths in shape-local coordinates and queried directly, with no parent or renderer. The text test
 * installs a global trace sink and a global measurer, and takes each out again so that later tests
 * start without them.
 */
#include <gtest/gtest.h>

#include "platform/display/shape.h"
#include "platform/trace/trace.h"
#include "tests/support/shape_paths.h"

namespace hh {
namespace {

using test::addSquare;
using test::shapeOf;

Path filled() {
  Path p;
  p.fill = Paint{Paint::solid, 0xff0000ff};
  return p;
}

TEST(ShapeHits, FillRulesOutlinesAndCurves) {
  // A 100 square with a 50 square inside it, wound the same way or the opposite way.
  auto ring = [](bool evenOdd, bool innerClockwise) {
    Path p = filled();
    p.evenOdd = evenOdd;
    addSquare(p, 0, 0, 100, true);
    addSquare(p, 25, 25, 50, innerClockwise);
    return shapeOf({p});
  };
  Path line;  // an open outline only: a horizontal stroke 10 wide
  line.stroke = 0x000000ff;
  line.strokeWidth = 10;
  line.ops = {{PathOp::move, 0, 0}, {PathOp::line, 100, 0}};
  Path dome = filled();  // a cubic arch over a flat base
  // The arch peaks at y = 100/8 + 100/8 = 25 halfway along, so (50, 30) lies just inside it, while
  // (5, 5) is inside the control points' box but outside the curve.
  dome.ops = {{PathOp::move, 0, 100}, {PathOp::cubic, 0, 0, 100, 0, 100, 100}, {PathOp::close}};

  struct Case {
    const char* what;
    std::shared_ptr<Shape> shape;
    Point p;
    bool want;
  };
  const std::vector<Case> cases = {
      {"nonzero, same winding: hole is filled", ring(false, true), {50, 50}, true},
      {"nonzero, opposite winding: hole", ring(false, false), {50, 50}, false},
      {"even-odd: hole whatever the winding", ring(true, true), {50, 50}, false},
      {"even-odd: inside the ring", ring(true, true), {10, 50}, true},
      {"outside everything", ring(false, true), {150, 50}, false},
      {"on the stroke", shapeOf({line}), {50, 4}, true},
      {"beyond the stroke's half width", shapeOf({line}), {50, 6}, false},
      {"past the open end", shapeOf({line}), {106, 0}, false},
      {"inside the curve", shapeOf({dome}), {50, 30}, true},
      {"in the hull but outside the curve", shapeOf({dome}), {5, 5}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.shape->hitsLocal(c.p), c.want);
  }
}

TEST(ShapeBounds, CoverEveryPathAndHalfTheOutline) {
  Path a = filled();
  addSquare(a, 10, 10, 20, true);
  Path b;
  b.stroke = 0x000000ff;
  b.strokeWidth = 4;
  b.ops = {{PathOp::move, 50, 0}, {PathOp::cubic, 60, -10, 70, 10, 80, 0}};
  // The cubic counts by its control points, not its true extent: top is -10 minus half the stroke,
  // -12, and right is 80 + 2. Left 10 and bottom 30 come from the unstroked square, which b's
  // stroke does not widen.
  Rect r = shapeOf({a, b})->localBounds();
  EXPECT_DOUBLE_EQ(r.x, 10);
  EXPECT_DOUBLE_EQ(r.y, -12);
  EXPECT_DOUBLE_EQ(r.right(), 82);
  EXPECT_DOUBLE_EQ(r.bottom(), 30);
}

TEST(TextFieldText, ReportsOnlyRealChangesAndMeasuresCodePoints) {
  std::vector<trace::Json> events;
  trace::setSink([&](const trace::Json& e) { events.push_back(e); });
  TextField f;
  f.name = "lyric";
  f.setText("héllo");
  f.setText("héllo");
  f.setText("");
  // The sink refers to the local events vector, so it goes before the assertion that can leave the
  // test early, and before the later setText.
  trace::setSink({});
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["ev"], "text");
  EXPECT_EQ(events[0]["name"], "lyric");
  EXPECT_EQ(events[0]["text"], "héllo");
  EXPECT_EQ(events[1]["text"], "");

  f.format.size = 20;
  f.setText("héllo");
  Rect r = f.localBounds();
  // Five code points though é takes two bytes: 0.55 * 20 * 5 = 55.
  EXPECT_DOUBLE_EQ(r.w, 0.55 * 20 * 5);
  EXPECT_DOUBLE_EQ(r.h, 24);
  TextField::setMeasurer([](const std::string& t, const TextFormat&) {
    return TextField::Metrics{double(t.size()), 7, 5};
  });
  EXPECT_DOUBLE_EQ(f.width(), 6);  // bytes, from the installed measurer
  TextField::setMeasurer({});
  EXPECT_DOUBLE_EQ(f.width(), 55);
}

}  // namespace
}  // namespace hh
