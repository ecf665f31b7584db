// Outlined text composited from the text cache looks like the same text drawn as vectors at
// whole pixels, faded, scaled or mirrored; text it cannot serve is left to the vectors.
#include "platform/render/text_cache.h"

#include <gtest/gtest.h>

#include "platform/render/shape_draw.h"
#include "tests/platform/render/canvas.h"
#include "tests/platform/render/test_fonts.h"

namespace hh::test {
namespace {

constexpr int kW = 240, kH = 80;

// Draws `field` on `canvas` over a plain background under `m`, from `cache` or as vectors.
bool drawOn(Canvas& canvas, const TextField& field, const cairo_matrix_t& m, double alpha,
            TextCache* cache) {
  cairo_t* cr = cairo_create(canvas.surface());
  cairo_set_source_rgb(cr, 0.2, 0.3, 0.6);
  cairo_paint(cr);
  cairo_set_matrix(cr, &m);
  // A cache that declines leaves just the background: the vector path below runs only without a
  // cache, so a refusal shows in both the result and the pixels.
  bool fromCache = cache && cache->draw(cr, field, alpha);
  if (!cache) drawText(cr, field, alpha);
  cairo_destroy(cr);
  return fromCache;
}

TEST(TextCache, AnOutlinedLineFromItsImageLooksLikeItsVectors) {
  registerFonts();
  struct Case {
    const char* what;
    cairo_matrix_t m;
    double alpha;
  };
  const Case cases[] = {
      {"at whole pixels", {1, 0, 0, 1, 12, 10}, 1},
      {"at a fraction of a pixel (placed at the nearest whole one)", {1, 0, 0, 1, 12.4, 9.7}, 1},
      {"faded", {1, 0, 0, 1, 12, 10}, 0.5},
      {"scaled and mirrored", {-1.5, 0, 0, 1.5, 225, 4}, 1},
  };
  TextField field;
  field.setText("Merry Christmas");
  field.format.size = 24;
  field.format.color = 0xd02020ff;
  field.format.outline = 0.12;
  field.format.outlineColor = 0xffffffff;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new cache for each case makes the first draw build its image and the second find it.
    TextCache cache;
    Canvas cached(kW, kH), vectors(kW, kH);
    EXPECT_TRUE(drawOn(cached, field, c.m, c.alpha, &cache));
    EXPECT_GT(cache.bytes(), 0u);
    const std::size_t bytes = cache.bytes();
    EXPECT_TRUE(drawOn(cached, field, c.m, c.alpha, &cache)) << "again, from the same image";
    // An unchanged size shows that the second draw added no further image.
    EXPECT_EQ(cache.bytes(), bytes);
    // The cache places its image on whole pixels, so the reference is drawn at the rounded origin:
    // 12.4, 9.7 becomes 12, 10. Scale and mirroring stay as they are.
    cairo_matrix_t whole = c.m;
    whole.x0 = std::round(whole.x0), whole.y0 = std::round(whole.y0);
    drawOn(vectors, field, whole, c.alpha, nullptr);
    EXPECT_LE(maxDifference(cached, vectors), 3);
  }
}

TEST(TextCache, ServesOnlyOutlinedTextAtAPlainScaleAndForgetsWhatIsNotShown) {
  registerFonts();
  TextField outlined, plain;
  outlined.setText("Jingle");
  outlined.format.outline = 0.1;
  plain.setText("Jingle");
  Canvas canvas(kW, kH);
  TextCache cache;
  cairo_matrix_t turned;
  cairo_matrix_init_rotate(&turned, 0.3);
  EXPECT_FALSE(drawOn(canvas, outlined, turned, 1, &cache));
  EXPECT_FALSE(drawOn(canvas, plain, {1, 0, 0, 1, 0, 0}, 1, &cache));
  // Neither the turned text nor the text without an outline may leave anything stored.
  EXPECT_EQ(cache.bytes(), 0u);
  EXPECT_TRUE(drawOn(canvas, outlined, {1, 0, 0, 1, 0, 0}, 1, &cache));
  // The same field with new text needs a second image, while the one for the old text is still
  // held; the size taken next covers both.
  outlined.setText("Bells");
  EXPECT_TRUE(drawOn(canvas, outlined, {1, 0, 0, 1, 0, 0}, 1, &cache));
  const std::size_t both = cache.bytes();
  // Runs one frame more than kKeepFrames. Drawing the current text before each endFrame keeps its
  // image in use, while the old text goes unused long enough to be dropped.
  for (int f = 0; f <= TextCache::kKeepFrames; ++f) {
    drawOn(canvas, outlined, {1, 0, 0, 1, 0, 0}, 1, &cache);
    cache.endFrame();
  }
  EXPECT_LT(cache.bytes(), both) << "the line not shown any more was dropped";
  // Guards against the drop emptying the whole cache, which the check above would also accept.
  EXPECT_GT(cache.bytes(), 0u);
}

}  // namespace
}  // namespace hh::test
