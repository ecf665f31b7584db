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

  // Shell syntax in the address must reach the opener untouched, never run.
  fs::path marker = dir / "ran";
  std::string url = "https://example.org/?q=$(touch${IFS}" + marker.string() + ")&x=`id`;y";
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

  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);
  EXPECT_FALSE(fs::exists(marker));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hh
