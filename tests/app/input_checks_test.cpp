// What a user hands the app (settings, scenarios, their times) is checked as it is meant: each
// bad input gives exit 2 and one short, printable line on standard error that names it, the
// same words ending the trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/cli_fixture.h"

namespace hh::test {
namespace {

using InputChecks = Cli;

// Every byte of `s` printable or a newline: no raw control bytes reach the terminal.
bool printable(const std::string& s) {
  // The bytes are taken as unsigned because a signed char from 0x80 up would be negative and count
  // as a control byte. Bytes of UTF-8 text therefore pass.
  for (unsigned char c : s)
    if ((c < 0x20 && c != '\n') || c == 0x7f) return false;
  return true;
}

TEST_F(InputChecks, EachBadInputIsRefusedWithOneShortLine) {
  const std::string folder = (dir / "a folder").string();
  std::filesystem::create_directories(folder);
  const std::string nanSettings = write("nan.toml", "audio_latency_ms = nan\n");
  const std::string infSettings = write("inf.toml", "audio_latency_ms = inf\n");
  // The 2 MiB of filler is a comment, so the size is the only thing wrong with the file. The
  // script below does the same and ends in a valid `quit`.
  const std::string bigSettings = write("big.toml", "# " + std::string(2 << 20, 'x') + "\n");
  const std::string bigScript = write("big.txt", "# " + std::string(2 << 20, 'x') + "\nquit\n");

  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string mentions;
  };
  // The endless device can only be refused if reading stops at the limit. The 900,003-byte line
  // stays under 1 MiB, so it gets past the size check and tests that the message shortens the
  // quoted step. A long name to tap gives 3, not 2, because names are looked up only when the step
  // runs. The last row is the one good input: a leading byte-order mark must be skipped.
  const std::vector<Case> cases = {
      {"NaN latency", {"--headless", "--settings", nanSettings}, "", 2, "audio_latency_ms"},
      {"infinite latency", {"--headless", "--settings", infSettings}, "", 2, "audio_latency_ms"},
      {"a folder as settings", {"--headless", "--settings", folder}, "", 2, "is a folder"},
      {"a folder as script", {"--headless", "--script", folder}, "", 2, "is a folder"},
      {"settings without end", {"--headless", "--settings", "/dev/zero"}, "", 2, "1 MiB"},
      {"script without end", {"--headless", "--script", "/dev/zero"}, "", 2, "1 MiB"},
      {"settings over 1 MiB", {"--headless", "--settings", bigSettings}, "", 2, "1 MiB"},
      {"script over 1 MiB", {"--headless", "--script", bigScript}, "", 2, "1 MiB"},
      {"stdin over 1 MiB", {"--headless", "--script", "-"}, std::string(3 << 20, '#'), 2, "1 MiB"},
      {"a long bad line",
       {"--headless", "--script", "-"},
       "fly" + std::string(900000, 'y'),
       2,
       "unknown step 'flyyy"},
      {"raw bytes",
       {"--headless", "--script", "-"},
       "fly\x01\x1b[2J\xff\n",
       2,
       "'fly\\x01\\x1b[2J\\xff'"},
      {"a wait of 1e9 s", {"--headless", "--script", "-"}, "wait 1e9\n", 2, "one week"},
      {"a timeout of 1e308 s",
       {"--headless", "--script", "-"},
       "waitfor ev=x timeout=1e308\n",
       2,
       "one week"},
      {"a drag of 1e308 s", {"--headless", "--script", "-"}, "drag 1 1 2 2 1e308\n", 2, "one week"},
      {"a long name to tap",
       {"--headless", "--script", "-"},
       "tap " + std::string(5000, 'n'),
       3,
       "no visible object named 'nnn"},
      {"a byte-order mark", {"--headless", "--script", "-"}, "\xEF\xBB\xBFwait 0.1\nquit\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = c.args;
    // Added here for every row, so that both the trace and standard error can be compared below.
    args.insert(args.end(), {"--trace", "-"});
    const CliResult r = run(args, c.input);
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status == 0) {
      EXPECT_EQ(r.err, "");
      // A negative index means that the trace holds no error event.
      EXPECT_LT(r.find("error"), 0) << r.out;
      continue;
    }
    // The trace asked for ends with the same words, as an `error` event.
    const auto events = r.trace();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["ev"], "error");
    // Ties the two reports together word for word. A missing message reads as an empty string, so
    // it fails the comparison instead of throwing.
    EXPECT_EQ("hollyhop: " + events.back().value("message", "") + "\n", r.err);
    EXPECT_EQ(lines(r.err), 1) << r.err.substr(0, 300);
    // The bound matters for the rows with huge names, where quoting the input whole would still be
    // one line. The failure texts here are cut to 300 bytes for the same reason.
    EXPECT_LT(r.err.size(), 400u) << r.err.substr(0, 300);
    EXPECT_TRUE(printable(r.err)) << r.err.substr(0, 300);
    EXPECT_EQ(r.err.rfind("hollyhop: ", 0), 0u) << r.err.substr(0, 300);
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err.substr(0, 300);
  }
}

}  // namespace
}  // namespace hh::test
