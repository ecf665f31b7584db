/*
 * Checks the search for the object under a point, the lookup of visible objects by name, and the
 * centre of an object's visible part. The hit cases share one scene of two overlapping squares:
 * each case changes a fresh copy, then asks for one point and compares the name of what was hit.
 * Points are chosen so that a wrong rule gives a different answer, often the square underneath
 * instead of the front one.
 */
#include <gtest/gtest.h>

#include "platform/display/hit_test.h"
#include "platform/display/shape.h"

namespace hh {
namespace {

// Returns the same pointer with its own type, so a named object can be created within an
// expression.
template <class T>
std::shared_ptr<T> named(std::shared_ptr<T> o, std::string name) {
  o->name = std::move(name);
  return o;
}

// Position is set on the object, not in its shape, so rotation and mirroring turn about (x, y),
// the top left corner.
std::shared_ptr<FilledRect> rect(std::string name, double x, double y, double w, double h) {
  auto r = named(std::make_shared<FilledRect>(w, h, 0), std::move(name));
  r->x = x, r->y = y;
  return r;
}

// "back" covers 0..100 square; "front" covers 50..150, drawn above it.
struct Scene {
  // Must stay the first member: the initializers of the two squares below add them to it.
  std::shared_ptr<Container> root = std::make_shared<Container>();
  DisplayPtr back = root->addChild(rect("back", 0, 0, 100, 100));
  DisplayPtr front = root->addChild(rect("front", 50, 50, 100, 100));

  // Moves the front square into a new container added last. The holder sits at the origin, so the
  // square keeps its place and stays on top until a case changes the holder.
  std::shared_ptr<Container> wrapFront() {
    auto holder = named(std::make_shared<Container>(), "holder");
    root->addChild(holder);
    holder->addChild(front);
    return holder;
  }
};

// Most cases tap (75, 75), where the squares overlap: when the front one is ruled out, the tap
// must fall through to "back" and not simply find nothing.
TEST(HitTest, TopmostVisibleTappableGeometryUnderThePoint) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> tweak;
    Point p;
    const char* want;  // nullptr: nothing
  };
  const std::vector<Case> cases = {
      {"topmost wins", [](Scene&) {}, {75, 75}, "front"},
      {"only the lower one there", [](Scene&) {}, {25, 25}, "back"},
      {"nothing there", [](Scene&) {}, {200, 10}, nullptr},
      {"raised below one wins",
       [](Scene& s) { s.root->setChildIndex(s.back.get(), 1); },
       {75, 75},
       "back"},
      {"hidden", [](Scene& s) { s.front->visible = false; }, {75, 75}, "back"},
      {"ignoring taps", [](Scene& s) { s.front->ignoreTaps = true; }, {75, 75}, "back"},
      {"inside a hidden container",
       [](Scene& s) { s.wrapFront()->visible = false; },
       {75, 75},
       "back"},
      {"inside a container ignoring taps",
       [](Scene& s) { s.wrapFront()->ignoreTaps = true; },
       {75, 75},
       "back"},
      {"collapsed to scale 0", [](Scene& s) { s.front->scaleY = 0; }, {75, 75}, "back"},
      // Turned a quarter clockwise about (50,50): now covers x -50..50, y 50..150.
      {"rotated onto the point", [](Scene& s) { s.front->rotation = 90; }, {25, 75}, "front"},
      {"rotated away", [](Scene& s) { s.front->rotation = 90; }, {120, 75}, nullptr},
      {"mirrored onto the point", [](Scene& s) { s.front->scaleX = -1; }, {25, 75}, "front"},
      {"mirrored away", [](Scene& s) { s.front->scaleX = -1; }, {120, 75}, nullptr},
      {"mirrored inside a rotated container",
       [](Scene& s) {
         auto h = s.wrapFront();
         h->x = 200, h->rotation = 180, s.front->scaleX = -1;  // covers x 150..250, y -150..-50
       },
       {200, -100},
       "front"},
      // A mask off the display sits in the masked object's parent space.
      {"inside a loose mask",
       [](Scene& s) { s.front->mask = rect("m", 130, 130, 20, 20); },
       {140, 140},
       "front"},
      {"outside a loose mask",
       [](Scene& s) { s.front->mask = rect("m", 130, 130, 20, 20); },
       {75, 75},
       "back"},
      // A mask on the display is placed where it is there, its children are its geometry, and
      // it takes no taps itself although it lies on top.
      {"inside a mask on the display",
       [](Scene& s) {
         // The mask is added last and covers 60..80, so the tap at (70, 70) would hit the mask
         // itself if masks took taps.
         auto m = named(std::make_shared<Container>(), "maskHolder");
         m->x = 60, m->y = 60;
         m->addChild(rect("maskShape", 0, 0, 20, 20));
         s.root->addChild(m);
         s.front->mask = m;
       },
       {70, 70},
       "front"},
      {"outside a mask on the display",
       [](Scene& s) {
         auto m = named(std::make_shared<Container>(), "maskHolder");
         m->x = 60, m->y = 60;
         m->addChild(rect("maskShape", 0, 0, 20, 20));
         // Two separate shapes, at 60..80 and 140..160. The point (90, 90) lies inside the bounds
         // of the whole mask but on neither shape, so testing the bounds alone would wrongly let
         // it through.
         m->addChild(rect("alsoMask", 80, 80, 20, 20));
         s.root->addChild(m);
         s.front->mask = m;
       },
       {90, 90},
       "back"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    c.tweak(s);
    DisplayPtr hit = hitTest(*s.root, c.p);
    if (!c.want) {
      EXPECT_EQ(hit, nullptr);
    } else {
      // Stops here on null, as the next line reads through the pointer.
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->name, c.want);
    }
  }
}

