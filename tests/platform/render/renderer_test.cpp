#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/display/container.h"
#include "tests/platform/render/canvas.h"

namespace hh::test {
namespace {

TEST(RendererTree, RectLandsOnItsPixels) {
  Container root;
  root.addChild(rect(3, 2, 4, 5, kRed));
  Canvas c(12, 10);
  c.render(root);
  struct Probe {
    int x, y;
    Rgba want;
  };
  for (Probe p : {Probe{3, 2, kRed},
                  {6, 6, kRed},
                  {2, 2, kWhite},
                  {7, 2, kWhite},
                  {3, 1, kWhite},
                  {3, 7, kWhite}}) {
    EXPECT_TRUE(colorNear(c.at(p.x, p.y), p.want)) << p.x << "," << p.y;
  }
}

TEST(RendererTree, LaterChildrenOnTopAndHiddenOnesSkipped) {
  Container root;
  auto bottom = root.addChild(rect(0, 0, 8, 8, kRed));
  auto top = root.addChild(rect(4, 4, 8, 8, kBlue));
  Canvas c(12, 12);

  c.render(root);
  EXPECT_TRUE(colorNear(c.at(5, 5), kBlue));
  EXPECT_TRUE(colorNear(c.at(1, 1), kRed));

  root.setChildIndex(bottom.get(), 1);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(5, 5), kRed));

  bottom->visible = false;
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(5, 5), kBlue));
  EXPECT_TRUE(colorNear(c.at(1, 1), kWhite));

  // A hidden container hides everything inside it, and zero opacity draws nothing.
  auto group = std::make_shared<Container>();
  group->addChild(rect(0, 0, 12, 12, kGreen));
  root.addChild(group);
  group->visible = false;
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(5, 5), kBlue));
  group->visible = true;
  group->alpha = 0;
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(5, 5), kBlue));
}

// Two overlapping opaque children in a half-transparent parent: the parent fades as one
// layer, so the overlap shows only the top child, as faded as anywhere else.
TEST(RendererAlpha, ContainerFadesAsOneLayer) {
  Container root;
  auto parent = std::make_shared<Container>();
  parent->alpha = 0.5;
  parent->x = 10, parent->y = 2, parent->scaleX = 2;  // the layer follows the parent's place
  parent->addChild(rect(0, 0, 6, 4, kRed));           // display columns 10..21
  parent->addChild(rect(3, 0, 6, 4, kBlue));          // display columns 16..27
  root.addChild(parent);
  Canvas c(30, 8);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(10, 3), blend(kRed, kWhite, 0.5)));
  EXPECT_TRUE(colorNear(c.at(18, 3), blend(kBlue, kWhite, 0.5)));
  EXPECT_EQ(c.at(18, 3), c.at(27, 3));  // overlap and blue alone alike
  EXPECT_TRUE(colorNear(c.at(28, 3), kWhite, 0));

  // Opacities multiply down the tree.
  parent->children()[1]->alpha = 0.5;
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(27, 3), blend(kBlue, kWhite, 0.25)));
}

// A faded shape's outline covers its own fill instead of mixing with it.
TEST(RendererAlpha, FadedShapeOutlineDoesNotShowItsFill) {
  Path p;
  addSquare(p, 2, 2, 12);
  p.fill = Paint{Paint::solid, kRed};
  p.stroke = kBlue;
  p.strokeWidth = 4;
  Container root;
  auto shape = root.addChild(shapeOf({p}));
  shape->alpha = 0.5;
  Canvas c(16, 16);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(3, 8), blend(kBlue, kWhite, 0.5)));  // inner half of the outline
  EXPECT_TRUE(colorNear(c.at(1, 8), blend(kBlue, kWhite, 0.5)));  // outer half
  EXPECT_TRUE(colorNear(c.at(8, 8), blend(kRed, kWhite, 0.5)));
}

