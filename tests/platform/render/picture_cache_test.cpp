#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "platform/render/picture_cache.h"
#include "platform/render/shape_draw.h"
#include "tests/platform/render/canvas.h"

namespace hh::test {
namespace {

// A picture with curves, an outline and a gradient, so that edges and blends are compared.
ShapeDataPtr art() {
  Path body;
  addSquare(body, 1, 1, 9);
  body.ops.insert(body.ops.begin() + 2, PathOp{PathOp::cubic, 6, -2, 9, -2, 10, 1});
  body.fill = Paint{Paint::linear, 0, 0, 0, 12, 12, 0, {{0, kRed}, {1, kBlue}}};
  body.stroke = kBlack;
  body.strokeWidth = 1.5;
  Path eye;
  addSquare(eye, 4, 4, 2);
  eye.fill = Paint{Paint::solid, 0x20c020c0};
  auto d = std::make_shared<ShapeData>();
  d->paths = {body, eye};
  d->computeBounds();
  return d;
}

int maxDifference(Canvas& a, Canvas& b) {
  int worst = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      Rgba p = a.at(x, y), q = b.at(x, y);
      for (int s = 0; s < 32; s += 8) {
        worst = std::max(worst, std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)));
      }
    }
  }
  return worst;
}

// Draws one frame of `data` with `m` through the cache (or as vectors when it declines).
bool drawFrame(PictureCache& cache, Canvas& canvas, const ShapeDataPtr& data,
               const cairo_matrix_t& m, double alpha) {
  cairo_t* cr = cairo_create(canvas.surface());
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_matrix(cr, &m);
  bool cached = cache.draw(cr, data, alpha);
  if (!cached) drawShapeData(cr, *data, alpha);
  cairo_destroy(cr);
  cache.endFrame();
  return cached;
}

TEST(PictureCache, SettledPicturesComeFromImagesThatMatchTheVectors) {
  struct Case {
    const char* what;
    cairo_matrix_t m;
    double alpha;
  };
  const Case cases[] = {
      {"moved", {1, 0, 0, 1, 3, 4}, 1},
      {"scaled", {2, 0, 0, 1.5, 1, 2}, 1},
      {"mirrored", {-1.5, 0, 0, 1.5, 20, 2}, 1},
      {"flipped and faded", {1, 0, 0, -2, 4, 26}, 0.5},
  };
  ShapeDataPtr data = art();
  for (const Case& k : cases) {
    PictureCache cache;
    Canvas frame(30, 30), vectors(30, 30);
    EXPECT_FALSE(drawFrame(cache, frame, data, k.m, k.alpha)) << k.what << ": first sight";
    EXPECT_TRUE(drawFrame(cache, frame, data, k.m, k.alpha)) << k.what;
    EXPECT_TRUE(drawFrame(cache, frame, data, k.m, k.alpha)) << k.what;
    cairo_t* cr = cairo_create(vectors.surface());
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_matrix(cr, &k.m);
    drawShapeData(cr, *data, k.alpha);
    cairo_destroy(cr);
    EXPECT_LE(maxDifference(frame, vectors), 2) << k.what;
  }
}

TEST(PictureCache, RotatedOrRescaledPicturesStayVectorsAndUnusedImagesAreDropped) {
  ShapeDataPtr data = art();
  PictureCache cache;
  Canvas c(30, 30);
  cairo_matrix_t turned;
  cairo_matrix_init_rotate(&turned, 0.3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(drawFrame(cache, c, data, turned, 1)) << i;
  for (int i = 0; i < 5; ++i) {
    cairo_matrix_t m = {1 + 0.1 * i, 0, 0, 1 + 0.1 * i, 2, 2};
    EXPECT_FALSE(drawFrame(cache, c, data, m, 1)) << i;
  }
  EXPECT_EQ(cache.bytes(), 0u);

  cairo_matrix_t still = {1, 0, 0, 1, 2, 2};
  drawFrame(cache, c, data, still, 1);
  drawFrame(cache, c, data, still, 1);
  EXPECT_GT(cache.bytes(), 0u);
  for (int i = 0; i <= PictureCache::kKeepFrames; ++i) cache.endFrame();
  EXPECT_EQ(cache.bytes(), 0u);

  // A picture that is gone takes its image with it.
  drawFrame(cache, c, data, still, 1);
  drawFrame(cache, c, data, still, 1);
  data.reset();
  cache.endFrame();
  EXPECT_EQ(cache.bytes(), 0u);
}

// Through the renderer: new art in a shape shows at once; cached frames under a mask, mirrored
// and faded, look like vector frames.
TEST(PictureCache, RendererFramesMatchVectorFrames) {
  auto build = [](Container& root) {
    auto holder = std::make_shared<Container>();
    holder->mask = rect(0, 0, 18, 30, kGreen);
    auto a = std::make_shared<Shape>(art());
    a->x = 2, a->y = 3;
    auto b = std::make_shared<Shape>(art());
    b->x = 30, b->y = 5, b->scaleX = -2, b->alpha = 0.6;
    holder->addChild(a);
    holder->addChild(b);
    root.addChild(holder);
    return a;
  };
  Container cachedRoot, vectorRoot;
  auto cachedArt = build(cachedRoot);
  auto vectorArt = build(vectorRoot);
  Canvas cached(32, 30), vectors(32, 30);
  vectors.renderer().cachePictures = false;
  for (int frame = 0; frame < 4; ++frame) {
    if (frame == 2) {
      // Replaced art, in both trees.
      Path p;
      addSquare(p, 0, 0, 6);
      p.fill = Paint{Paint::solid, kGreen};
      cachedArt->data = vectorArt->data = shapeOf({p})->data;
    }
    cached.render(cachedRoot);
    vectors.render(vectorRoot);
    EXPECT_LE(maxDifference(cached, vectors), 2) << frame;
  }
}

}  // namespace
}  // namespace hh::test
