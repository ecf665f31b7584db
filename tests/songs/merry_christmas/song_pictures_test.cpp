// What the scenes show as a child sees them: in scene 6 Santa's sleigh and its reindeer fly
// over the village, never across a cottage, the tree or the snowman. Each is drawn alone on
// frames all along the sleigh's crossing, and their pictures must not meet.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace hh::test
