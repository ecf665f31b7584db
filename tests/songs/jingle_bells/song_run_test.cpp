// The song as a child sees and hears it when nothing is tapped: through the headless runner on
// the generated packs, from the selection screen to the end screen, read back from the trace.
#include <gtest/gtest.h>

#include "tests/songs/jingle_bells/jingle_rig.h"
#include "tests/support/song_scenarios.h"

namespace hh::test {
namespace {

constexpr double kTick = 0.1, kFrame = 1.0 / 24;

struct Untouched {
  bool karaoke;
  const char* recording;
  const char* other;
};

class UntouchedJingle : public ::testing::TestWithParam<Untouched> {};

// The movie's frames change at the hand-overs and the end screen comes at 188 s of the
// recording, each within one lyric tick and one display frame; the sung or the instrumental
// recording plays as the karaoke switch says. Every scene is torn down at its hand-over: its
// effect sounds stop there.
TEST_P(UntouchedJingle, ScenesChangeOnTheScheduleAndTheEndScreenFollows) {
  ShellRun run = runApp(intoTheSong("thumb3", "jingleBells", GetParam().karaoke) +
                        "waitfor ev=frame frame=9 timeout=200\nwait 3\nquit\n");
  ASSERT_EQ(run.status, 0);
  const int load = run.trace.find("load", {{"movie", "jingleBells"}});
  ASSERT_GE(run.trace.find("analytics", {{"name", "Google Play: Jingle Bells Started"}}), 0);
  const int start = run.trace.find("sound", {{"asset", GetParam().recording}}, load);
  ASSERT_GE(start, 0);
  const double t0 = run.trace.events[start]["t"];
  EXPECT_EQ(run.trace.find("sound", {{"asset", GetParam().other}}, load), -1);
  const double due[] = {27.5, 48.5, 70.5, 92.5, 114.5, 136, 158, 188};
  std::vector<Json> frames = run.trace.all("frame", {{"movie", "jingleBells"}}, start);
  ASSERT_EQ(frames.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 2));
    EXPECT_EQ(frames[i]["frame"], i + 2);
    const double at = double(frames[i]["t"]) - t0;
    EXPECT_GE(at, due[i] - 1e-6);
    EXPECT_LE(at, due[i] + kTick + kFrame + 1e-6);
  }
  // After the end screen has come no effect sound and no line: only the recording plays out.
  const int end = run.trace.find("frame", {{"frame", 9}});
  for (const Json& s : run.trace.all("sound", {}, end)) ADD_FAILURE() << s.dump();
  EXPECT_TRUE(run.trace.all("lyric", {}, end).empty());
  EXPECT_GE(run.trace.find("done", {{"ch", run.trace.events[start]["ch"]}}, end), 0)
      << "the recording plays to its end";
}

INSTANTIATE_TEST_SUITE_P(
    Karaoke, UntouchedJingle,
    ::testing::Values(Untouched{false, "JingleBellRhyme", "JingleBellsInstrument"},
                      Untouched{true, "JingleBellsInstrument", "JingleBellRhyme"}),
    [](const auto& info) { return info.param.karaoke ? "on" : "off"; });

}  // namespace
}  // namespace hh::test
