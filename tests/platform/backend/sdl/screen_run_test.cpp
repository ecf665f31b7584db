// The on-screen app as a user starts it: with no display it says so and points to --headless;
// with SDL's dummy video driver a window opens and the app runs until asked to quit, with or
// without an audio device.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/app_process.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Whether `pid` has a handler for SIGTERM: SDL installs one while it starts, which then turns
// the signal into a quit request (as closing the window does).
bool catchesSigterm(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("SigCgt:", 0) == 0) {
      unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
      return (mask >> (SIGTERM - 1)) & 1;
    }
  }
  return false;
}

class ScreenRun : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("hh_screen_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    fs::remove_all(dir);
  }

  // Starts hollyhop with `args`, the environment changed by `set` (NAME=VALUE) and `unset`;
  // standard error goes to a file, HOME into the test's folder so no user settings are read.
  void start(const std::vector<std::string>& args, const std::vector<std::string>& set,
             const std::vector<std::string>& unset) {
    hh::test::ProcessSpec spec;
    spec.program = HH_HOLLYHOP_BIN;
    spec.args = args;
    spec.set = {"HOME=" + dir.string()};
    spec.set.insert(spec.set.end(), set.begin(), set.end());
    spec.unset = unset;
    spec.unset.push_back("XDG_CONFIG_HOME");
    spec.stdoutFile = (dir / "out").string();
    spec.stderrFile = (dir / "err").string();
    pid = hh::test::startProcess(spec);
    ASSERT_GT(pid, 0);
  }

  // Waits (bounded) for the process to end; its exit status, or -1 when it did not exit by
  // itself.
  int finish() {
    const int status = hh::test::finishProcess(pid, 30);
    pid = -1;
    return status;
  }

  // Waits (bounded) until the app can take a quit request, then sends it.
  void requestQuit() {
    for (int i = 0; i < 3000 && !catchesSigterm(pid); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(catchesSigterm(pid)) << "the app never got going; stderr: " << err();
    ::kill(pid, SIGTERM);
  }

  std::string err() const { return readFile(dir / "err"); }

  fs::path dir;
  pid_t pid = -1;
};

TEST_F(ScreenRun, WithoutADisplayItSaysSoInOneLineAndExits2) {
  struct Case {
    const char* name;
    std::vector<std::string> set;
  };
  const std::vector<Case> cases = {
      {"X11 asked for, no DISPLAY", {"SDL_VIDEODRIVER=x11"}},
      // SDL would fall back on an invisible offscreen window; the app must not.
      {"no driver asked for", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start({"--window", "640x400"}, c.set,
          {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"});
    EXPECT_EQ(finish(), 2);
    std::string e = err();
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 1) << e;
    EXPECT_EQ(e.back(), '\n');
    EXPECT_NE(e.find("--headless"), std::string::npos) << e;
    EXPECT_EQ(e.rfind("hollyhop: ", 0), 0u) << e;
  }
}

TEST_F(ScreenRun, RunsUntilAskedToQuitWithOrWithoutAudio) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* audioDriver;
  };
  const std::vector<Case> cases = {
      {"window, dummy audio device", {"--window", "320x200"}, "dummy"},
      {"window, no audio device at all", {"--window", "320x200"}, "no-such-driver"},
      {"fullscreen", {}, "dummy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start(c.args, {"SDL_VIDEODRIVER=dummy", std::string("SDL_AUDIODRIVER=") + c.audioDriver}, {});
    requestQuit();
    EXPECT_EQ(finish(), 0) << err();
    EXPECT_EQ(err(), "");
  }
}

}  // namespace
