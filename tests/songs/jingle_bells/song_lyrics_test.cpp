// The lyric line over the whole song: every cue's line once, wiped in time with the singing,
// white with a black wipe from the first line on (scenes 1, 3 and 7 set those colours and no
// scene sets them back).
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "playback/cue_files.h"
#include "tests/songs/jingle_bells/jingle_rig.h"
#include "tests/support/lyric_colours.h"

namespace hh::test {
namespace {

constexpr Rgba kBlack = 0x000000ff, kWhite = 0xffffffff;

class JingleLyrics : public ::testing::TestWithParam<bool> {};

TEST_P(JingleLyrics, EveryCueShowsOnceWithItsWipeWhiteOverBlack) {
  CueTableSet cues;
  std::string error;
  ASSERT_TRUE(loadCueTables(packDir() + "/songs", cues, error)) << error;
  const std::vector<LyricCue>& table = cues.at("thumb3");

  JingleRig rig;
  rig.startSong(GetParam());
  const double t0 = rig.loop().now();
  std::map<int, LyricColours> seen;  // by bucket, read as each line comes
  ASSERT_TRUE(runReadingLyricColours(
      rig, [&]() -> const LyricDisplay& { return *rig.player()->jingleLyricsAS; },
      [&] { return rig.player()->endScreenShown(); }, 200, seen));

  for (const LyricCue& cue : table) {
    SCOPED_TRACE("bucket " + std::to_string(cue.bucket));
    std::vector<Json> shown = rig.trace().all("lyric", {{"bucket", cue.bucket}});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["text"], cue.text);
    const double from = cue.bucket * 0.5 + std::fmod(cue.start, 0.5);
    EXPECT_NEAR(double(shown[0]["from"]) - t0, from, 2e-3);
    EXPECT_NEAR(double(shown[0]["to"]) - double(shown[0]["from"]), cue.end - cue.start, 2e-3);
    EXPECT_EQ(seen.at(cue.bucket).text, kWhite);
    EXPECT_EQ(seen.at(cue.bucket).highlight, kBlack);
  }
  EXPECT_EQ(rig.trace().all("lyric").size(), table.size());
}

INSTANTIATE_TEST_SUITE_P(Karaoke, JingleLyrics, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "on" : "off"; });

}  // namespace
}  // namespace hh::test
