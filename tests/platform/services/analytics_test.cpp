/*
 * Checks that analytics events reach an in-memory list, the trace and a file of JSON lines, and
 * that the session key reaches the file only as a length and a fingerprint. The fixture gives each
 * test a recorder with a hand-set clock and its own file; a test sets `logFile`, logs, then reads
 * the file back. Failing writes must cost neither the events in memory nor those in the trace.
 */
#include "platform/services/analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/platform/services/trace_capture.h"

namespace hh {
namespace {

const std::string kKey = "AB12CD34EF56GH78IJ90";

struct AnalyticsTest : ::testing::Test {
  // Constructed before `analytics` and destroyed after it, so the capture object outlives the
  // recorder.
  TraceCapture trace;
  Analytics analytics;
  // Named for this process and test: other runs (another build, another user) may share the
  // folder.
  std::string path = ::testing::TempDir() + "hh_analytics_" + std::to_string(getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".jsonl";
  double now = 0;

  void SetUp() override {
    std::remove(path.c_str());
    // Reads `now` at each call, so a test moves time by assigning to it, as with 0.5 and then 1.25
    // below.
    analytics.clock = [this] { return now; };
  }
  void TearDown() override { std::remove(path.c_str()); }

  // A file that cannot be opened gives an empty string, not an error, so a test that searches the
  // text must first check that there is some.
  std::string fileText() const {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<trace::Json> fileLines() const {
    std::vector<trace::Json> lines;
    std::istringstream in(fileText());
    for (std::string line; std::getline(in, line);) lines.push_back(trace::Json::parse(line));
    return lines;
  }
};

TEST_F(AnalyticsTest, EventsGoToMemoryTraceAndFileInOrder) {
  analytics.logFile = path;
  now = 0.5;
  analytics.logEvent("early");  // before the session: kept like any other
  now = 1.25;
  analytics.startSession(kKey);
  analytics.logEvent("Google Play: Hollyhop Started");

  EXPECT_TRUE(analytics.sessionStarted);
  EXPECT_EQ(analytics.events, (std::vector<std::string>{"early", "Google Play: Hollyhop Started"}));
  auto traced = trace.named("analytics");
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[0]["name"], "early");
  EXPECT_EQ(traced[1]["name"], "Google Play: Hollyhop Started");

  // Three lines against two traced events: the session start is written to the file but not traced
  // under this name.
  auto lines = fileLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], (trace::Json{{"t", 0.5}, {"event", "early"}}));
  EXPECT_EQ(lines[1]["t"], 1.25);
  EXPECT_EQ(lines[1]["session"], "start");
  EXPECT_EQ(lines[1]["key_length"], kKey.size());
  EXPECT_EQ(lines[1]["key_fnv1a32"], fnv1a32Hex(kKey));
  EXPECT_EQ(lines[2]["event"], "Google Play: Hollyhop Started");
}

TEST_F(AnalyticsTest, KeyNeverAppearsInFileOrTrace) {
  analytics.logFile = path;
  analytics.startSession(kKey);
  analytics.logEvent("x");
  std::string written = fileText();
  // Without this, the searches below would pass on a file that was never written.
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written.find(kKey), std::string::npos) << written;
  // Not even a long piece of it.
  EXPECT_EQ(written.find(kKey.substr(0, 8)), std::string::npos) << written;
  for (const auto& e : trace.events) EXPECT_EQ(e.dump().find(kKey), std::string::npos) << e;
  EXPECT_EQ(analytics.sessionFingerprint.size(), 8u);
}

// A log that cannot be written loses nothing else, and its first failure is told once, with
// the file and the cause.
TEST_F(AnalyticsTest, UnwritableFileDoesNotStopLoggingAndSaysWhyOnce) {
  struct Case {
    std::string file;
    const char* cause;
  };
  // The first two paths cannot be opened as files; /dev/full opens on Linux and fails only when
  // data is written out, so write errors must be noticed as well as open errors.
  const Case cases[] = {
      {::testing::TempDir() + "no_such_dir_hh/analytics.jsonl", "No such file or directory"},
      {::testing::TempDir(), "Is a directory"},
      {"/dev/full", "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Analytics a;
    std::vector<std::string> told;
    a.onLogFailure = [&](const std::string& m) { told.push_back(m); };
    a.logFile = c.file;
    EXPECT_NO_THROW(a.startSession(kKey));
    EXPECT_NO_THROW(a.logEvent("still counted"));
    EXPECT_TRUE(a.logFailed);
    EXPECT_EQ(a.events, std::vector<std::string>{"still counted"});
    // Both calls above fail to write, yet only one message may come.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find(c.file), std::string::npos) << told[0];
    EXPECT_NE(told[0].find(c.cause), std::string::npos) << told[0];
  }
  // One event per case, three in all, caught by the fixture's trace although each case has its own
  // recorder.
  EXPECT_EQ(trace.named("analytics").size(), std::size(cases));
}

// The byte 0xff never occurs in valid UTF-8, yet the line must still parse as JSON and must not
// count as a failed log.
TEST_F(AnalyticsTest, NameThatIsNotUtf8IsStillWritten) {
  analytics.logFile = path;
  EXPECT_NO_THROW(analytics.logEvent("bad \xff byte"));
  EXPECT_EQ(fileLines().size(), 1u);
  EXPECT_FALSE(analytics.logFailed);
}

// One round for "a": 0x811c9dc5 xor 0x61, times 0x01000193, kept to 32 bits, gives e40c292c.
TEST(AnalyticsFingerprint, MatchesPublishedFnv1aVectors) {
  struct Case {
    std::string in, hex;
  };
  const std::vector<Case> cases = {{"", "811c9dc5"}, {"a", "e40c292c"}, {"foobar", "bf9cf968"}};
  for (const auto& c : cases) EXPECT_EQ(fnv1a32Hex(c.in), c.hex) << c.in;
}

}  // namespace
}  // namespace hh
