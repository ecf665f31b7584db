#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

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

// Peak signal to noise ratio of two frames' colour channels, in dB (infinite when alike).
double psnr(Canvas& a, Canvas& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      Rgba p = a.at(x, y), q = b.at(x, y);
      for (int s = 8; s < 32; s += 8) {
        const double d = double((p >> s) & 0xff) - double((q >> s) & 0xff);
        sum += d * d;
      }
    }
  }
  const double mse = sum / (3.0 * a.width() * a.height());
  return mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse);
}

void drawVectors(Canvas& canvas, const ShapeDataPtr& data, const cairo_matrix_t& m, double alpha) {
  cairo_t* cr = cairo_create(canvas.surface());
  cairo_set_source_rgba(cr, 1, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_matrix(cr, &m);
  drawShapeData(cr, *data, alpha);
  cairo_destroy(cr);
}

// Turned pictures come from a loose image from the first frame on, and look like their
// vectors: at least 30 dB PSNR on every case (the lowest is printed).
TEST(PictureCache, TurnedPicturesComeFromLooseImagesCloseToTheVectors) {
  struct Case {
    double turn, sx, sy, alpha;
  };
  const Case cases[] = {{0.3, 4, 4, 1},    {1.2, 2.7, 2.7, 1}, {2.6, 5.5, 3, 1},
                        {-0.7, 1, 1, 0.6}, {0.9, -4, 4, 1},    {3.0, 0.6, 0.6, 1}};
  ShapeDataPtr data = art();
  double lowest = INFINITY;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "turn " << k.turn << " scale " << k.sx << "x" << k.sy);
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, 40, 40);
    cairo_matrix_rotate(&m, k.turn);
    cairo_matrix_scale(&m, k.sx, k.sy);
    cairo_matrix_translate(&m, -6, -6);
    PictureCache cache;
    Canvas frame(80, 80), vectors(80, 80);
    EXPECT_TRUE(drawFrame(cache, frame, data, m, k.alpha));
    EXPECT_TRUE(drawFrame(cache, frame, data, m, k.alpha));
    drawVectors(vectors, data, m, k.alpha);
    const double db = psnr(frame, vectors);
    EXPECT_GE(db, 30);
    lowest = std::min(lowest, db);
  }
  std::cout << "lowest PSNR of a loose image against its vectors: " << lowest << " dB\n";
  RecordProperty("lowest_psnr_db", std::to_string(lowest));
}

// A picture whose scale changes every frame is drawn as vectors once, then from loose images
// (one for each rung of scales it passes); one that comes to rest gets its exact image; a
// skewed one stays vectors; unused images go, and so do those of pictures that are gone.
TEST(PictureCache, SmoothlyScalingPicturesUseLooseImagesAndUnusedImagesAreDropped) {
  ShapeDataPtr data = art();
  PictureCache cache;
  Canvas c(60, 60), vectors(60, 60);
  for (int i = 0; i < 6; ++i) {
    cairo_matrix_t m = {1 + 0.1 * i, 0, 0, 1 + 0.1 * i, 2, 2};
    EXPECT_EQ(drawFrame(cache, c, data, m, 1), i > 0) << i;
    drawVectors(vectors, data, m, 1);
    EXPECT_GE(psnr(c, vectors), 30) << i;
  }
  cairo_matrix_t still = {1.5, 0, 0, 1.5, 2, 2};
  drawFrame(cache, c, data, still, 1);
  EXPECT_TRUE(drawFrame(cache, c, data, still, 1));
  drawVectors(vectors, data, still, 1);
  EXPECT_LE(maxDifference(c, vectors), 2) << "at rest: the exact image";

  cairo_matrix_t skewed = {1, 0, 0.5, 1, 2, 2};
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(drawFrame(cache, c, data, skewed, 1)) << i;

  EXPECT_GT(cache.bytes(), 0u);
  for (int i = 0; i <= PictureCache::kKeepFrames; ++i) cache.endFrame();
  EXPECT_EQ(cache.bytes(), 0u);

  // A picture that is gone takes its images with it.
  cairo_matrix_t turned;
  cairo_matrix_init_rotate(&turned, 0.3);
  drawFrame(cache, c, data, turned, 1);
  drawFrame(cache, c, data, still, 1);
  drawFrame(cache, c, data, still, 1);
  EXPECT_GT(cache.bytes(), 0u);
  data.reset();
  cache.endFrame();
  EXPECT_EQ(cache.bytes(), 0u);
}

// Copies of one picture, each scaling in its own way in the same frames, all come from loose
// images once they move (not only the copy drawn first); and a picture held for one frame
// between moves goes on from loose images.
TEST(PictureCache, CopiesScalingApartAndPicturesPausingBetweenMovesStayLoose) {
  ShapeDataPtr data = art();
  PictureCache cache;
  Canvas c(60, 60);
  for (int i = 0; i < 5; ++i) {
    cairo_t* cr = cairo_create(c.surface());
    for (int copy = 0; copy < 3; ++copy) {
      const double s = 1 + 0.07 * i + 0.3 * copy;
      cairo_matrix_t m = {s, 0, 0, 2 - 0.05 * i, 2.0 + 15 * copy, 2};
      cairo_set_matrix(cr, &m);
      EXPECT_EQ(cache.draw(cr, data, 1), i > 0) << "frame " << i << ", copy " << copy;
    }
    cairo_destroy(cr);
    cache.endFrame();
  }

  PictureCache fresh;
  const double scales[] = {1.1, 1.2, 1.3, 1.3, 1.4, 1.5};
  for (int i = 0; i < 6; ++i) {
    cairo_matrix_t m = {scales[i], 0, 0, scales[i], 2, 2};
    EXPECT_EQ(drawFrame(fresh, c, data, m, 1), i > 0) << "held and moving on, frame " << i;
  }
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
