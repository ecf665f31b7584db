// Moving between the screens, and what losing focus does on each of them.
#include <gtest/gtest.h>

#include <set>

#include "tests/shell/shell_run.h"

namespace hh::test {
namespace {

const std::string toSelection = "waitfor ev=screen name=home\ntap homePlayBtn\n";

struct Route {
  std::string screen, steps;
};

// The steps that lead to each screen; ANSWER stands for the gate's right digit.
const Route routes[] = {
    {"splash", "wait 1\n"},
    {"home", "waitfor ev=screen name=home\n"},
    {"selection", toSelection},
    {"song",
     toSelection + "tap allMainThumbs.thumb1\nwaitfor ev=load movie=MerryChristmas\nwait 1\n"},
    {"gate", toSelection + "tap btnHelp\n"},
    {"help", toSelection + "tap btnHelp\ntap ANSWER\n"},
};

// The route's steps, with the gate's answer looked up in a run that stops at the gate (the
// same seed and steps draw the same question).
std::string stepsTo(const Route& r, const ShellOptions& options) {
  std::string steps = r.steps;
  auto at = steps.find("ANSWER");
  if (at != std::string::npos) {
    steps.replace(at, 6, gateAnswer(runShell(toSelection + "tap btnHelp\n", options).trace));
  }
  return steps;
}

TEST(ShellFocus, OnArmLosingFocusQuitsEverywhereButTheHelpScreen) {
  for (const Route& r : routes) {
    SCOPED_TRACE(r.screen);
    ShellOptions options{.arch = "arm64"};
    // A tap on the corner (nothing there takes it) marks the moment focus is lost; another
    // one 2 s later shows whether the app still runs.
    ShellRun run =
        runShell(stepsTo(r, options) + "tapxy 1 1\ndeactivate\nwait 2\ntapxy 2 2\n", options);
    ASSERT_EQ(run.status, 0);
    const Trace& t = run.trace;
    std::vector<Json> screens = t.all("screen");
    ASSERT_FALSE(screens.empty());
    ASSERT_EQ(screens.back()["name"], r.screen);
    int mark = t.find("tap", {{"x", 1.0}, {"y", 1.0}});
    ASSERT_GE(mark, 0);
    double at = t.events[mark]["t"];
    int quit = t.find("quit", {}, mark);
    ASSERT_GE(quit, 0) << "every run ends with the app quitting";
    if (r.screen == "help") {
      EXPECT_NEAR(double(t.events[quit]["t"]), at + 2.0, 1e-6) << "the app ran on to the end";
      int silenced = t.find("stopall", {}, mark);
      ASSERT_GE(silenced, 0);
      EXPECT_EQ(t.events[silenced]["t"], at);
      EXPECT_GE(t.find("tap", {{"x", 2.0}, {"y", 2.0}}), 0) << "the app runs on";
      EXPECT_EQ(t.all("screen").back()["name"], "help");
    } else {
      EXPECT_EQ(t.events[quit]["t"], at);
      EXPECT_EQ(t.events.back()["t"], at) << "the run ends with the app";
    }
  }
}

TEST(ShellFocus, OffArmLosingFocusDoesNothing) {
  for (const Route& r : routes) {
    SCOPED_TRACE(r.screen);
    ShellOptions options{.arch = "x86_64"};
    ShellRun run = runShell(stepsTo(r, options) + "tapxy 1 1\ndeactivate\nwait 2\n", options);
    ASSERT_EQ(run.status, 0);
    int mark = run.trace.find("tap", {{"x", 1.0}, {"y", 1.0}});
    ASSERT_GE(mark, 0);
    // Nothing stops or quits until the run itself ends, 2 s later.
    const double at = run.trace.events[mark]["t"];
    for (const char* ev : {"quit", "stopall", "stop"}) {
      const int i = run.trace.find(ev, {}, mark);
      if (i >= 0) {
        EXPECT_NEAR(double(run.trace.events[i]["t"]), at + 2.0, 1e-6) << ev;
      }
    }
  }
}

TEST(ShellFocus, SilenceFromTheHelpScreenLastsUntilASongHasBeenPlayed) {
  ShellOptions options{.arch = "arm64"};
  const Route& help = routes[5];
  ShellRun run = runShell(stepsTo(help, options) +
                              "deactivate\nactivate\ntap btnHome\nwait 1\ntap btnBack\nwait 8\n"
                              "tap homePlayBtn\nwait 1\ntap btnHelp\ntap btnexit\nwait 1\n",
                          options);
  ASSERT_EQ(run.status, 0);
  const Trace& t = run.trace;
  int silenced = t.find("stopall");
  ASSERT_GE(silenced, 0);
  EXPECT_TRUE(t.tracks(silenced).empty());
  EXPECT_EQ(t.all("screen").back()["name"], "selection");
}

std::vector<std::string> names(const Container& root) {
  std::vector<std::string> out;
  for (const DisplayPtr& c : root.children()) out.push_back(c->name);
  return out;
}

TEST(ShellNavigation, EachTransitionTakesTheLeftScreenDownFirst) {
  ShellRig rig;
  const std::vector<std::string> selection = {"selScrBg", "homeLogo",   "btnHelp",
                                              "btnBack",  "btnKaraoke", "allMainThumbs"};
  // The help screen has a selScrBg of its own.
  const std::set<std::string> selectionOnly = {"homeLogo", "btnHelp", "btnBack", "btnKaraoke",
                                               "allMainThumbs"};
  auto noneOf = [&](const std::set<std::string>& gone) {
    for (const std::string& n : names(*rig.root)) {
      if (gone.contains(n)) return false;
    }
    return true;
  };
  ASSERT_TRUE(rig.waitFor("screen", {{"name", "home"}}));
  EXPECT_EQ(names(*rig.root), (std::vector<std::string>{"homeBg", "homeLogo", "homeChar",
                                                        "homePlayBtn", "homeTree"}));
  rig.tap("homePlayBtn");
  EXPECT_EQ(names(*rig.root), selection);

  rig.tap("btnHelp");
  EXPECT_EQ(rig.shell->screen, Screen::gate);
  EXPECT_TRUE(noneOf(selectionOnly));
  EXPECT_NE(rig.root->getChildByName("parentalGate"), nullptr);
  rig.tap("btnexit");
  rig.run(0.1);
  EXPECT_EQ(rig.shell->screen, Screen::selection);
  EXPECT_EQ(names(*rig.root), selection);

  rig.tap("btnHelp");
  rig.tap(gateAnswer(rig.trace));
  EXPECT_EQ(rig.shell->screen, Screen::help);
  EXPECT_TRUE(noneOf({"parentalGate", "btnexit"}));
  EXPECT_TRUE(noneOf(selectionOnly));
  rig.tap("btnHome");
  rig.run(0.1);
  EXPECT_EQ(rig.shell->screen, Screen::selection);
  EXPECT_EQ(names(*rig.root), selection);

  // Nothing of the screens left behind runs on: no listeners, no timers.
  EXPECT_EQ(rig.loop.frameListenerCount(), 0u);
  EXPECT_EQ(rig.loop.timerCount(), 0u);
  std::vector<std::string> order;
  for (const Json& e : rig.trace.all("screen")) order.push_back(e["name"]);
  EXPECT_EQ(order, (std::vector<std::string>{"splash", "home", "selection", "gate", "selection",
                                             "gate", "help", "selection"}));
}

}  // namespace
}  // namespace hh::test
