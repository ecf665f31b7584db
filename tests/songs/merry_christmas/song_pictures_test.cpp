// What the scenes show as a child sees them: everything to tap stays on the display, and in
// scene 6 Santa's sleigh and its reindeer fly over the village, never across a cottage, the
// tree or the snowman.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/app/frame_pixels.h"
#include "tests/songs/merry_christmas/merry_rig.h"

namespace hh::test {
namespace {

constexpr int kW = 640, kH = 400;  // proportions are what count

int overlap(const Pixels& a, const Pixels& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.at.size(); ++i) {
    if ((a.at[i] & 0xff) >= 128 && (b.at[i] & 0xff) >= 128) ++n;
  }
  return n;
}

// The sleigh and each of the village's pictures are drawn alone on frames all along the
// sleigh's crossing, and their pictures must not meet.
TEST(MerryPictures, TheSleighFliesOverTheVillage) {
  MerryRig rig(kW, kH);
  rig.startSong();
  rig.freshScene(6);
  ClipPtr clip = rig.scene()->clip();
  ASSERT_TRUE(clip);
  DisplayPtr sleigh = clip->find("merrych_sleigh_sc6");
  ASSERT_TRUE(sleigh);
  const char* below[] = {"merrych_house1_sc6", "merrych_house2_sc6", "merrych_tree2_sc6",
                         "merrych_snowman_sc6"};
  // One whole crossing, from the start marker until the sleigh comes back to it.
  const double startX = sleigh->x;
  int frames = 0, seenLeft = 0;
  do {
    rig.shell().run(4.0 / 24);
    frames += 4;
    if (sleigh->x < startX - 400) ++seenLeft;
    Pixels flying = drawnAlone(*rig.shell().root, *sleigh, kW, kH);
    for (const char* name : below) {
      DisplayPtr thing = clip->find(name);
      ASSERT_TRUE(thing) << name;
      EXPECT_EQ(overlap(flying, drawnAlone(*rig.shell().root, *thing, kW, kH)), 0)
          << "the sleigh at x " << sleigh->x << ", y " << sleigh->y << " runs into " << name;
    }
  } while ((sleigh->x < startX - 1 || frames < 24) && frames < 1200);
  EXPECT_GT(seenLeft, 0) << "the sleigh never crossed";
}

// Everything a child can tap in a scene stays on the display on every shape from 16:9 to 4:3,
// at rest and on every frame of what it does when tapped: the bounds of each part of each
// hotspot lie inside the display. What travels across the display (the parade the scene
// moves, the sleigh and the train with their riders, the aeroplane of Santa's act) comes in at
// one side and leaves at the other, so of that only the height is held to the display.
struct Shape {
  int w, h;
};

class MerryInView : public ::testing::TestWithParam<Shape> {};

struct Extent {
  bool any = false;
  Rect bounds;                              // over every frame looked at
  double leftmost = 1e9, rightmost = -1e9;  // of its centre
  void add(const Rect& r) {
    bounds = any ? bounds.united(r) : r;
    any = true;
    leftmost = std::min(leftmost, r.x + r.w / 2);
    rightmost = std::max(rightmost, r.x + r.w / 2);
  }
};

TEST_P(MerryInView, EveryHotspotStaysOnTheDisplayThroughItsAct) {
  const Shape d = GetParam();
  constexpr double kTolerance = 0.5;  // pixels
  const double travels = 0.25 * d.w;  // how far something carried across moves
  MerryRig rig(d.w, d.h);
  rig.startSong();
  for (int n = 1; n <= 8; ++n) {
    rig.freshScene(n);
    Scene* scene = rig.scene();
    ASSERT_TRUE(scene && scene->clip());
    const std::vector<Hotspot>& hotspots = scene->hotspots;
    ASSERT_FALSE(hotspots.empty());
    // Each part of each hotspot over every frame of its act, played through where the set-up
    // leaves it.
    std::vector<std::map<std::string, Extent>> parts(hotspots.size());
    for (std::size_t i = 0; i < hotspots.size(); ++i) {
      ClipPtr clip = hotspots[i].clip.lock();
      ASSERT_TRUE(clip) << "scene " << n << ": " << hotspots[i].row->name;
      const int rest = clip->currentFrame();
      for (int f = 1; f <= clip->totalFrames(); ++f) {
        clip->gotoAndStop(f);
        for (const DisplayPtr& part : clip->children())
          if (part->visible) parts[i][part->name].add(part->boundsIn(nullptr));
      }
      clip->gotoAndStop(rest);
    }
    // Where each hotspot stands as the scene moves it, until the next scene takes over.
    std::vector<Extent> stands(hotspots.size());
    for (int step = 0; step < 80 && rig.scene() == scene; ++step) {
      for (std::size_t i = 0; i < hotspots.size(); ++i) {
        if (ClipPtr clip = hotspots[i].clip.lock()) {
          Point o = clip->localToGlobal({0, 0});
          stands[i].add({o.x, o.y, 0, 0});
        }
      }
      rig.shell().run(0.25);
    }
    for (std::size_t i = 0; i < hotspots.size(); ++i) {
      const bool carried = stands[i].rightmost - stands[i].leftmost > travels;
      for (const auto& [part, e] : parts[i]) {
        const Rect& b = e.bounds;
        const bool across = carried || e.rightmost - e.leftmost > travels;
        const bool offSide = b.x < -kTolerance || b.right() > d.w + kTolerance;
        EXPECT_FALSE(b.y < -kTolerance || b.bottom() > d.h + kTolerance || (offSide && !across))
            << "scene " << n << ": " << hotspots[i].row->name << "." << part
            << " reaches past the display in its act: x " << b.x << " to " << b.right() << ", y "
            << b.y << " to " << b.bottom();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MerryInView,
                         ::testing::Values(Shape{640, 360}, Shape{640, 400}, Shape{640, 480}),
                         [](const auto& info) {
                           return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

}  // namespace
}  // namespace hh::test
