// The song as a child sees and hears it when nothing is tapped: through the headless runner on
// the generated packs, from the selection screen to the end screen, read back from the trace.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "tests/songs/merry_christmas/merry_rig.h"
#include "tests/support/song_scenarios.h"

namespace hh::test {
namespace {

constexpr double kTick = 0.1, kFrame = 1.0 / 24;

struct Untouched {
  bool karaoke;
  const char* recording;
};

class UntouchedSong : public ::testing::TestWithParam<Untouched> {};

// The movie's frames change at the hand-overs and the end screen comes at 124 s of the
// recording, each within one lyric tick and one display frame; the sung or the instrumental
// recording plays as the karaoke switch says.
TEST_P(UntouchedSong, ScenesChangeOnTheScheduleAndTheEndScreenFollows) {
  ShellRun run = runApp(intoTheSong("thumb1", "MerryChristmas", GetParam().karaoke) +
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

// Replays tapped at 20 instants spread over one display frame: the lyric lines come at the same
// times from the tap in each, on a lyric tick inside their own half-second bucket, and every
// scene in the display frame after its hand-over, never a tick late: the recording's position
// and the lyric tick count the same nanoseconds from the same tap.
TEST(MerryReplay, AtAwkwardInstantsEveryLineAndSceneComesOnTime) {
  constexpr int kInstants = 20;
  std::string script =
      intoTheSong("thumb1", "MerryChristmas", false) + "waitfor ev=frame frame=9 timeout=200\n";
  for (int i = 0; i < kInstants; ++i) {
    char wait[64];
    std::snprintf(wait, sizeof wait, "wait %.9f\n", 0.5 + i * kFrame / kInstants);
    script += std::string(wait) + "tap replay.btnreplay\nwaitfor ev=frame frame=9 timeout=200\n";
  }
  ShellRun run = runApp(script + "quit\n");
  ASSERT_EQ(run.status, 0);
  const std::vector<Json> taps = run.trace.all("tap", {{"target", "btnreplay"}});
  ASSERT_EQ(taps.size(), static_cast<std::size_t>(kInstants));

  const double due[] = {22.5, 38, 49.5, 66, 78, 93.5, 105.5, 124};
  std::vector<double> first;  // the first replay's lyric times, from its tap
  int from = 0;
  for (int i = 0; i < kInstants; ++i) {
    SCOPED_TRACE("replay " + std::to_string(i));
    const int tap = run.trace.find("tap", {{"target", "btnreplay"}}, from);
    const int end = run.trace.find("frame", {{"frame", 9}}, tap);
    ASSERT_GE(end, 0);
    from = end;
    const double t0 = run.trace.events[tap]["t"];
    const int start = run.trace.find("sound", {{"asset", "merry_christmas"}}, tap);
    ASSERT_GE(start, 0);
    EXPECT_EQ(run.trace.events[start]["t"], t0);

    std::vector<double> times;
    const std::vector<Json> lyrics = run.trace.all("lyric", {}, tap, end);
    ASSERT_EQ(lyrics.size(), 35u) << "every line the untouched song shows";
    for (const Json& l : lyrics) {
      const double at = double(l["t"]) - t0;
      const double bucket = l["bucket"];
      EXPECT_GE(at, bucket * 0.5 - 2e-6) << l.dump();
      EXPECT_LT(at, bucket * 0.5 + 0.5) << l.dump();
      const double ticks = at / kTick;
      EXPECT_NEAR(ticks, std::round(ticks), 2e-5) << l.dump() << ": on a lyric tick";
      times.push_back(at);
    }
    // The replay takes the movie back to frame 1 at the tap; then come the eight hand-overs.
    std::vector<Json> frames = run.trace.all("frame", {{"movie", "MerryChristmas"}}, tap, end + 1);
    ASSERT_EQ(frames.size(), 9u);
    EXPECT_EQ(frames[0]["frame"], 1);
    EXPECT_EQ(frames[0]["t"], t0);
    frames.erase(frames.begin());
    for (int k = 0; k < 8; ++k) {
      const double at = double(frames[k]["t"]) - t0;
      EXPECT_GE(at, due[k] - 2e-6) << "frame " << k + 2;
      EXPECT_LE(at, due[k] + kFrame + 2e-6) << "frame " << k + 2;
    }
    if (i == 0) {
      first = times;
    } else {
      ASSERT_EQ(times.size(), first.size());
      for (std::size_t k = 0; k < times.size(); ++k)
        EXPECT_NEAR(times[k], first[k], 2e-6) << "event " << k << " moved with the tap's instant";
    }
  }
}

// A run that ends while the song plays closes it in order, at the instant it ends: each sound
// stops, then the movie goes, then the app quits. So it does whether `quit` ends the scenario
// or the scenario simply runs out.
TEST(MerryRunEnd, StopsTheSoundsThenUnloadsTheMovieThenQuits) {
  for (const char* last : {"quit\n", ""}) {
    SCOPED_TRACE(*last ? "quit" : "end of the scenario");
    ShellRun run = runApp(intoTheSong("thumb1", "MerryChristmas", false) + "wait 3\n" + last);
    ASSERT_EQ(run.status, 0);
    const std::vector<Json>& ev = run.trace.events;
    ASSERT_GE(ev.size(), 4u);
    const int recording = run.trace.find("sound", {{"asset", "merry_christmas"}});
    ASSERT_GE(recording, 0);
    const int stop = run.trace.find("stop", {{"ch", ev[recording]["ch"]}}, recording);
    const int n = static_cast<int>(ev.size());
    EXPECT_EQ(ev[n - 1]["ev"], "quit");
    EXPECT_EQ(ev[n - 2]["ev"], "unload");
    EXPECT_EQ(ev[n - 3]["ev"], "stopall");
    ASSERT_GE(stop, 0);
    EXPECT_LT(stop, n - 3);
    for (int i = stop; i < n; ++i) EXPECT_EQ(ev[i]["t"], ev[n - 1]["t"]) << ev[i].dump();
  }
}

}  // namespace
}  // namespace hh::test