TEST(RendererTransform, RotationMirroringScaleAndNesting) {
  struct Case {
    const char* what;
    double x, y, scaleX, scaleY, rotation;
    Point inside, outside;
  };
  // A 10×4 rectangle at the object's origin, every case on a 30×30 canvas.
  const Case cases[] = {
      {"rotated 90 clockwise", 20, 5, 1, 1, 90, {18, 13}, {22, 13}},
      {"rotated 90, not counter-clockwise", 20, 5, 1, 1, 90, {17, 6}, {17, 3}},
      {"mirrored", 20, 2, -1, 1, 0, {11, 3}, {21, 3}},
      {"flipped", 2, 20, 1, -1, 0, {3, 17}, {3, 21}},
      {"scaled", 0, 0, 2, 3, 0, {19, 11}, {21, 13}},
  };
  for (const Case& k : cases) {
    Container root;
    auto r = root.addChild(rect(0, 0, 10, 4, kRed));
    r->x = k.x, r->y = k.y, r->scaleX = k.scaleX, r->scaleY = k.scaleY, r->rotation = k.rotation;
    Canvas c(30, 30);
    c.render(root);
    EXPECT_TRUE(colorNear(c.at(int(k.inside.x), int(k.inside.y)), kRed)) << k.what;
    EXPECT_TRUE(colorNear(c.at(int(k.outside.x), int(k.outside.y)), kWhite)) << k.what;
  }
}

TEST(RendererTransform, ChildrenFollowTheirParentsAndSubtreesKeepTheirPlace) {
  // A parent at (20, 2) turned 90° clockwise: its child's x axis points down the display.
  Container root;
  auto parent = std::make_shared<Container>();
  parent->x = 20, parent->y = 2, parent->rotation = 90;
  auto child = parent->addChild(rect(10, 0, 4, 2, kRed));
  root.addChild(parent);
  Canvas c(30, 30);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(19, 13), kRed));
  EXPECT_TRUE(colorNear(c.at(21, 13), kWhite));

  // Drawing only the parent keeps it where it sits on the display.
  Canvas sub(30, 30);
  sub.render(*parent);
  EXPECT_TRUE(colorNear(sub.at(19, 13), kRed));
}

// A collapsed object has no drawable transform; it must not spoil what comes after it.
TEST(RendererTransform, CollapsedObjectsDrawNothingAndBreakNothing) {
  Container root;
  auto collapsed = std::make_shared<Container>();
  collapsed->scaleX = 0;
  collapsed->addChild(rect(0, 0, 10, 10, kBlue));
  root.addChild(collapsed);
  auto nan = root.addChild(rect(0, 0, 10, 10, kGreen));
  nan->x = std::nan("");
  root.addChild(rect(2, 2, 3, 3, kRed));
  Canvas c(10, 10);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(3, 3), kRed));
  EXPECT_TRUE(colorNear(c.at(8, 8), kWhite));
}

TEST(RendererShape, FillRulesCurvesOutlines) {
  // A 16 square with an 8 square hole wound the same way: only even-odd cuts the hole.
  auto ring = [](bool evenOdd) {
    Path p;
    addSquare(p, 2, 2, 16);
    addSquare(p, 6, 6, 8);
    p.fill = Paint{Paint::solid, kRed};
    p.evenOdd = evenOdd;
    return p;
  };
  for (bool evenOdd : {false, true}) {
    Container root;
    root.addChild(shapeOf({ring(evenOdd)}));
    Canvas c(20, 20);
    c.render(root);
    EXPECT_TRUE(colorNear(c.at(3, 3), kRed));
    EXPECT_TRUE(colorNear(c.at(10, 10), evenOdd ? kWhite : kRed)) << evenOdd;
  }

  // A circle of radius 8 around (10, 10) from four cubics; an outline-only square.
  const double k = 8 * 0.5523;
  Path circle;
  circle.ops = {{PathOp::move, 18, 10},
                {PathOp::cubic, 18, 10 + k, 10 + k, 18, 10, 18},
                {PathOp::cubic, 10 - k, 18, 2, 10 + k, 2, 10},
                {PathOp::cubic, 2, 10 - k, 10 - k, 2, 10, 2},
                {PathOp::cubic, 10 + k, 2, 18, 10 - k, 18, 10},
                {PathOp::close}};
  circle.fill = Paint{Paint::solid, kBlue};
  Path outline;
  addSquare(outline, 24, 4, 12);
  outline.stroke = kGreen;
  outline.strokeWidth = 2;
  Container root;
  root.addChild(shapeOf({circle, outline}));
  Canvas c(40, 20);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(10, 10), kBlue));
  EXPECT_TRUE(colorNear(c.at(16, 10), kBlue));
  EXPECT_TRUE(colorNear(c.at(3, 3), kWhite));  // corner of the circle's bounds
  EXPECT_TRUE(colorNear(c.at(24, 10), kGreen));
  EXPECT_TRUE(colorNear(c.at(30, 10), kWhite));
}

