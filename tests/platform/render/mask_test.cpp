#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "tests/platform/render/canvas.h"

namespace hh::test {
namespace {

// The lyric wipe: a blue highlight copy over a red line, shown only inside a mask rectangle
// that grows from the line's left edge. The mask sits in the tree, as a sibling.
struct Wipe {
  Container root;
  std::shared_ptr<Container> line = std::make_shared<Container>();
  std::shared_ptr<FilledRect> highlight = rect(0, 0, 40, 6, kBlue);
  std::shared_ptr<FilledRect> mask = rect(0, 0, 0, 6, kGreen);

  Wipe() {
    line->x = 4, line->y = 2;
    line->addChild(rect(0, 0, 40, 6, kRed));
    line->addChild(highlight);
    line->addChild(mask);
    highlight->mask = mask;
    root.addChild(line);
  }
};

TEST(RendererMask, RectangleMaskWipesExactly) {
  Wipe w;
  Canvas c(50, 10);
  for (double width : {0.0, 1.0, 7.0, 23.0, 40.0}) {
    w.mask->w = width;
    c.render(w.root);
    int edge = 4 + int(width);  // first display column past the mask
    if (width > 0) {
      EXPECT_TRUE(colorNear(c.at(edge - 1, 4), kBlue, 0)) << width;
    }
    if (width < 40) {
      EXPECT_TRUE(colorNear(c.at(edge, 4), kRed, 0)) << width;
    }
    EXPECT_TRUE(colorNear(c.at(4, 1), kWhite, 0)) << width;  // nothing above the line
  }
  // Half a pixel of mask covers half of that pixel.
  w.mask->w = 10.5;
  c.render(w.root);
  EXPECT_TRUE(colorNear(c.at(14, 4), blend(kBlue, kRed, 0.5), 4));
}

TEST(RendererMask, MaskInTheTreeIsNotDrawnAndUsesItsOwnPlace) {
  // The mask lives in another branch, moved and scaled there; the masked object sits in a
  // shifted parent. The clip follows the mask's place on the display.
  Container root;
  auto branch = std::make_shared<Container>();
  branch->x = 10;
  auto mask = branch->addChild(rect(0, 0, 5, 10, kGreen));
  mask->scaleX = 2;  // display columns 10..19
  root.addChild(branch);
  auto holder = std::make_shared<Container>();
  holder->x = 3;
  auto art = holder->addChild(rect(0, 0, 30, 10, kBlue));  // display columns 3..32
  art->mask = mask;
  root.addChild(holder);
  Canvas c(40, 10);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(9, 5), kWhite, 0));
  EXPECT_TRUE(colorNear(c.at(10, 5), kBlue, 0));
  EXPECT_TRUE(colorNear(c.at(19, 5), kBlue, 0));
  EXPECT_TRUE(colorNear(c.at(20, 5), kWhite, 0));  // the mask itself is not drawn
}

TEST(RendererMask, MaskOffTheDisplaySitsInTheParentSpace) {
  Container root;
  auto holder = std::make_shared<Container>();
  holder->x = 10;
  holder->scaleX = 2;
  auto art = holder->addChild(rect(0, 0, 15, 10, kBlue));  // display columns 10..39
  art->mask = rect(2, 0, 3, 10, kGreen);                   // holder's 2..5: display 14..19
  root.addChild(holder);
  Canvas c(40, 10);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(13, 5), kWhite, 0));
  EXPECT_TRUE(colorNear(c.at(14, 5), kBlue, 0));
  EXPECT_TRUE(colorNear(c.at(19, 5), kBlue, 0));
  EXPECT_TRUE(colorNear(c.at(20, 5), kWhite, 0));
}

// Geometry is what counts: hidden or transparent parts of a mask still let drawing through,
// several parts add up even when they overlap or wind against each other.
TEST(RendererMask, MasksOfSeveralPartsUniteTheirGeometry) {
  auto maskOf = [] {
    auto m = std::make_shared<Container>();
    m->addChild(rect(0, 0, 6, 10, kGreen));
    auto hidden = m->addChild(rect(10, 0, 6, 10, kGreen));
    hidden->visible = false;
    hidden->alpha = 0;
    Path p;  // overlaps the first rectangle, wound the other way
    addSquare(p, 4, 0, 4, false);
    addSquare(p, 30, 2, 6, false);
    p.fill = Paint{Paint::solid, 0x00000010};
    m->addChild(shapeOf({p}));
    return m;
  };
  Container root;
  auto art = root.addChild(rect(0, 0, 40, 10, kBlue));
  art->mask = maskOf();
  Canvas c(40, 10);
  c.render(root);
  struct Probe {
    int x;
    Rgba want;
  };
  for (Probe p : {Probe{1, kBlue},
                  {5, kBlue},
                  {7, kBlue},
                  {8, kWhite},
                  {12, kBlue},
                  {20, kWhite},
                  {32, kBlue},
                  {37, kWhite}}) {
    EXPECT_TRUE(colorNear(c.at(p.x, p.x >= 30 ? 4 : 1), p.want)) << p.x;
  }
}

TEST(RendererMask, MaskedContainerKeepsItsOpacityAndACollapsedMaskHidesAll) {
  Container root;
  auto group = std::make_shared<Container>();
  group->alpha = 0.5;
  group->addChild(rect(0, 0, 20, 10, kBlue));
  group->mask = rect(0, 0, 10, 10, kGreen);
  root.addChild(group);
  Canvas c(20, 10);
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(5, 5), blend(kBlue, kWhite, 0.5)));
  EXPECT_TRUE(colorNear(c.at(15, 5), kWhite, 0));

  group->mask->scaleY = 0;
  c.render(root);
  EXPECT_TRUE(colorNear(c.at(5, 5), kWhite, 0));
}

}  // namespace
}  // namespace hh::test
