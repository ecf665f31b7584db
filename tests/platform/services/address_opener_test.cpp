#include "platform/services/address_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/platform/services/trace_capture.h"

namespace hh {
namespace {

TEST(AddressOpener, OpensOnlyWebAndMailAddresses) {
  struct Case {
    std::string url;
    bool opened;
  };
  const std::vector<Case> cases = {
      {"http://example.org", true},
      {"https://www.example.org/page?id=1&x=%20#top", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"Http://example.org", true},
      {"mailto:support@hollyhop.app?subject=Hi%20there", true},
      {"MAILTO:a@b.c", true},
      {"", false},
      {"http://", false},
      {"mailto:", false},
      {"example.org", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"data:text/html,hello", false},
      {"ftp://example.org", false},
      {"httpx://example.org", false},
      {" https://example.org", false},
      {"http://a b", false},
      {"https://example.org/\n", false},
      {"https://example.org/\tx", false},
      {"https://example.org/\x7f", false},
      {"https://ex\xc3\xa4mple.org", false},
      {"mailto:a@b.c\r\nBcc:x@y.z", false},
  };
  for (const auto& c : cases) {
    TraceCapture trace;
    AddressOpener opener(AddressOpener::Mode::traceOnly);
    EXPECT_EQ(opener.open(c.url), c.opened) << c.url;
    auto traced = trace.named("open");
    if (c.opened) {
      EXPECT_EQ(opener.opened, std::vector<std::string>{c.url});
      ASSERT_EQ(traced.size(), 1u) << c.url;
      EXPECT_EQ(traced[0]["url"], c.url);
    } else {
      EXPECT_TRUE(opener.opened.empty()) << c.url;
      EXPECT_TRUE(traced.empty()) << c.url;
    }
  }
}

// System mode with a stand-in `xdg-open` first on the PATH, which writes down its arguments.
TEST(AddressOpener, SystemModeHandsTheAddressOverAsOneArgument) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(::testing::TempDir()) / ("hh_opener_" + std::to_string(getpid()));
  fs::create_directories(dir);
  fs::path out = dir / "args.txt";
  {
    std::ofstream script(dir / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$HH_OPEN_OUT.tmp\" && mv "
              "\"$HH_OPEN_OUT.tmp\" "
              "\"$HH_OPEN_OUT\"\n";
  }
  fs::permissions(dir / "xdg-open", fs::perms::owner_all);
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  setenv("HH_OPEN_OUT", out.c_str(), 1);

  // Shell syntax in the address must reach the opener untouched, never run. The marker's path
  // comes from the environment, so that the address holds no space wherever the test runs.
  fs::path marker = dir / "ran";
  setenv("HH_OPEN_MARKER", marker.c_str(), 1);
  const std::string url = "https://example.org/?q=$(touch${IFS}$HH_OPEN_MARKER)&x=`id`;y";
  {
    AddressOpener opener(AddressOpener::Mode::system);
    EXPECT_TRUE(opener.open(url));
    // The opener is not waited for; wait here for it to have written its arguments.
    for (int i = 0; i < 1000 && !fs::exists(out); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(opener.open("javascript:void(0)"));
  }
  setenv("PATH", oldPath.c_str(), 1);
  unsetenv("HH_OPEN_OUT");
  unsetenv("HH_OPEN_MARKER");

  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);
  EXPECT_FALSE(fs::exists(marker));
  fs::remove_all(dir);
}

// A grown-up who taps the globe or the envelope learns why nothing opens: one line, naming
// the address, when there is no xdg-open or when it fails; none when it works.
TEST(AddressOpener, SaysInOneLineWhenTheOpenerCannotRunOrFails) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    const char* script;  // the stand-in xdg-open's body; null: there is none
    const char* says;    // "": nothing to say
  };
  const Case cases[] = {
      {"not installed", nullptr, "xdg-open is not installed"},
      {"fails", "exit 4", "xdg-open could not open https://example.org/a (exit status 4)"},
      {"killed", "kill -TERM $$", "(ended by signal 15)"},
      {"works", "exit 0", ""},
  };
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = fs::path(::testing::TempDir()) / ("hh_opener_fail_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path done = dir / "done";
    if (c.script) {
      std::ofstream(dir / "xdg-open") << "#!/bin/sh\n: >'" << done.string() << "'\n"
                                      << c.script << "\n";
      fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    }
    setenv("PATH", dir.c_str(), 1);  // nothing but the stand-in, if any
    {
      std::vector<std::string> lines;
      AddressOpener opener(AddressOpener::Mode::system);
      opener.onFailure = [&](const std::string& line) { lines.push_back(line); };
      EXPECT_TRUE(opener.open("https://example.org/a")) << "handed over, whatever comes of it";
      if (c.script) {
        for (int i = 0; i < 1000 && !fs::exists(done); ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      // Polled as the app's loop does, until it has heard or for a while.
      for (int i = 0; i < 100 && lines.empty(); ++i) {
        opener.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      if (*c.says) {
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("https://example.org/a"), std::string::npos) << lines[0];
        EXPECT_EQ(lines[0].find('\n'), std::string::npos);
      } else {
        EXPECT_TRUE(lines.empty()) << lines.front();
      }
    }
    fs::remove_all(dir);
  }
  setenv("PATH", oldPath.c_str(), 1);
}

}  // namespace
}  // namespace hh
