// The headless command line as outside users see it: exit statuses, standard error, the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/cli_fixture.h"

namespace hh::test {
namespace {

using HeadlessCli = Cli;

// The tap follows a one-second wait, so its event is expected at t = 1. `tapxy` gives a point
// rather than a name, and the event carries that point with a null target.
TEST_F(HeadlessCli, ScriptFromStdinTracesTheTap) {
  auto r = run({"--headless", "--script", "-", "--trace", "-"}, "wait 1\ntapxy 10 10\nquit\n");
  ASSERT_EQ(r.status, 0) << r.err;
  auto events = r.trace();
  auto tap = std::find_if(events.begin(), events.end(), [](auto& e) { return e["ev"] == "tap"; });
  // An assertion that stops the test, since the lines after it dereference the iterator.
  ASSERT_NE(tap, events.end()) << r.out;
  EXPECT_DOUBLE_EQ((*tap)["t"].get<double>(), 1.0);
  EXPECT_EQ((*tap)["x"], 10);
  EXPECT_EQ((*tap)["y"], 10);
  EXPECT_TRUE((*tap)["target"].is_null());
  EXPECT_EQ(events.back()["ev"], "quit");
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test. It reads the raw text because the parsed events are looked up by key and cannot show the
  // order of the keys.
  EXPECT_EQ(r.out.rfind("{\"t\":", 0), 0u) << "events start with t, then ev";
}

// A `waitfor` right after the tap that opens a screen at once sees that screen.
TEST_F(HeadlessCli, WaitforSeesTheScreenTheTapJustOpened) {
  auto r = run({"--headless", "--script", "-", "--trace", "-"},
               "waitfor ev=screen name=home timeout=30\ntap homePlayBtn\n"
               "waitfor ev=screen name=selection timeout=5\nquit\n");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The result is an index into the events and is negative when none matches, so it has to be
  // checked before it is used as a subscript.
  const int tap = r.find("tap", {{"target", "homePlayBtn"}});
  const int selection = r.find("screen", {{"name", "selection"}});
  ASSERT_GE(tap, 0);
  // Besides the order, this rules out a missing screen event, as a negative index cannot exceed
  // `tap`.
  ASSERT_GT(selection, tap);
  const auto events = r.trace();
  EXPECT_EQ(events[selection]["t"], events[tap]["t"]);
  EXPECT_EQ(events.back()["ev"], "quit");
  EXPECT_EQ(events.back()["t"], events[tap]["t"]) << "quit came at once, with no wait";
}

// Status 3 is for a script that was accepted and then failed while running; one refused for its
// wording gives 2.
TEST_F(HeadlessCli, TappingANameNothingHasFailsTheStep) {
  auto r =
      run({"--headless", "--script", "-", "--trace", "-"}, "wait 0.5\ntap noSuchButton\nwait 5\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(lines(r.err), 1) << r.err;
  EXPECT_NE(r.err.find("noSuchButton"), std::string::npos);
  EXPECT_NE(r.err.find(":2:"), std::string::npos) << "names the script line: " << r.err;
  auto events = r.trace();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["ev"], "error");
  EXPECT_NE(events.back()["message"].get<std::string>().find("noSuchButton"), std::string::npos);
  // The time stays at 0.5 and not 5.5, which shows that the `wait 5` after the failed tap never
  // ran.
  EXPECT_DOUBLE_EQ(events.back()["t"].get<double>(), 0.5) << "the run ends at the failed step";
}

TEST_F(HeadlessCli, WaitforTimeoutIsAFailedStep) {
  auto r = run({"--headless", "--script", "-", "--trace", "-"},
               "waitfor ev=screen name=nowhere timeout=2\n");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(lines(r.err), 1);
  auto events = r.trace();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back()["ev"], "error");
  // The failure is stamped when the two-second timeout runs out, as nothing else in the script
  // takes time.
  EXPECT_DOUBLE_EQ(events.back()["t"].get<double>(), 2.0);
}

TEST_F(HeadlessCli, MalformedSettingsExitTwoNamingTheKey) {
  auto s = write("bad.toml", "support_email = \"not an address\"\n");
  auto r = run({"--headless", "--settings", s, "--script", "-"}, "quit\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(lines(r.err), 1);
  EXPECT_NE(r.err.find("support_email"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("bad.toml"), std::string::npos) << r.err;
}

// Each row breaks one thing, and `mentions` is the piece of the error line that lets the user find
// it: the flag, the step word, the script line or the path.
TEST_F(HeadlessCli, BadArgumentsAndScriptsExitTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string input, mentions;
  };
  const std::vector<Case> cases = {
      {{"--headless", "--size", "huge"}, "", "--size"},
      {{"--headless", "--script", "-"}, "jump 3\n", "jump"},
      {{"--headless", "--script", "-"}, "wait soon\n", ":1:"},
      {{"--headless", "--script", "/nonexistent/s.txt"}, "", "/nonexistent/s.txt"},
      {{"--headless", "--trace", "/nonexistent/dir/t.jsonl", "--script", "-"}, "quit\n", "t.jsonl"},
  };
  for (const auto& c : cases) {
    auto r = run(c.args, c.input);
    // The second argument labels the failure, so a new row needs at least two.
    EXPECT_EQ(r.status, 2) << c.args[1];
    EXPECT_EQ(lines(r.err), 1) << c.args[1] << ": " << r.err;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
  }
}

TEST_F(HeadlessCli, ScreenshotWritesAPng) {
  auto png = (dir / "shot.png").string();
  // The script has no `quit`: running out of steps after the screenshot is also expected to end
  // with status 0.
  auto r = run({"--headless", "--size", "320x200", "--script", "-"},
               "wait 0.1\nscreenshot " + png + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::string bytes = read(png);
  // A PNG starts with an eight-byte signature whose first byte is not a letter, so the name sits
  // at bytes 1 to 3.
  ASSERT_GE(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
}

TEST_F(HeadlessCli, VersionAndHelp) {
  auto v = run({"--version"});
  EXPECT_EQ(v.status, 0);
  EXPECT_EQ(v.out.rfind("hollyhop ", 0), 0u);
  auto h = run({"--help"});
  EXPECT_EQ(h.status, 0);
  EXPECT_NE(h.out.find("--headless"), std::string::npos);
}

// --help tells a grown-up how to quit and names the settings file this very user would read.
TEST_F(HeadlessCli, HelpNamesTheSettingsFileOfThisUser) {
  struct Case {
    std::vector<std::string> env;
    std::string file;
  };
  const std::string xdg = (dir / "xdg").string();
  // With the variable unset, or set to a relative path, the default under `.config` is expected;
  // only an absolute path moves the file.
  const std::vector<Case> cases = {
      {{}, (dir / ".config/hollyhop/settings.toml").string()},
      {{"XDG_CONFIG_HOME=" + xdg}, xdg + "/hollyhop/settings.toml"},
      {{"XDG_CONFIG_HOME=relative/ignored"}, (dir / ".config/hollyhop/settings.toml").string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto h = run({"--help"}, "", c.env);
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("Ctrl+Q"), std::string::npos) << h.out;
    // The newline after the path makes the match cover the path's end, so a longer path that
    // merely begins the same way fails.
    EXPECT_NE(
        h.out.find("settings file (volumes, kiosk, cursor; see man hollyhop): " + c.file + "\n"),
        std::string::npos)
        << h.out;
  }
}

}  // namespace
}  // namespace hh::test
