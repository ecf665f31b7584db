// The runner with a tiny app of its own: the steps, the virtual clock and the trace together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backend/headless/headless_runner.h"
#include "platform/display/shape.h"

namespace hh {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Gives each test its own directory for a script and a trace. run writes the script and plays it
// against the app; trace and eventsOf read back what that run recorded, so they are called after
// it.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep test processes running side by side out of each
    // other's files.
    dir = fs::temp_directory_path() /
          ("hh_runner_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    config.trace = (dir / "trace.jsonl").string();
    config.script = (dir / "script.txt").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  // A button at (100,100)-(200,150) that counts taps (each reports "pressed" at once), a hidden
  // twin, focus counters, a "ready" event at launch and a "ping" event at 1.5 s.
  AppFactory app() {
    // The callbacks capture the fixture and change its counters, so they must not run after it is
    // gone.
    return [this](PlatformContext& ctx) -> std::shared_ptr<void> {
      auto button = std::make_shared<FilledRect>(100, 50, 0xff0000ff);
      button->name = "button";
      button->x = 100;
      button->y = 100;
      button->addTapListener([this](TapEvent&) {
        ++taps;
        trace::emit("pressed", {{"n", taps}});
      });
      auto hidden = std::make_shared<FilledRect>(10, 10, 0x00ff00ff);
      hidden->name = "hidden";
      hidden->visible = false;
      ctx.root->addChild(button);
      ctx.root->addChild(hidden);
      ctx.services.onFocusLoss([this] { ++losses; });
      ctx.loop.addTimer(
          1.5,
          [] {
            trace::emit("ping", {{"n", 1}});
          },
          1);
      trace::emit("ready");
      return nullptr;
    };
  }

  int run(const std::string& script) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the runner opens it.
    std::ofstream(config.script) << script;
    return runHeadless(config, app());
  }
  std::vector<Json> trace() {
    std::vector<Json> events;
    std::ifstream in(config.trace);
    std::string line;
    while (std::getline(in, line)) events.push_back(Json::parse(line));
    return events;
  }
  std::vector<Json> eventsOf(const std::string& ev) {
    std::vector<Json> out;
    for (auto& e : trace())
      if (e["ev"] == ev) out.push_back(e);
    return out;
  }

  fs::path dir;
  HeadlessConfig config;
  // These counters live in the fixture, not in the app, so they carry over from one run to the
  // next within a test.
  int taps = 0, losses = 0;
};

TEST_F(Runner, WaitforStopsTheClockAtTheMatchingEvent) {
  ASSERT_EQ(run("waitfor ev=ping n=1\ntap button\n"), 0);
  auto tapsSeen = eventsOf("tap");
  ASSERT_EQ(tapsSeen.size(), 1u);
  // The tap carries the time of the ping, 1.5 s: the wait ended there and the step after it took
  // no time.
  EXPECT_DOUBLE_EQ(tapsSeen[0]["t"].get<double>(), 1.5);
  EXPECT_EQ(tapsSeen[0]["target"], "button");
  // A tap by name lands in the middle of the object: 100 + 100 / 2 = 150 and 100 + 50 / 2 = 125.
  EXPECT_EQ(tapsSeen[0]["x"], 150);
  EXPECT_EQ(tapsSeen[0]["y"], 125);
  EXPECT_EQ(taps, 1);
}

