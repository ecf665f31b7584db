/*
 * Checks the timing, placing and lyric colours in the song's scene file against the expected
 * schedule. It reads the parsed data directly, before any player binds hooks, so a colour change
 * is recognised by its hook's name and arguments. Positions are half-second buckets: each scene's
 * end window comes first, then its hand-over, then the next scene's window.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "playback/scene_def.h"
#include "tests/songs/merry_christmas/merry_tables.h"

namespace hh {
namespace {

// Which colour the lyric line takes for the next lines, as a scene's window sets it.
enum class LyricColours {
  unchanged,
  whiteOnBlack,  // lyrics_text in format2 (white), lyrics_highlight in format1 (black)
  blackOnWhite,  // lyrics_text in format1 (black), lyrics_highlight in format2 (white)
};

// Other hooks are skipped, and a lyricFormats hook with any other pairing is passed over too, so
// it reads as unchanged.
LyricColours coloursOf(const SceneData& s) {
  for (const HookRef& h : s.inWindow) {
    if (h.name != "lyricFormats") continue;
    if (h.text("text") == "format2" && h.text("highlight") == "format1")
      return LyricColours::whiteOnBlack;
    if (h.text("text") == "format1" && h.text("highlight") == "format2")
      return LyricColours::blackOnWhite;
  }
  return LyricColours::unchanged;
}

// A scene without a window gets a default EndWindow.
EndWindow windowOf(const SceneData& s) {
  return s.window ? EndWindow{s.window->first, s.window->second} : EndWindow{};
}

const std::vector<SceneData>& schedule() {
  return test::merrySceneFile().scenes;
}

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
  ASSERT_EQ(schedule().size(), 8u);
  for (const Expected& e : kCases) {
    SCOPED_TRACE(e.scene);
    const SceneData& slot = schedule()[static_cast<std::size_t>(e.scene - 1)];
    EXPECT_EQ(slot.number, e.scene);
    EXPECT_EQ(slot.frame, e.scene);
    EXPECT_EQ(slot.clip, "Merry_Sc" + std::to_string(e.scene));
    EXPECT_EQ(windowOf(slot).a, e.a);
    EXPECT_EQ(windowOf(slot).b, e.b);
    ASSERT_TRUE(slot.handOver);
    EXPECT_EQ(*slot.handOver, e.handOver);
    EXPECT_EQ(slot.place.anchor, e.anchor);
    EXPECT_EQ(coloursOf(slot), e.colours);
    EXPECT_EQ(*slot.handOver / 2, e.handOverSeconds);  // a position is a half-second bucket
  }
}

// Both ends belong to the window, so b - a = 2 means three buckets; the last scene is the
// exception, with 246 alone and its hand-over two later.
TEST(MerrySchedule, WindowsAreThreeBucketsAndHandOverFollowsThem) {
  const auto& table = schedule();
  for (std::size_t i = 0; i + 1 < table.size(); ++i) {
    SCOPED_TRACE(table[i].number);
    EndWindow w = windowOf(table[i]);
    EXPECT_EQ(w.b - w.a, 2);
    EXPECT_EQ(*table[i].handOver, w.b + 1);
    EXPECT_FALSE(w.holds(*table[i].handOver));
  }
  const SceneData& last = table.back();
  EndWindow w = windowOf(last);
  EXPECT_EQ(w.a, w.b);             // one position only
  EXPECT_EQ(*last.handOver, 248);  // the end of the song
  EXPECT_FALSE(w.holds(*last.handOver));
}

TEST(MerrySchedule, ScenesRunInOrderOnConsecutiveFrames) {
  const auto& table = schedule();
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].number, static_cast<int>(i) + 1);
    EXPECT_EQ(table[i].frame, static_cast<int>(i) + 1);
    if (i > 0) {
      // Scene 2's window opens at 73, well after scene 1 hands over at 45, so no window can act on
      // a scene not yet shown.
      EXPECT_GT(windowOf(table[i]).a, *table[i - 1].handOver) << "scene " << i + 1;
    }
  }
  const auto& end = test::merrySceneFile().endPicture;
  ASSERT_TRUE(end);
  // The end picture takes the frame after the last scene: 8 + 1 = 9.
  EXPECT_EQ(end->frame, table.back().frame + 1);
  EXPECT_EQ(end->clip, "Merry_Sc9");
  EXPECT_EQ(test::merrySceneFile().frames, end->frame);  // the movie's last frame
}

// The first loop compares scenes 1 to 5 pairwise; the second covers scenes 6 to 8.
TEST(MerrySchedule, ColoursAlternateUntilScene5ThenHold) {
  const auto& table = schedule();
  for (std::size_t i = 1; i < 5; ++i) EXPECT_NE(coloursOf(table[i]), coloursOf(table[i - 1]));
  for (std::size_t i = 5; i < table.size(); ++i) EXPECT_EQ(coloursOf(table[i]), unchanged);
}

// Comparisons with NaN are false, so a window test written as "not outside" would wrongly accept
// it.
TEST(MerrySchedule, WindowEndsAreIncludedAndNaNLiesInNone) {
  for (const SceneData& s : schedule()) {
    EndWindow w = windowOf(s);
    EXPECT_TRUE(w.holds(w.a));
    EXPECT_TRUE(w.holds(w.b));
    EXPECT_FALSE(w.holds(w.a - 1));
    EXPECT_FALSE(w.holds(std::numeric_limits<double>::quiet_NaN()));
  }
}

}  // namespace
}  // namespace hh
