#include <cairo-ft.h>
#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "platform/render/fonts.h"
#include "tests/platform/render/canvas.h"
#include "tests/platform/render/test_fonts.h"

namespace hh::test {
namespace {

// Where a rendered text field left ink (pixels clearly darker than the white background).
struct Ink {
  int count = 0;
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // inclusive pixel columns/rows
  Rgba darkest = kWhite;
};

Ink inkOf(Canvas& c, int rows = -1) {
  Ink ink;
  int darkest = 3 * 255;
  for (int y = 0; y < (rows < 0 ? c.height() : rows); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      Rgba p = c.at(x, y);
      int sum = int(p >> 24) + int((p >> 16) & 0xff) + int((p >> 8) & 0xff);
      if (sum > 3 * 255 - 60) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      if (sum < darkest) darkest = sum, ink.darkest = p;
    }
  }
  return ink;
}

std::shared_ptr<TextField> field(const std::string& text, const std::string& font, bool bold,
                                 Rgba color = kBlack) {
  auto f = std::make_shared<TextField>();
  f->setText(text);
  f->format = TextFormat{font, 20, bold, color};
  return f;
}

TEST(Fonts, BadBytesAreRefusedWithAReason) {
  std::vector<std::uint8_t> truncated = bytesOf(kRegularFont);
  truncated.resize(64);
  const std::vector<std::uint8_t> cases[] = {
      {}, {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}, truncated};
  for (const auto& bytes : cases) {
    std::string err;
    EXPECT_FALSE(registerFont("Broken", false, bytes, &err)) << bytes.size();
    EXPECT_NE(err.find("Broken"), std::string::npos) << err;
    EXPECT_FALSE(registerFont("Broken", false, bytes, nullptr));
  }
  // Nothing of the refused face was kept: the name falls back to another face.
  registerFonts();
  EXPECT_EQ(fontFace("Broken", false), fontFace("Font1", false));
}

TEST(Fonts, LookupFallsBackToEmboldenedThenAnyFace) {
  registerFonts();
  cairo_font_face_t* regular = fontFace("Font1", false);
  EXPECT_NE(fontFace("Font1", true), regular);
  EXPECT_NE(fontFace("Plain", true), fontFace("Plain", false));
  EXPECT_EQ(fontFace("Heavy", false), fontFace("Heavy", true));
  EXPECT_EQ(cairo_font_face_get_type(fontFace("Unknown", false)), CAIRO_FONT_TYPE_FT);
  EXPECT_EQ(cairo_font_face_get_type(fontFace("Unknown", true)), CAIRO_FONT_TYPE_FT);
  EXPECT_NE(fontFace("Unknown", true), fontFace("Unknown", false));
}

// The drawn glyphs stay inside the bounds the measurer reports, fill most of them, and take
// the format's colour; at any scale, and for the real and the emboldened bold.
TEST(TextDrawing, InkStaysInsideTheMeasuredBounds) {
  registerFonts();
  struct Case {
    const char* font;
    bool bold;
    double scale;
  };
  for (Case k : {Case{"Font1", false, 1}, {"Font1", true, 2.5}, {"Plain", true, 1.5}}) {
    Container root;
    auto f = field("Hello, jolly gy!", k.font, k.bold, 0x2040c0ff);
    f->x = 6.3, f->y = 4.6, f->scaleX = f->scaleY = k.scale;
    root.addChild(f);
    TextField::Metrics m = measureText(f->text(), f->format);
    ASSERT_GT(m.width, 0);
    EXPECT_DOUBLE_EQ(f->localBounds().w, m.width);  // the measurer is the installed one
    EXPECT_DOUBLE_EQ(f->localBounds().h, m.height);

    Canvas c(int(f->width()) + 20, int(f->height()) + 20);
    c.render(root);
    Ink ink = inkOf(c);
    Rect b = f->boundsIn(nullptr);
    std::string what = std::string(k.font) + (k.bold ? " bold x" : " x") + std::to_string(k.scale);
    ASSERT_GT(ink.count, 100) << what;
    EXPECT_GE(ink.left, int(std::floor(b.x))) << what;
    EXPECT_GE(ink.top, int(std::floor(b.y))) << what;
    EXPECT_LT(ink.right, int(std::ceil(b.right()))) << what;
    EXPECT_LT(ink.bottom, int(std::ceil(b.bottom()))) << what;
    // The box is not much wider or taller than the ink.
    double slack = f->format.size * k.scale * 0.25;
    EXPECT_LT(b.right() - ink.right, slack) << what;
    EXPECT_LT(ink.left - b.x, slack) << what;
    EXPECT_LT(b.bottom() - ink.bottom, slack) << what;
    EXPECT_TRUE(colorNear(ink.darkest, 0x2040c0ff, 8)) << what;
  }
}

// An outlined line: the contour rings the glyphs in its own colour, the bounds grow by its
// width on every side and still hold all the ink, and a faded line is one layer, so the
// contour does not show through the glyphs' fill.
TEST(TextDrawing, OutlineRingsTheGlyphsInsideTheGrownBounds) {
  registerFonts();
  auto outlined = [] {
    auto f = field("Jolly gift", "Font1", true, kWhite);
    f->format.outline = 2;
    f->format.outlineColor = kBlack;
    f->x = 3.4, f->y = 2.2, f->scaleX = f->scaleY = 2;
    return f;
  };
  auto f = outlined();
  TextField::Metrics glyphs = measureText(f->text(), f->format);
  EXPECT_DOUBLE_EQ(f->localBounds().w, glyphs.width + 4);
  EXPECT_DOUBLE_EQ(f->localBounds().h, glyphs.height + 4);

  auto drawn = [&](double alpha, std::vector<Rgba>& pixels) {
    Container root;
    auto g = outlined();
    g->alpha = alpha;
    root.addChild(g);
    Canvas c(int(g->width()) + 12, int(g->height()) + 10);
    c.render(root, kRed);
    pixels.clear();
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) pixels.push_back(c.at(x, y));
    return c.width();
  };
  std::vector<Rgba> opaque, faded;
  int w = drawn(1, opaque);
  drawn(0.5, faded);
  Rect b = f->boundsIn(nullptr);
  int fill = 0, contour = 0;
  for (std::size_t i = 0; i < opaque.size(); ++i) {
    int x = int(i) % w, y = int(i) / w;
    if (opaque[i] == kRed) continue;
    EXPECT_TRUE(x >= std::floor(b.x) && x < std::ceil(b.right()) && y >= std::floor(b.y) &&
                y < std::ceil(b.bottom()))
        << "ink outside the bounds at " << x << "," << y;
    if (colorNear(opaque[i], kBlack, 2)) ++contour;
    if (colorNear(opaque[i], kWhite, 2)) {
      ++fill;
      EXPECT_TRUE(colorNear(faded[i], blend(kWhite, kRed, 0.5), 3)) << x << "," << y;
    }
  }
  EXPECT_GT(fill, 200);
  EXPECT_GT(contour, 200);
}

TEST(TextDrawing, BoldDrawsHeavierThanRegular) {
  registerFonts();
  auto inkFor = [](const std::string& font, bool bold) {
    Container root;
    root.addChild(field("Merry Christmas", font, bold));
    Canvas c(220, 40);
    c.render(root);
    return inkOf(c).count;
  };
  EXPECT_GT(inkFor("Font1", true), inkFor("Font1", false) * 11 / 10);
  EXPECT_GT(inkFor("Plain", true), inkFor("Plain", false) * 11 / 10);
}

// cairo refuses malformed UTF-8 by failing the whole context; such text must neither break
// the frame nor its own measuring.
TEST(TextDrawing, MalformedUtf8BreaksNothing) {
  registerFonts();
  Container root;
  auto bad = field("ok \xff\xc3 \xed\xa0\x80!", "Font1", false);
  root.addChild(bad);
  root.addChild(rect(0, 30, 10, 10, kRed));
  Canvas c(120, 40);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(5, 35), kRed));
  EXPECT_GT(inkOf(c, 30).count, 50);
  EXPECT_GT(bad->width(), measureText("ok !", bad->format).width);
}

}  // namespace
}  // namespace hh::test
