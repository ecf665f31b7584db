// Redrawing only what changed must give the pixels of a whole redraw: a table of single
// changes, then hundreds of frames of random changes to a tree of pictures, rectangles, text,
// faded groups, masks and scattered parts. Two checks each frame: every pixel that a whole
// redraw changed lies inside a rectangle handed on (a region left out would keep the old
// picture), and the redrawn pixels match the whole redraw's up to the clip's rounding. Cairo
// rasterizes a path that the clip cuts through otherwise than one it draws whole, which moves an
// anti-aliased edge pixel by up to about one sixteenth of its coverage.
#include "platform/render/frame_changes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "tests/platform/render/canvas.h"
#include "tests/platform/render/test_fonts.h"

namespace hh::test {
namespace {

constexpr int kW = 64, kH = 48;
constexpr int kClipRounding = 16;  // levels of 255

std::shared_ptr<Shape> blob(double x, double y, Rgba color) {
  Path p;
  addSquare(p, 0, 0, 8);
  p.ops.insert(p.ops.begin() + 2, PathOp{PathOp::cubic, 3, -3, 6, -3, 8, 0});
  p.fill = Paint{Paint::solid, color};
  p.stroke = kBlack;
  p.strokeWidth = 1.5;
  auto s = shapeOf({p});
  s->x = x;
  s->y = y;
  return s;
}

// Small dots far apart, as a sheet of snowflakes: one picture of separate parts.
std::shared_ptr<Shape> flakes() {
  std::vector<Path> dots;
  for (auto [x, y] : {std::pair{2, 2}, {54, 3}, {3, 40}, {52, 38}, {28, 20}}) {
    Path p;
    addSquare(p, x, y, 4);
    p.fill = Paint{Paint::solid, 0xffffffd0};
    dots.push_back(p);
  }
  return shapeOf(dots);
}

struct Scene {
  std::shared_ptr<Container> root = std::make_shared<Container>();
  std::shared_ptr<FilledRect> backdrop = rect(0, 0, kW, kH, 0xe0e0c0ff);
  std::shared_ptr<Shape> a = blob(5, 5, kRed), b = blob(20, 10, kBlue);
  std::shared_ptr<Container> group = std::make_shared<Container>();
  std::shared_ptr<FilledRect> inGroup = rect(30, 20, 10, 10, kGreen);
  std::shared_ptr<TextField> text = std::make_shared<TextField>();
  std::shared_ptr<FilledRect> wipe = rect(0, 30, 20, 18, kBlack);
  std::shared_ptr<Shape> snow = flakes();

  Scene() {
    root->addChild(backdrop);
    root->addChild(a);
    root->addChild(b);
    group->addChild(inGroup);
    group->addChild(blob(34, 24, kRed));
    root->addChild(group);
    root->addChild(snow);
    text->setText("Hi");
    text->format.size = 12;
    text->format.outline = 1;
    text->x = 4;
    text->y = 32;
    text->mask = wipe;
    root->addChild(text);
    root->addChild(wipe);
  }
};

// Draws the scene's frames incrementally on one canvas and whole on another, after each change
// (as vectors: the picture cache's images depend on what each renderer drew before).
class Frames {
 public:
  explicit Frames(Scene& s) : s_(s) {
    registerFonts();
    incremental_.renderer().cachePictures = whole_.renderer().cachePictures = false;
    step();
  }
  // The rectangles redrawn for this frame.
  std::vector<PixelRect> step() {
    std::vector<Rgba> before(kW * kH);
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) before[y * kW + x] = whole_.at(x, y);
    }
    std::vector<PixelRect> rects = changes_.next(*s_.root, kW, kH);
    incremental_.renderer().drawFrame(*s_.root, incremental_.surface(), kWhite, rects);
    whole_.render(*s_.root);
    missed_ = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        const bool inside = std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
          return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
        });
        if (!inside && whole_.at(x, y) != before[y * kW + x]) ++missed_;
      }
    }
    return rects;
  }
  int difference() { return maxDifference(incremental_, whole_); }
  // Pixels the last frame changed outside every rectangle it redrew.
  int missed() const { return missed_; }

 private:
  Scene& s_;
  FrameChanges changes_;
  Canvas incremental_{kW, kH}, whole_{kW, kH};
  int missed_ = 0;
};

