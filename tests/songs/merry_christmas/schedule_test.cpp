#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "songs/merry_christmas/merry_schedule.h"

namespace hh {
namespace {

struct Expected {
  int scene;
  double a, b, handOver;
  Anchor anchor;
  LyricColours colours;
  double handOverSeconds;
};

using enum Anchor;
using enum LyricColours;
const Expected kCases[] = {
    {1, 42, 44, 45, asPlaced, whiteOnBlack, 22.5}, {2, 73, 75, 76, centre, blackOnWhite, 38},
    {3, 96, 98, 99, bottom, whiteOnBlack, 49.5},   {4, 129, 131, 132, centre, blackOnWhite, 66},
    {5, 153, 155, 156, centre, whiteOnBlack, 78},  {6, 184, 186, 187, bottom, unchanged, 93.5},
    {7, 208, 210, 211, bottom, unchanged, 105.5},  {8, 246, 246, 248, centre, unchanged, 124},
};

TEST(MerrySchedule, EachSceneAsTheControllerGivesIt) {
  for (const Expected& e : kCases) {
    SCOPED_TRACE(e.scene);
    auto slot = merrySlot(e.scene);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->scene, e.scene);
    EXPECT_EQ(slot->frame, e.scene);
    EXPECT_EQ(slot->clip, "Merry_Sc" + std::to_string(e.scene));
    EXPECT_EQ(slot->window.a, e.a);
    EXPECT_EQ(slot->window.b, e.b);
    EXPECT_EQ(slot->handOver, e.handOver);
    EXPECT_EQ(slot->anchor, e.anchor);
    EXPECT_EQ(slot->colours, e.colours);
    EXPECT_EQ(slot->handOver / 2, e.handOverSeconds);  // a position is a half-second bucket
  }
}

TEST(MerrySchedule, WindowsAreThreeBucketsAndHandOverFollowsThem) {
  const auto& table = merrySchedule();
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    SCOPED_TRACE(table[i].scene);
    EXPECT_EQ(table[i].window.b - table[i].window.a, 2);
    EXPECT_EQ(table[i].handOver, table[i].window.b + 1);
    EXPECT_FALSE(table[i].window.holds(table[i].handOver));
  }
  const MerrySlot& last = table.back();
  EXPECT_EQ(last.window.a, last.window.b);  // one position only
  EXPECT_EQ(last.handOver, kMerrySongEnd);
  EXPECT_FALSE(last.window.holds(kMerrySongEnd));
}

TEST(MerrySchedule, ScenesRunInOrderOnConsecutiveFrames) {
  const auto& table = merrySchedule();
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].scene, static_cast<int>(i) + 1);
    EXPECT_EQ(table[i].frame, static_cast<int>(i) + 1);
    if (i > 0) {
      EXPECT_GT(table[i].window.a, table[i - 1].handOver) << "scene " << i + 1;
    }
  }
  EXPECT_EQ(kMerryEndFrame, table.back().frame + 1);
  EXPECT_EQ(kMerryEndClip, "Merry_Sc9");
}

TEST(MerrySchedule, ColoursAlternateUntilScene5ThenHold) {
  const auto& table = merrySchedule();
  for (std::size_t i = 1; i < 5; ++i) EXPECT_NE(table[i].colours, table[i - 1].colours);
  for (std::size_t i = 5; i < table.size(); ++i) EXPECT_EQ(table[i].colours, unchanged);
}

TEST(MerrySchedule, NoSlotOutsideTheEightScenes) {
  for (int n : {-1, 0, 9, 100}) EXPECT_FALSE(merrySlot(n)) << n;
}

TEST(MerrySchedule, WindowEndsAreIncludedAndNaNLiesInNone) {
  for (const MerrySlot& s : merrySchedule()) {
    EXPECT_TRUE(s.window.holds(s.window.a));
    EXPECT_TRUE(s.window.holds(s.window.b));
    EXPECT_FALSE(s.window.holds(s.window.a - 1));
    EXPECT_FALSE(s.window.holds(std::numeric_limits<double>::quiet_NaN()));
  }
}

}  // namespace
}  // namespace hh
