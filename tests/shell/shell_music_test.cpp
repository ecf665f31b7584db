// The background music of the menu screens: one endless random rotation from launch until
// the first song, then one track per return from a song, continued only by the home and help
// screens.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/assets/library.h"
#include "shell/background_music.h"
#include "tests/shell/shell_assets.h"
#include "tests/shell/shell_run.h"

namespace hh::test {
namespace {

// How many background tracks play at once, at most, over the events from `from` on; and
// whether every track that ended by itself was followed at that instant by the next one.
struct TrackFlow {
  int mostAtOnce = 0;
  int started = 0, ended = 0, stopped = 0;
  bool eachEndFollowed = true;
};

// The run's own closing (every sound stopped as it ends) is left out.
TrackFlow trackFlow(const Trace& t, int from) {
  TrackFlow f;
  std::set<int> playing;
  for (int i = from; i < t.closing(); ++i) {
    const Json& e = t.events[i];
    const std::string ev = e["ev"];
    if (ev == "sound" && isTrack(e["asset"])) {
      playing.insert(e["ch"].get<int>());
      ++f.started;
    } else if ((ev == "done" || ev == "stop") && playing.erase(e["ch"].get<int>())) {
      if (ev == "stop") {
        ++f.stopped;
        continue;
      }
      ++f.ended;
      int next = -1;
      for (int j = i + 1; j < static_cast<int>(t.events.size()) && next < 0; ++j) {
        if (t.events[j]["ev"] == "sound" && isTrack(t.events[j]["asset"])) next = j;
      }
      if (next < 0 || t.events[next]["t"] != e["t"]) f.eachEndFollowed = false;
    }
    f.mostAtOnce = std::max(f.mostAtOnce, static_cast<int>(playing.size()));
  }
  return f;
}

TEST(ShellMusic, TheSplashRotationPlaysOnAcrossHomeAndSelection) {
  ShellRun run = runShell(
      "waitfor ev=screen name=home\nwait 2\ntap homePlayBtn\nwait 3\ntap btnBack\nwait 1\n"
      "tap homePlayBtn\nwait 8\n");
  ASSERT_EQ(run.status, 0);
  const Trace& t = run.trace;
  std::vector<Json> tracks = t.tracks();
  ASSERT_FALSE(tracks.empty());
  EXPECT_EQ(tracks[0]["t"], 0.0) << "started on the splash";
  EXPECT_LT(t.find("sound"), t.find("screen", {{"name", "splash"}}));
  TrackFlow f = trackFlow(t, 0);
  EXPECT_EQ(f.mostAtOnce, 1) << "selection -> home -> selection starts no second track";
  EXPECT_EQ(f.stopped, 0);
  EXPECT_TRUE(f.eachEndFollowed);
  EXPECT_EQ(f.started, f.ended + 1) << "one is still playing at the end";
  EXPECT_GE(f.ended, 4) << "about 20 s of 3 to 4 s tracks";
}

TEST(ShellMusic, AfterASongOneTrackPlaysAndOnlyHomeOrHelpContinueIt) {
  const std::string toSelectionAfterASong =
      "waitfor ev=screen name=home\ntap homePlayBtn\ntap allMainThumbs.thumb1\n"
      "waitfor ev=frame movie=MerryChristmas frame=3\ntap songMenuBtn\nwait 0.5\n";
  // Where the child goes while the selection screen's track plays.
  struct Case {
    std::string name, steps;
    bool rotationGoesOn;
  };
  std::vector<Case> cases = {
      {"stay", "", false},
      {"home", "tap btnBack\n", true},
      {"gate", "tap btnHelp\n", false},
      {"help", "tap btnHelp\ntap ANSWER\n", true},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.steps.find("ANSWER") != std::string::npos) {
      // The same seed and steps draw the same question: read it from a run up to the gate.
      std::string answer = gateAnswer(runShell(toSelectionAfterASong + "tap btnHelp\n").trace);
      ASSERT_FALSE(answer.empty());
      c.steps.replace(c.steps.find("ANSWER"), 6, answer);
    }
    ShellRun run = runShell(toSelectionAfterASong + c.steps + "wait 12\n");
    ASSERT_EQ(run.status, 0);
    const Trace& t = run.trace;
    if (c.name == "help") {
      ASSERT_GE(t.find("screen", {{"name", "help"}}), 0);
    }
    int back = t.find("unload");
    int selection = t.find("screen", {{"name", "selection"}}, back);
    ASSERT_GE(selection, 0);
    std::vector<Json> tracks = t.tracks(back);
    ASSERT_FALSE(tracks.empty());
    EXPECT_EQ(tracks[0]["t"], t.events[selection]["t"]) << "started on the selection screen";
    TrackFlow f = trackFlow(t, back);
    EXPECT_EQ(f.mostAtOnce, 1);
    if (c.rotationGoesOn) {
      EXPECT_TRUE(f.eachEndFollowed);
      EXPECT_GE(f.started, 3);
    } else {
      EXPECT_EQ(f.started, 1);
      EXPECT_EQ(f.ended, 1) << "the menus fall silent when it ends";
    }
  }
}

TEST(ShellMusic, PickRoundsHalvesUp) {
  const std::pair<double, int> cases[] = {
      {0.0, 0}, {0.2499999, 0}, {0.25, 1}, {0.5, 1}, {0.7499999, 1}, {0.75, 2}, {0.9999999, 2},
  };
  for (auto [r, index] : cases) EXPECT_EQ(bgPickIndex(r), index) << r;
}

TEST(ShellMusic, FirstTrackOverManySeedsIsAQuarterAHalfAQuarter) {
  // 2000 launches: one standard deviation of a share is about 0.011, so a tolerance of 0.04
  // is well over three of them, and the seeds are fixed, so the test is repeatable.
  const int launches = 2000;
  SymbolSpace library;
  double fps = 24;
  std::string error;
  ASSERT_TRUE(loadLibrary(shellAssetsDir() + "/" + libraryFileName, library, fps, error));
  std::map<std::string, int> first;
  for (int seed = 1; seed <= launches; ++seed) {
    ShellRig rig({.seed = static_cast<std::uint64_t>(seed), .library = &library});
    std::vector<Json> tracks = rig.trace.tracks();
    ASSERT_EQ(tracks.size(), 1u);
    ++first[tracks[0]["asset"].get<std::string>()];
  }
  const double expected[] = {0.25, 0.5, 0.25};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(first[kTrackNames[i]] / double(launches), expected[i], 0.04) << kTrackNames[i];
  }
}

}  // namespace
}  // namespace hh::test
