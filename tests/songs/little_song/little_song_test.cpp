// The little song driven end to end through the headless runner on its own packs, as a child
// would: a tap on the drum sounds it on its trigger frame, the lamp's toggle switches it on
// and off with its sound each way, scene 1 is torn down for scene 2 at its position, the
// schedule recaps scene 1 (shown afresh, its taps gone), sets scene 2 up again and stops at the
// end screen, whose replay starts the song again. Everything it does comes from its scene
// file and the machinery; its player adds no behaviour of its own.
#include <gtest/gtest.h>

#include "tests/shell/shell_run.h"
#include "tests/songs/little_song/little_assets.h"

namespace hh::test {
namespace {

constexpr double kTick = 0.1, kFrame = 1.0 / 24;

const char* kScript = R"(waitfor ev=screen name=home timeout=20
tap homePlayBtn
wait 0.5
tap allMainThumbs.thumb2
waitfor ev=load movie=LittleSong timeout=5
wait 1
tap drum
wait 1
tap lamp
wait 0.5
tap lamp
waitfor ev=frame movie=LittleSong frame=2 timeout=20
wait 1
tap bird
waitfor ev=frame movie=LittleSong frame=1 timeout=20
wait 0.5
tap drum
wait 0.5
waitfor ev=frame movie=LittleSong frame=3 timeout=20
wait 0.5
tap btnreplay
wait 1
quit
)";

double at(const Json& e) {
  return e["t"].get<double>();
}

TEST(LittleSong, PlaysItsScenesTapsToggleTearDownRecapAndEndScreenFromItsData) {
  LittleAssets assets;
  ShellOptions options;
  options.assetsDir = assets.dir.string();
  options.app = assets.app();
  ShellRun run = runShell(kScript, options);
  ASSERT_EQ(run.status, 0) << (run.trace.events.empty() ? "" : run.trace.events.back().dump());
  const Trace& t = run.trace;

  const int load = t.find("load", {{"movie", "LittleSong"}});
  const int song = t.find("sound", {{"asset", "merry_christmas"}}, load);
  ASSERT_GE(song, 0);
  const double t0 = at(t.events[song]);

  // The drum sounds on its frame 3, two frames after the tap.
  const int drumTap = t.find("tap", {}, song);
  ASSERT_GE(drumTap, 0);
  std::vector<Json> drum = t.all("sound", {{"asset", "merry_sc3_bell"}}, song);
  ASSERT_GE(drum.size(), 1u);
  EXPECT_NEAR(at(drum[0]) - at(t.events[drumTap]), 2 * kFrame, kFrame + 1e-6);

  // The lamp's toggle sounds at each tap, on and off.
  EXPECT_EQ(t.all("sound", {{"asset", "merry_sc5_lamp"}}, song).size(), 2u);

  // Scene 1 hands over at position 16 (8 s), the recap at bucket 32 (16 s), scene 2 again at
  // 38 (19 s), the end screen at 48 (24 s).
  std::vector<Json> frames = t.all("frame", {{"movie", "LittleSong"}}, song);
  ASSERT_GE(frames.size(), 5u);
  const int expected[] = {2, 1, 2, 3, 1};
  const double due[] = {8, 16, 19, 24};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(frames[i]["frame"], expected[i]) << i;
  for (int i = 0; i < 4; ++i) {
    EXPECT_GE(at(frames[i]) - t0, due[i] - 1e-6) << i;
    EXPECT_LE(at(frames[i]) - t0, due[i] + kTick + kFrame + 1e-6) << i;
  }
  // In scene 2 the bird sounds; in the recap the drum takes no tap and sounds nothing.
  EXPECT_EQ(t.all("sound", {{"asset", "merry_sc8_birds"}}, song).size(), 1u);
  EXPECT_EQ(t.all("sound", {{"asset", "merry_sc3_bell"}}, song).size(), 1u);

  // The lyric line shows each cue of the song file once, the recap's with it.
  for (const auto& [bucket, text] : std::vector<std::pair<int, std::string>>{
           {2, "A little song"}, {20, "for the tests"}, {32, "and again"}}) {
    std::vector<Json> lines =
        t.all("lyric", {{"bucket", bucket}}, song, t.find("frame", {{"frame", 3}}, song));
    ASSERT_EQ(lines.size(), 1u) << bucket;
    EXPECT_EQ(lines[0]["text"], text);
  }

  // The end screen stops every sound; its replay starts the recording again on scene 1.
  const int end = t.find("frame", {{"movie", "LittleSong"}, {"frame", 3}}, song);
  EXPECT_GE(t.find("stopall", {}, end), 0);
  const int again = t.find("sound", {{"asset", "merry_christmas"}}, end);
  ASSERT_GE(again, 0);
  EXPECT_GE(t.find("frame", {{"movie", "LittleSong"}, {"frame", 1}}, end), 0);
}

}  // namespace
}  // namespace hh::test
