// The song as a child sees and hears it when nothing is tapped: through the headless runner on
// the generated packs, from the selection screen to the end screen and a replay, read back
// from the trace.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/songs/twelve_days/twelve_days_rig.h"
#include "tests/support/song_scenarios.h"

namespace hh::test {
namespace {

constexpr double kTick = 0.1, kFrame = 1.0 / 24, kEps = 1e-6;

// The frames the root clip shows after scene 1, with the bucket of each hand-over.
struct Shown {
  int frame, bucket;
};
std::vector<Shown> scheduleFrames() {
  std::vector<Shown> out;
  for (const ScheduleRow& r : twelveDaysFile().cueSchedule) {
    if (r.setUp) out.push_back({r.setUp, r.bucket});
    if (r.recap) out.push_back({r.recap, r.bucket});
  }
  return out;
}

struct Untouched {
  bool karaoke;
  const char* recording;
  const char* other;
};

class UntouchedSong : public ::testing::TestWithParam<Untouched> {};

// The whole song untouched, the end screen, then a replay until day 2.
TEST_P(UntouchedSong, FollowsTheScheduleToTheEndScreenAndReplaysFromTheStart) {
  const Untouched& u = GetParam();
  ShellRun run = runApp(intoTheSong("thumb2", "12DOCscenes", u.karaoke) +
                        "wait 273\n"  // the recording is 271 s long
                        "tap ReplayBtn\n"
                        "waitfor ev=frame movie=12DOCscenes frame=2 timeout=30\n"
                        "wait 1\n"
                        "quit\n");
  ASSERT_EQ(run.status, 0);
  const Trace& t = run.trace;
  const int load = t.find("load", {{"movie", "12DOCscenes"}});
  const int start = t.find("sound", {{"asset", u.recording}}, load);
  ASSERT_GE(start, 0);
  EXPECT_EQ(t.find("sound", {{"asset", u.other}}, load), -1);
  const double t0 = t.events[start]["t"];
  const int ch = t.events[start]["ch"];
  const int done = t.find("done", {{"ch", ch}}, start);
  ASSERT_GE(done, 0);
  const int replay = t.find("sound", {{"asset", u.recording}}, done);
  ASSERT_GE(replay, 0);

  // Each hand-over within one tick and one display frame of its bucket.
  const std::vector<Shown> due = scheduleFrames();
  ASSERT_EQ(due.size(), 77u);
  const std::vector<Json> frames = t.all("frame", {{"movie", "12DOCscenes"}}, start, done);
  ASSERT_EQ(frames.size(), due.size());
  for (std::size_t i = 0; i < due.size(); ++i) {
    SCOPED_TRACE("hand-over " + std::to_string(i) + " at bucket " + std::to_string(due[i].bucket));
    EXPECT_EQ(frames[i]["frame"], due[i].frame);
    const double at = double(frames[i]["t"]) - t0;
    EXPECT_GE(at, due[i].bucket / 2.0 - kEps);
    EXPECT_LE(at, due[i].bucket / 2.0 + kTick + kFrame + kEps);
  }

  // Every cue once, in its bucket; the wipes start at their start second, the two whose start
  // lies at the end of their bucket half a second early.
  const std::vector<Json> lyrics = t.all("lyric", {}, start, done);
  ASSERT_EQ(lyrics.size(), 71u);
  std::map<int, Json> byBucket;
  for (const Json& l : lyrics) {
    const int b = l["bucket"];
    EXPECT_FALSE(byBucket.contains(b)) << "bucket " << b << " twice";
    byBucket[b] = l;
    const double shownAt = double(l["t"]) - t0;
    EXPECT_GE(shownAt, b / 2.0 - kEps);
    EXPECT_LE(shownAt, b / 2.0 + 0.5 + kEps);
  }
  struct Wipe {
    int bucket;
    double from, to;
  };
  for (const Wipe& w :
       {Wipe{18, 9.314974, 11.729707}, Wipe{28, 14, 16.5}, Wipe{465, 232.965594, 235.359268},
        Wipe{521, 260.9, 266.24539}, Wipe{57, 28.5, 30.877}, Wipe{83, 41.589361, 44.047}}) {
    SCOPED_TRACE("bucket " + std::to_string(w.bucket));
    ASSERT_TRUE(byBucket.contains(w.bucket));
    EXPECT_NEAR(double(byBucket[w.bucket]["from"]) - t0, w.from, 1e-3);
    EXPECT_NEAR(double(byBucket[w.bucket]["to"]) - t0, w.to, 1e-3);
  }
  EXPECT_EQ(byBucket[465]["text"], "On the twelfth day of Christmas");

  // The end screen as the recording completes: the cover, the replay and the menu button;
  // the recap of scene 1 stays under it.
  const double tEnd = t.events[done]["t"];
  EXPECT_NEAR(tEnd - t0, 271.0, 0.5);
  const int replayTap = t.find("tap", {{"target", "ReplayBtn"}}, done);
  ASSERT_GE(replayTap, 0);
  EXPECT_TRUE(t.all("frame", {}, done, replayTap).empty());
  EXPECT_TRUE(t.all("lyric", {}, done, replayTap).empty());

  // The replay starts again from bucket 0, scene 1 still on display, day 2 at bucket 35.
  const double r0 = t.events[replay]["t"];
  const int firstLine = t.find("lyric", {}, replay);
  ASSERT_GE(firstLine, 0);
  EXPECT_EQ(t.events[firstLine]["bucket"], 0);
  const int day2 = t.find("frame", {{"movie", "12DOCscenes"}}, replay);
  ASSERT_GE(day2, 0);
  EXPECT_EQ(t.events[day2]["frame"], 2);
  EXPECT_NEAR(double(t.events[day2]["t"]) - r0, 17.5, kTick + kFrame);
  EXPECT_EQ(t.all("lyric", {}, replay, day2).size(), 6u);  // buckets 0, 5, 18, 23, 28, 34
}

INSTANTIATE_TEST_SUITE_P(
    Karaoke, UntouchedSong,
    ::testing::Values(Untouched{false, "TDAYS_VOCAL_211014", "_12DAYS_INSTR_211014"},
                      Untouched{true, "_12DAYS_INSTR_211014", "TDAYS_VOCAL_211014"}),
    [](const auto& info) { return info.param.karaoke ? "on" : "off"; });

}  // namespace
}  // namespace hh::test
