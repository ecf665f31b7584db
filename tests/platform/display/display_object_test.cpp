/*
 * Pins down the geometry and the tree rules of display objects: how a size turns into a scale, how
 * bounds and points pass through nested transforms, and how children change parents, order and
 * lifetime. The expected numbers are worked out by hand from small rectangles. The later tests
 * build trees with addChild and look at them through parent(), child indexes and dotted paths.
 */
#include <gtest/gtest.h>

#include "platform/display/container.h"
#include "platform/display/shape.h"

namespace hh {
namespace {

// A new scale is the wanted size over the unscaled size, with the old sign kept: width 200 on the
// 50 wide rect gives 4, and the mirrored case turns that into -4.
TEST(DisplayObjectSize, SettersKeepMirroringAndIgnoreRotation) {
  struct Case {
    const char* what;
    double scaleX, scaleY, rotation;
    double setW, setH;
    double wantScaleX, wantScaleY;
  };
  // The rect is 50 × 20.
  const std::vector<Case> cases = {
      {"plain", 1, 1, 0, 100, 10, 2, 0.5},
      {"mirrored keeps its sign", -2, 1, 0, 200, 40, -4, 2},
      {"flipped vertically", 1, -1, 0, 25, 60, 0.5, -3},
      {"rotation does not enter the size", 1, 1, 90, 100, 40, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FilledRect r(50, 20, 0);
    r.scaleX = c.scaleX, r.scaleY = c.scaleY, r.rotation = c.rotation;
    r.setWidth(c.setW);
    // Width goes through its setter and height through the property interface, and both are read
    // back the same way, so the two routes must agree.
    r.set(Prop::height, c.setH);
    EXPECT_DOUBLE_EQ(r.scaleX, c.wantScaleX);
    EXPECT_DOUBLE_EQ(r.scaleY, c.wantScaleY);
    EXPECT_DOUBLE_EQ(r.width(), c.setW);
    EXPECT_DOUBLE_EQ(r.get(Prop::height), c.setH);
  }
}

// A size of 0 cannot be scaled to 100, since the scale would need a division by zero; the old
// scale stays, sign included.
TEST(DisplayObjectSize, EmptyOrFlatBoundsLeaveTheScale) {
  Container empty;
  empty.setWidth(100);
  EXPECT_EQ(empty.scaleX, 1);
  FilledRect flat(0, 10, 0);
  flat.scaleX = -3;
  flat.setWidth(100);
  EXPECT_EQ(flat.scaleX, -3);
}

TEST(ContainerBounds, UnionOfVisibleChildrenInItsSpace) {
  Container c;
  auto a = c.addChild(std::make_shared<FilledRect>(10, 10, 0));
  auto b = c.addChild(std::make_shared<FilledRect>(10, 10, 0));
  a->x = -5;
  b->x = 20, b->y = 30, b->scaleX = -2;  // mirrored: covers x 0..20
  auto hidden = c.addChild(std::make_shared<FilledRect>(1000, 1000, 0));
  hidden->visible = false;
  // The union runs from x -5 to 20 and y 0 to 40. The hidden child would stretch it to 1000 if it
  // counted.
  Rect r = c.localBounds();
  EXPECT_DOUBLE_EQ(r.x, -5);
  EXPECT_DOUBLE_EQ(r.y, 0);
  EXPECT_DOUBLE_EQ(r.w, 25);
  EXPECT_DOUBLE_EQ(r.h, 40);
}

TEST(DisplayObjectTransform, GlobalAndBackThroughRotatedScaledParents) {
  auto root = std::make_shared<Container>();
  auto mid = std::static_pointer_cast<Container>(root->addChild(std::make_shared<Container>()));
  mid->x = 100, mid->rotation = 90;  // clockwise on screen: local +x points down
  auto leaf = mid->addChild(std::make_shared<FilledRect>(10, 4, 0));
  leaf->x = 10, leaf->scaleX = 2;
  // Scale first, then move, then the parent: (1, 0) becomes (2, 0), then (12, 0) in mid, which the
  // quarter turn takes to (0, 12) and mid's x to (100, 12).
  Point g = leaf->localToGlobal({1, 0});
  EXPECT_NEAR(g.x, 100, 1e-9);
  EXPECT_NEAR(g.y, 12, 1e-9);
  Point back = leaf->globalToLocal(g);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  // In mid the leaf covers x 10..30 and y 0..4. The turn swaps the axes and makes the 4 run
  // leftwards from 100, hence x 96..100 and y 10..30.
  Rect inRoot = leaf->boundsIn(root.get());
  EXPECT_NEAR(inRoot.x, 96, 1e-9);
  EXPECT_NEAR(inRoot.y, 10, 1e-9);
  EXPECT_NEAR(inRoot.w, 4, 1e-9);
  EXPECT_NEAR(inRoot.h, 20, 1e-9);
  // Bounds in a space that is not an ancestor go through the display.
  auto other = root->addChild(std::make_shared<Container>());
  other->x = 50;
  EXPECT_NEAR(leaf->boundsIn(other.get()).x, 46, 1e-9);
}

TEST(ContainerChildren, MovingReorderingAndOutlivingTheParent) {
  auto first = std::make_shared<Container>();
  auto second = std::make_shared<Container>();
  auto a = first->addChild(std::make_shared<FilledRect>(1, 1, 0));
  auto b = first->addChild(std::make_shared<FilledRect>(1, 1, 0));
  auto c = second->addChildAt(a, 99);  // moved, index clamped
  EXPECT_EQ(c, a);
  EXPECT_EQ(first->numChildren(), 1);
  EXPECT_EQ(a->parent(), second.get());
  // A negative index is clamped to 0, so b lands in front of a.
  second->addChildAt(b, -4);
  EXPECT_EQ(second->getChildIndex(b.get()), 0);
  second->setChildIndex(b.get(), 10);
  EXPECT_EQ(second->getChildIndex(b.get()), 1);
  EXPECT_TRUE(second->contains(b.get()));
  EXPECT_FALSE(first->contains(b.get()));
  // A container never adopts one of its ancestors.
  auto inner = std::static_pointer_cast<Container>(second->addChild(std::make_shared<Container>()));
  inner->addChild(second);
  EXPECT_EQ(second->parent(), nullptr);
  // Drops the last reference to the container. Its children live on through the pointers held
  // here, and their parent must read null rather than point at the destroyed container.
  second.reset();
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(inner->parent(), nullptr);
}

TEST(ContainerFind, DottedPaths) {
  Container root;
  auto menu = std::make_shared<Container>();
  menu->name = "allMainThumbs";
  root.addChild(menu);
  auto thumb = std::make_shared<Container>();
  thumb->name = "thumb1";
  menu->addChild(thumb);
  auto leaf = std::make_shared<FilledRect>(1, 1, 0);
  leaf->name = "icon";
  thumb->addChild(leaf);

  struct Case {
    const char* path;
    DisplayPtr want;
  };
  const std::vector<Case> cases = {
      {"allMainThumbs", menu},
      {"allMainThumbs.thumb1", thumb},
      {"allMainThumbs.thumb1.icon", leaf},
      {"thumb1", nullptr},                       // not a direct child
      {"allMainThumbs.thumb2", nullptr},         // missing step
      {"allMainThumbs.thumb1.icon.x", nullptr},  // through a leaf
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(root.find(c.path), c.want);
  }
  EXPECT_EQ(root.findAs<FilledRect>("allMainThumbs.thumb1.icon").get(), leaf.get());
  // The path exists but ends at a Container, and a type mismatch gives null just as a missing name
  // does.
  EXPECT_EQ(root.findAs<FilledRect>("allMainThumbs.thumb1"), nullptr);
}

}  // namespace
}  // namespace hh