TEST(RendererShape, GradientsRunBetweenTheirStops) {
  Path bar;
  addSquare(bar, 0, 0, 40);
  // Ends and centre on pixel centres, so the probes sample exact gradient positions.
  bar.fill = Paint{Paint::linear, 0, 10.5, 0, 30.5, 0, 0, {{0, kRed}, {1, kBlue}}};
  Path disc;
  addSquare(disc, 50, 0, 40);
  disc.fill = Paint{Paint::radial, 0, 70.5, 20.5, 0, 0, 10, {{0, kGreen}, {1, kBlack}}};
  Container root;
  root.addChild(shapeOf({bar, disc}));
  Canvas c(90, 40);
  c.render(root);
  // Before the start and past the end the end colours hold.
  EXPECT_TRUE(colorNear(c.at(2, 5), kRed));
  EXPECT_TRUE(colorNear(c.at(37, 5), kBlue));
  EXPECT_TRUE(colorNear(c.at(20, 5), 0x800080ff));
  EXPECT_TRUE(colorNear(c.at(70, 20), kGreen));
  EXPECT_TRUE(colorNear(c.at(75, 20), 0x008000ff));
  EXPECT_TRUE(colorNear(c.at(88, 20), kBlack));
}

// Dots far apart, outlined (an outline reaches past its path), make a picture of separate
// parts; the same dots with an unpainted frame round them all make a picture of one part.
ShapeDataPtr dots(bool oneFrameRoundThem) {
  std::vector<Path> paths;
  for (auto [x, y, s] : {std::tuple{2.0, 2.0, 5.0},
                         {40.3, 3.1, 3.0},
                         {3.5, 27.2, 4.0},
                         {38.0, 26.0, 6.0},
                         {21.7, 14.4, 2.5}}) {
    Path p;
    addSquare(p, x, y, s);
    p.ops.insert(p.ops.begin() + 2,
                 PathOp{PathOp::cubic, x + s, y, x + s + 2, y + s, x + s, y + s});
    p.fill = Paint{Paint::solid, 0xe0f0ffc0};
    p.stroke = kBlue;
    p.strokeWidth = 1.5;
    paths.push_back(p);
  }
  if (oneFrameRoundThem) {
    Path frame;
    addSquare(frame, 4, 4, 36);
    paths.push_back(frame);  // neither filled nor outlined
  }
  auto d = std::make_shared<ShapeData>();
  d->paths = std::move(paths);
  d->computeBounds();
  return d;
}

bool samePixels(Canvas& a, Canvas& b) {
  cairo_surface_flush(a.surface());
  cairo_surface_flush(b.surface());
  const int stride = cairo_image_surface_get_stride(a.surface());
  return std::equal(cairo_image_surface_get_data(a.surface()),
                    cairo_image_surface_get_data(a.surface()) + stride * a.height(),
                    cairo_image_surface_get_data(b.surface()));
}