TEST(FrameChanges, EachKindOfChangeRedrawsWhatItMustAndNoMore) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    bool somethingRedrawn;
  };
  const Case cases[] = {
      {"nothing", [](Scene&) {}, false},
      {"a picture moves", [](Scene& s) { s.a->x += 3; }, true},
      {"a picture turns", [](Scene& s) { s.b->rotation = 30; }, true},
      {"a rectangle's colour", [](Scene& s) { s.inGroup->color = kBlue; }, true},
      {"hidden", [](Scene& s) { s.b->visible = false; }, true},
      {"removed", [](Scene& s) { s.root->removeChild(s.a.get()); }, true},
      {"added", [](Scene& s) { s.root->addChild(blob(40, 2, kGreen)); }, true},
      {"order", [](Scene& s) { s.root->setChildIndex(s.b.get(), 1); }, true},
      {"a group fades", [](Scene& s) { s.group->alpha = 0.5; }, true},
      {"a group moves", [](Scene& s) { s.group->y -= 4; }, true},
      {"the text changes", [](Scene& s) { s.text->setText("Ho"); }, true},
      {"the text's outline", [](Scene& s) { s.text->format.outlineColor = kRed; }, true},
      {"the mask moves", [](Scene& s) { s.wipe->x += 5; }, true},
      {"a picture's art", [](Scene& s) { s.a->data = blob(0, 0, kGreen)->data; }, true},
      {"scattered parts drift", [](Scene& s) { s.snow->y += 1.5, s.snow->x -= 0.5; }, true},
      {"scattered parts fade", [](Scene& s) { s.snow->alpha = 0.4; }, true},
      {"scattered parts turn", [](Scene& s) { s.snow->rotation = 10; }, true},
      {"scattered parts' art", [](Scene& s) { s.snow->data = flakes()->data; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    Frames frames(scene);
    c.change(scene);
    const std::vector<PixelRect> rects = frames.step();
    EXPECT_EQ(!rects.empty(), c.somethingRedrawn);
    EXPECT_EQ(frames.missed(), 0);
    EXPECT_LE(frames.difference(), kClipRounding);
    if (c.somethingRedrawn) {
      EXPECT_TRUE(frames.step().empty()) << "nothing more changed";
    }
  }
}

TEST(FrameChanges, AMovingPictureRedrawsLittleAndANewSizeRedrawsAll) {
  registerFonts();
  Scene scene;
  FrameChanges changes;
  EXPECT_EQ(changes.next(*scene.root, kW, kH), (std::vector<PixelRect>{{0, 0, kW, kH}}));
  scene.a->x += 1;
  std::vector<PixelRect> rects = changes.next(*scene.root, kW, kH);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_LT(rects[0].w * rects[0].h, kW * kH / 4);
  EXPECT_EQ(changes.next(*scene.root, kW + 1, kH), (std::vector<PixelRect>{{0, 0, kW + 1, kH}}));
  changes.forget();
  EXPECT_EQ(changes.next(*scene.root, kW + 1, kH), (std::vector<PixelRect>{{0, 0, kW + 1, kH}}));
}

TEST(FrameChanges, APictureOfScatteredPartsRedrawsAroundThemNotItsWholeBox) {
  Scene scene;
  FrameChanges changes;
  changes.next(*scene.root, kW, kH);
  auto covered = [](const std::vector<PixelRect>& rects) {
    int area = 0;
    for (const PixelRect& r : rects) area += r.w * r.h;
    return area;
  };
  scene.snow->y += 1;
  const std::vector<PixelRect> moved = changes.next(*scene.root, kW, kH);
  EXPECT_EQ(moved.size(), 5u) << "one rectangle for each dot, old and new place together";
  EXPECT_LT(covered(moved), kW * kH / 6);
  scene.snow->alpha = 0.5;
  EXPECT_LT(covered(changes.next(*scene.root, kW, kH)), kW * kH / 6);
}

TEST(FrameChanges, RandomChangesFrameAfterFrameGiveTheWholeRedrawsPixels) {
  Scene scene;
  Frames frames(scene);
  std::mt19937 rng(7);
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  std::vector<DisplayPtr> things = {scene.a,    scene.b,    scene.group, scene.inGroup,
                                    scene.text, scene.wipe, scene.snow};
  for (int frame = 0; frame < 300; ++frame) {
    for (int k = pick(3); k > 0; --k) {
      DisplayObject& o = *things[pick(int(things.size()))];
      switch (pick(6)) {
        case 0:
          o.x += pick(7) - 3;
          break;
        case 1:
          o.y += pick(7) - 3;
          break;
        case 2:
          o.rotation = pick(360);
          break;
        case 3:
          o.alpha = pick(5) / 4.0;
          break;
        case 4:
          o.visible = !o.visible;
          break;
        case 5:
          o.scaleX = 0.5 + pick(4) / 2.0;
          break;
      }
    }
    if (pick(10) == 0) scene.root->setChildIndex(scene.b.get(), pick(scene.root->numChildren()));
    if (pick(15) == 0) scene.text->setText(frame % 2 ? "Hollyhop" : "hop");
    frames.step();
    ASSERT_EQ(frames.missed(), 0) << "frame " << frame;
    ASSERT_LE(frames.difference(), kClipRounding) << "frame " << frame;
  }
}

}  // namespace
}  // namespace hh::test