// A `waitfor` also sees what the steps since the last wait caused, at once: the tap's own
// event, the events of the launch. Each event serves one `waitfor`, and a wait in between
// closes the window.
TEST_F(Runner, WaitforMatchesWhatTheStepsSinceTheLastWaitCaused) {
  struct Case {
    const char* script;
    int status;
    double tapAt;  // when the last tap came (-1: no tap)
  };
  // In the third case the press at 0.25 s already satisfies the waitfor, so the last tap is also
  // at 0.25 s. In the fourth, waiting for n=2 passes over n=1, which a later waitfor can no longer
  // get. In the last, the ping at 1.5 s falls inside the plain wait and is gone afterwards.
  const Case cases[] = {
      {"tap button\nwaitfor ev=pressed timeout=5\ntapxy 1 1\n", 0, 0},
      {"waitfor ev=ready timeout=5\ntapxy 1 1\n", 0, 0},
      {"wait 0.25\ntap button\ntapxy 1 1\nwaitfor ev=pressed n=1 timeout=5\ntapxy 1 1\n", 0, 0.25},
      {"tap button\ntap button\nwaitfor ev=pressed n=2\nwaitfor ev=pressed n=1 timeout=1\n",
       exitStepFailed, -1},
      {"tap button\nwaitfor ev=pressed\nwaitfor ev=pressed timeout=1\n", exitStepFailed, -1},
      {"tap button\nwait 0.5\nwaitfor ev=pressed timeout=1\n", exitStepFailed, -1},
      {"wait 2\nwaitfor ev=ping timeout=1\n", exitStepFailed, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The count goes into each "pressed" event as n, so without this reset n=1 would match only in
    // the first case that taps.
    taps = 0;
    EXPECT_EQ(run(c.script), c.status);
    if (c.tapAt < 0) continue;
    auto t = eventsOf("tap");
    ASSERT_FALSE(t.empty());
    EXPECT_DOUBLE_EQ(t.back()["t"].get<double>(), c.tapAt) << "no time passed for the waitfor";
  }
}

TEST_F(Runner, TapFindsOnlyVisibleObjects) {
  EXPECT_EQ(run("tap hidden\n"), exitStepFailed);
  auto errors = eventsOf("error");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0]["message"].get<std::string>().find("hidden"), std::string::npos);
  EXPECT_EQ(taps, 0);
}

TEST_F(Runner, TapxyIsHitTestedLikeAFinger) {
  // The button spans x from 100 to 200, so 199 hits and 201 misses. A miss is still traced as a
  // tap, with a null target.
  ASSERT_EQ(run("tapxy 199 149\ntapxy 201 149\n"), 0);
  auto t = eventsOf("tap");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0]["target"], "button");
  EXPECT_TRUE(t[1]["target"].is_null());
  EXPECT_EQ(taps, 1);
}

TEST_F(Runner, DragIsNotATap) {
  // Both ends lie inside the button, so it is the movement that rules out a tap, not leaving the
  // button. The short wait gives a late tap time to show up.
  ASSERT_EQ(run("drag 110 110 190 140 0.5\nwait 0.1\n"), 0);
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(eventsOf("tap").empty());
}

TEST_F(Runner, FocusStepsReachTheServices) {
  ASSERT_EQ(run("deactivate\nactivate\ndeactivate\n"), 0);
  EXPECT_EQ(losses, 2);
}

TEST_F(Runner, QuitEndsTheRun) {
  // Tapping an unknown name would fail the run, so status 0 shows that steps after quit are not
  // executed.
  ASSERT_EQ(run("wait 0.5\nquit\ntap nothing\n"), 0);
  auto events = trace();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["ev"], "quit");
  EXPECT_DOUBLE_EQ(events.back()["t"].get<double>(), 0.5);
}

TEST_F(Runner, WaitsAddUpOnTheVirtualClock) {
  // The timer at 1.5 s falls due exactly at the end of the second wait, and must fire before the
  // tap that follows.
  ASSERT_EQ(run("wait 0.7\nwait 0.8\ntapxy 1 1\n"), 0);
  auto ping = eventsOf("ping");
  ASSERT_EQ(ping.size(), 1u);
  EXPECT_DOUBLE_EQ(ping[0]["t"].get<double>(), 1.5);
  EXPECT_DOUBLE_EQ(eventsOf("tap")[0]["t"].get<double>(), 1.5);
  // Events come in the order they happen.
  auto all = trace();
  EXPECT_EQ(all[0]["ev"], "ready");
  EXPECT_EQ(all[1]["ev"], "ping");
}

}  // namespace
}  // namespace hh
