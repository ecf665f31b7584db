// The song as a child sees and hears it when nothing is tapped: through the headless runner on
// the generated packs, from the selection screen to the end screen, read back from the trace.
#include <gtest/gtest.h>

#include <cmath>

#include "app/app_factory.h"
#include "tests/songs/merry_christmas/merry_rig.h"

namespace hh::test {
namespace {

constexpr double kTick = 0.1, kFrame = 1.0 / 24;

std::string intoTheSong(bool karaoke) {
  std::string s =
      "waitfor ev=screen name=home timeout=20\n"
      "tap homePlayBtn\n"
      "wait 0.5\n";
  if (karaoke) s += "tap btnKaraoke\nwait 0.5\n";
  return s + "tap allMainThumbs.thumb1\nwaitfor ev=load movie=MerryChristmas timeout=5\n";
}

ShellRun runApp(const std::string& script) {
  ShellOptions options;
  options.assetsDir = packDir();
  options.app = makeApp(Settings{});
  return runShell(script, options);
}

struct Untouched {
  bool karaoke;
  const char* recording;
};

class UntouchedSong : public ::testing::TestWithParam<Untouched> {};

// The movie's frames change at the hand-overs and the end screen comes at 124 s of the
// recording, each within one lyric tick and one display frame; the sung or the instrumental
// recording plays as the karaoke switch says.
TEST_P(UntouchedSong, ScenesChangeOnTheScheduleAndTheEndScreenFollows) {
  ShellRun run = runApp(intoTheSong(GetParam().karaoke) +
                        "waitfor ev=frame frame=9 timeout=200\nwait 2\nquit\n");
  ASSERT_EQ(run.status, 0);
  int load = run.trace.find("load", {{"movie", "MerryChristmas"}});
  int start = run.trace.find("sound", {{"asset", GetParam().recording}}, load);
  ASSERT_GE(start, 0);
  double t0 = run.trace.events[start]["t"];
  EXPECT_EQ(run.trace.find("sound",
                           {{"asset", GetParam().karaoke ? "merry_christmas"
                                                         : "merry_christmas_instrumental"}},
                           start),
            -1);
  const double due[] = {22.5, 38, 49.5, 66, 78, 93.5, 105.5, 124};
  std::vector<Json> frames = run.trace.all("frame", {{"movie", "MerryChristmas"}}, start);
  ASSERT_EQ(frames.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 2));
    EXPECT_EQ(frames[i]["frame"], i + 2);
    double at = double(frames[i]["t"]) - t0;
    EXPECT_GE(at, due[i] - 1e-6);
    EXPECT_LE(at, due[i] + kTick + kFrame + 1e-6);
  }
  // At the end screen every sound stops, and nothing sounds after it.
  int end = run.trace.find("frame", {{"frame", 9}});
  int stopAll = run.trace.find("stopall", {}, end);
  ASSERT_GE(stopAll, 0);
  EXPECT_EQ(run.trace.events[stopAll]["t"], run.trace.events[end]["t"]);
  EXPECT_TRUE(run.trace.all("sound", {}, end).empty());
  EXPECT_TRUE(run.trace.all("lyric", {}, end).empty());
}

INSTANTIATE_TEST_SUITE_P(Karaoke, UntouchedSong,
                         ::testing::Values(Untouched{false, "merry_christmas"},
                                           Untouched{true, "merry_christmas_instrumental"}),
                         [](const auto& info) { return info.param.karaoke ? "on" : "off"; });

}  // namespace
}  // namespace hh::test