// The renderer composites a picture of separate parts only around them; what it leaves out
// must be empty. Frame after frame, as images and as vectors, whole and inside rectangles that
// cut through it, it draws what the same picture taken as one part draws.
TEST(RendererShape, APictureOfSeparatePartsDrawsWhatItDrawsAsOnePart) {
  struct Frame {
    const char* what;
    double x, y, scale, rotation, alpha;
    std::vector<PixelRect> rects;  // empty: the whole frame
  };
  const std::vector<PixelRect> cut = {{0, 0, 50, 30}, {60, 40, 36, 24}, {20, 50, 8, 8}};
  const Frame frames[] = {
      {"first sight", 3, 2, 2, 0, 1, {}},
      {"at rest", 3, 2, 2, 0, 1, {}},
      {"at rest, inside rectangles", 3, 2, 2, 0, 1, cut},
      {"moved by a fraction", 3.4, 1.7, 2, 0, 1, cut},
      {"faded", 3.4, 1.7, 2, 0, 0.55, {}},
      {"turned", 40, -6, 2, 35, 1, {}},
      {"turned on", 40, -6, 2, 50, 0.8, cut},
      {"scaling", 2, 2, 1.6, 0, 1, {}},
      {"scaling on", 2, 2, 1.7, 0, 1, cut},
      {"scaling further", 2, 2, 1.85, 0, 1, {}},
      {"mirrored", 90, 2, -2, 0, 1, {}},
  };
  for (bool cached : {true, false}) {
    Canvas parts(96, 64), whole(96, 64);
    parts.renderer().cachePictures = whole.renderer().cachePictures = cached;
    Container partsRoot, wholeRoot;
    auto a = std::make_shared<Shape>(dots(false));
    auto b = std::make_shared<Shape>(dots(true));
    partsRoot.addChild(rect(0, 0, 96, 64, kGreen));
    wholeRoot.addChild(rect(0, 0, 96, 64, kGreen));
    partsRoot.addChild(a);
    wholeRoot.addChild(b);
    for (const Frame& f : frames) {
      SCOPED_TRACE(std::string(f.what) + (cached ? ", cached" : ", vectors"));
      for (Shape* s : {a.get(), b.get()}) {
        s->x = f.x, s->y = f.y, s->rotation = f.rotation, s->alpha = f.alpha;
        s->scaleX = f.scale, s->scaleY = std::abs(f.scale);
      }
      const std::vector<PixelRect> all = {{0, 0, 96, 64}};
      const std::vector<PixelRect>& rects = f.rects.empty() ? all : f.rects;
      parts.renderer().drawFrame(partsRoot, parts.surface(), kWhite, rects);
      whole.renderer().drawFrame(wholeRoot, whole.surface(), kWhite, rects);
      EXPECT_TRUE(samePixels(parts, whole));
    }
  }
}

// A redrawn rectangle holds what a whole redraw gives there, whatever the surface held before,
// in every frame (the first ones draw vectors, later ones cached images): the background is
// left out only where the first picture hides it entirely.
TEST(RendererBackground, RedrawnRectanglesShowTheBackgroundWhereverTheFirstPictureLetsItThrough) {
  const auto backdrop = [](Rgba color, double side) {
    Path p;
    addSquare(p, 0, 0, side);
    p.fill = Paint{Paint::solid, color};
    return shapeOf({p});
  };
  struct Case {
    const char* what;
    std::function<DisplayPtr()> first;
  };
  const Case cases[] = {
      {"opaque over the rectangles", [&] { return backdrop(kBlue, 40); }},
      {"see-through", [&] { return backdrop(0x0000ff80, 40); }},
      {"short of the rectangles", [&] { return backdrop(kBlue, 20); }},
      {"faded",
       [&] {
         auto s = backdrop(kBlue, 40);
         s->alpha = 0.5;
         return s;
       }},
      {"masked",
       [&] {
         auto holder = std::make_shared<Container>();
         holder->mask = rect(0, 0, 16, 40, kGreen);
         holder->addChild(backdrop(kBlue, 40));
         return holder;
       }},
      {"turned",
       [&] {
         auto s = backdrop(kBlue, 100);  // still over all of the frame
         s->x = 10, s->y = -40, s->rotation = 20;
         return s;
       }},
      {"a rectangle", [&] { return rect(0, 0, 40, 40, kBlue); }},
  };
  const std::vector<PixelRect> rects = {{2, 3, 20, 10}, {25, 5, 10, 20}};
  for (const Case& k : cases) {
    Container root;
    root.addChild(k.first());
    root.addChild(rect(6, 6, 5, 5, kRed));
    Canvas whole(40, 30), redrawn(40, 30);
    whole.render(root, kWhite);
    for (int frame = 0; frame < 4; ++frame) {
      cairo_t* cr = cairo_create(redrawn.surface());
      cairo_set_source_rgb(cr, 1, 0, 1);  // what an earlier frame left
      cairo_paint(cr);
      cairo_destroy(cr);
      redrawn.renderer().drawFrame(root, redrawn.surface(), kWhite, rects);
      for (const PixelRect& r : rects) {
        for (int y = r.y; y < r.y + r.h; ++y) {
          for (int x = r.x; x < r.x + r.w; ++x) {
            ASSERT_TRUE(colorNear(redrawn.at(x, y), whole.at(x, y), 2))
                << k.what << ", frame " << frame << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace hh::test
