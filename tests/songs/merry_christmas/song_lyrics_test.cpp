// The lyric line over the whole song: every cue's line once, wiped in time with the singing,
// in the colours the scene schedule gives scene by scene.
#include <gtest/gtest.h>

#include <cmath>

#include "playback/cue_files.h"
#include "tests/songs/merry_christmas/merry_rig.h"
#include "tests/support/lyric_colours.h"

namespace hh::test {
namespace {

constexpr Rgba kBlack = 0x000000ff, kWhite = 0xffffffff;

// The colours a line of bucket b is shown in: each end window recolours the lines after its
// first position (the line of that very bucket is shown before any watcher sees it).
LyricColours expectedColours(int bucket) {
  const int windowStarts[] = {42, 73, 96, 129, 153};
  int changes = 0;
  for (int a : windowStarts) changes += bucket > a;
  return changes % 2 == 0 ? LyricColours{kBlack, kWhite} : LyricColours{kWhite, kBlack};
}

TEST(MerryLyrics, EveryCueShowsOnceWithItsWipeInTheSchedulesColours) {
  CueTableSet cues;
  std::string error;
  ASSERT_TRUE(loadCueTables(packDir() + "/songs", cues, error)) << error;
  const std::vector<LyricCue>& table = cues.at("thumb1");

  MerryRig rig;
  rig.startSong();
  const double t0 = rig.loop().now();
  std::map<int, LyricColours> seen;  // by bucket, read as each line comes
  ASSERT_TRUE(runReadingLyricColours(
      rig, [&]() -> const LyricDisplay& { return *rig.player()->lyrics_ins_merrych; },
      [&] { return rig.player()->endScreenShown(); }, 200, seen));

  for (const LyricCue& cue : table) {
    SCOPED_TRACE("bucket " + std::to_string(cue.bucket));
    std::vector<Json> shown = rig.trace().all("lyric", {{"bucket", cue.bucket}});
    // The final blank's bucket passes while the wipe before it still runs (it ends at
    // 117.42 s, and the next tick, at 117.5 s, is in bucket 235): the last line stays.
    if (cue.bucket == 234) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["text"], cue.text);
    double from = cue.bucket * 0.5 + std::fmod(cue.start, 0.5);
    EXPECT_NEAR(double(shown[0]["from"]) - t0, from, 2e-3);
    EXPECT_NEAR(double(shown[0]["to"]) - double(shown[0]["from"]), cue.end - cue.start, 2e-3);
    LyricColours want = expectedColours(cue.bucket);
    EXPECT_EQ(seen.at(cue.bucket).text, want.text);
    EXPECT_EQ(seen.at(cue.bucket).highlight, want.highlight);
  }
  EXPECT_EQ(rig.trace().all("lyric").size() + 1, table.size());
}

}  // namespace
}  // namespace hh::test
