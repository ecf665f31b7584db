// The on-screen app as a user starts it: with no display it says so and points to --headless;
// with SDL's dummy video driver a window opens and the app runs until asked to quit, with or
// without an audio device.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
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

extern char** environ;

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
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      std::string kv = *e;
      std::string name = kv.substr(0, kv.find('='));
      bool drop = name == "HOME" || name == "XDG_CONFIG_HOME";
      for (const auto& u : unset) drop = drop || name == u;
      for (const auto& s : set) drop = drop || name == s.substr(0, s.find('='));
      if (!drop) env.push_back(kv);
    }
    env.push_back("HOME=" + dir.string());
    env.insert(env.end(), set.begin(), set.end());
    std::vector<std::string> argv{HH_HOLLYHOP_BIN};
    argv.insert(argv.end(), args.begin(), args.end());

    auto pointers = [](std::vector<std::string>& v) {
      std::vector<char*> p;
      for (auto& s : v) p.push_back(s.data());
      p.push_back(nullptr);
      return p;
    };
    auto cargv = pointers(argv);
    auto cenv = pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (dir / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (dir / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(rc, 0) << "cannot start " << cargv[0];
  }

  // Waits (bounded) for the process to end; its exit status, or -1 when it did not exit by
  // itself.
  int finish() {
    int status = 0;
    for (int i = 0; i < 3000; ++i) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "hollyhop did not end";
    return -1;  // TearDown kills it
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