// Two objects share the name "thumb1", one under "menu" and one under the later "other", so the
// name of the match's parent tells which one was found. In "a longer path" the path starts at the
// root's own name.
TEST(FindVisibleByName, TopmostVisibleMatchOfANameOrPath) {
  struct Case {
    const char* what;
    std::vector<std::string> hidden;
    const char* name;
    const char* wantParent;  // parent's name of the match; nullptr: none
  };
  const std::vector<Case> cases = {
      {"the later of two wins", {}, "thumb1", "other"},
      {"a path picks its parent", {}, "menu.thumb1", "menu"},
      {"a hidden ancestor hides it", {"other"}, "thumb1", "menu"},
      {"a hidden match on its own", {"menu"}, "menu.thumb1", nullptr},
      {"a path whose parent differs", {}, "nope.thumb1", nullptr},
      {"a longer path", {}, "stage.menu.thumb1", "menu"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto root = named(std::make_shared<Container>(), "stage");
    auto menu = named(std::make_shared<Container>(), "menu");
    auto other = named(std::make_shared<Container>(), "other");
    root->addChild(menu);
    root->addChild(other);
    menu->addChild(rect("thumb1", 0, 0, 10, 10));
    other->addChild(rect("thumb1", 0, 0, 10, 10));
    // Looks among the root's direct children, so a case can hide "menu" or "other" but not a thumb
    // by itself.
    for (auto& h : c.hidden) root->getChildByName(h)->visible = false;
    DisplayPtr found = findVisibleByName(*root, c.name);
    if (!c.wantParent) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->name, "thumb1");
      EXPECT_EQ(found->parent()->name, c.wantParent);
    }
  }
}

TEST(VisibleCentre, OfThePartOnTheDisplay) {
  auto root = std::make_shared<Container>();
  auto r = root->addChild(rect("r", -50, 10, 100, 20));
  Rect display = Rect::of(0, 0, 200, 100);
  // The rect covers x -50..50, of which 0..50 is on the display, so the centre is at 25 and not at
  // 0. Its height is fully visible: 10..30 gives 20.
  Point c = visibleCentre(*r, display);
  EXPECT_DOUBLE_EQ(c.x, 25);
  EXPECT_DOUBLE_EQ(c.y, 20);
  // Now the rect spans -500..-400 and no part is visible; the result is the centre of the whole
  // rect.
  r->x = -500;
  c = visibleCentre(*r, display);
  EXPECT_DOUBLE_EQ(c.x, -450);
}

}  // namespace
}  // namespace hh
