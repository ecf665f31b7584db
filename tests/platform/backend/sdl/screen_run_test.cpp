// The on-screen app as a user starts it: with no display it says so and points to --headless;
// with SDL's dummy video driver a window opens and the app runs until asked to quit, with or
// without an audio device, and plays its music at the settings' volume; on an X display of the
// test's own (Xvfb) Ctrl+Q and closing the window quit unless in a kiosk, a second launch starts no
// second copy, and the pointer over the window is the large one unless the settings ask for the
// desktop's own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/common/open_library.h"
#include "platform/backend/sdl/screen_window.h"
#include "platform/backend/sdl/window_cursor.h"
#include "tests/platform/backend/sdl/x_client.h"
#include "tests/support/app_process.h"
#include "tests/support/shell_word.h"

extern char** environ;

// Under LeakSanitizer: libdbus, which SDL's X11 driver starts, keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace {

namespace fs = std::filesystem;
using namespace hh;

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
    for (pid_t child : others) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
    }
    fs::remove_all(dir);
  }

  // Starts hollyhop with `args`, the environment changed by `set` (NAME=VALUE) and `unset`;
  // standard error goes to a file, HOME into the test's folder so no user settings are read.
  void start(const std::vector<std::string>& args, const std::vector<std::string>& set,
             const std::vector<std::string>& unset) {
    pid = spawn(args, set, unset, "err");
    ASSERT_GT(pid, 0);
  }

  // Starts another copy as start() does, its standard error in <dir>/<errName>; TearDown
  // kills it if it still runs.
  pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& set,
              const std::vector<std::string>& unset, const std::string& errName) {
    hh::test::ProcessSpec spec;
    spec.program = HH_HOLLYHOP_BIN;
    spec.args = args;
    spec.set = {"HOME=" + dir.string()};
    spec.set.insert(spec.set.end(), set.begin(), set.end());
    spec.unset = unset;
    spec.unset.push_back("XDG_CONFIG_HOME");
    spec.stdoutFile = (dir / ("out-" + errName)).string();
    spec.stderrFile = (dir / errName).string();
    const pid_t child = hh::test::startProcess(spec);
    if (child > 0) others.push_back(child);
    return child;
  }

  // Waits (bounded) for the process to end; its exit status, or -1 when it did not exit by
  // itself.
  int finish() {
    const int status = finish(pid);
    pid = -1;
    return status;
  }
  int finish(pid_t child) {
    std::erase(others, child);
    return hh::test::finishProcess(child, 30);
  }
  // Whether `child` still runs `ms` milliseconds from now.
  bool stillRunsAfter(pid_t child, int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return ::waitpid(child, nullptr, WNOHANG) == 0;
  }

  // Waits (bounded) until the app can take a quit request, then sends it.
  void requestQuit() { requestQuit(pid); }
  void requestQuit(pid_t child) {
    for (int i = 0; i < 3000 && !catchesSigterm(child); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(catchesSigterm(child)) << "the app never got going; stderr: " << err();
    ::kill(child, SIGTERM);
  }

  std::string err(const std::string& name = "err") const { return readFile(dir / name); }

  fs::path dir;
  pid_t pid = -1;
  std::vector<pid_t> others;  // every copy started and not yet seen to end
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

// The settings' volumes reach the sound the app sends out: SDL's disk driver keeps what the
// device plays in a file, here the menu music of the first seconds (no effect plays before a
// tap). Silent at music_volume = 0, heard at 100 whatever the effects volume.
TEST_F(ScreenRun, TheMusicVolumeReachesTheSoundPlayed) {
  struct Case {
    const char* settings;
    bool heard;
  };
  const Case cases[] = {
      {"music_volume = 100\n", true},
      {"music_volume = 0\n", false},
      {"music_volume = 100\neffects_volume = 0\n", true},
  };
  constexpr std::uintmax_t kBytes = 3 * 48000 * 2 * sizeof(float);  // three seconds
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settings);
    const fs::path file = dir / ("settings" + std::to_string(n) + ".toml");
    const fs::path played = dir / ("played" + std::to_string(n++) + ".raw");
    std::ofstream(file) << c.settings;
    start({"--window", "320x200", "--settings", file.string()},
          {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + played.string()},
          {});
    auto size = [&] {
      std::error_code ec;  // not there yet: nothing played
      const std::uintmax_t bytes = fs::file_size(played, ec);
      return ec ? 0 : bytes;
    };
    for (int i = 0; i < 300 && size() < kBytes; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    requestQuit();
    EXPECT_EQ(finish(), 0) << err();
    std::ifstream in(played, std::ios::binary);
    std::vector<float> samples(kBytes / sizeof(float));
    ASSERT_TRUE(in.read(reinterpret_cast<char*>(samples.data()), kBytes)) << "too little played";
    double energy = 0;
    for (float v : samples) energy += double(v) * v;
    const double rms = std::sqrt(energy / samples.size());
    if (c.heard)
      EXPECT_GT(rms, 0.01);
    else
      EXPECT_EQ(rms, 0.0);
  }
}

// A virtual X display of the test's own: Xvfb picks a free display number itself
// (-displayfd), so tests running side by side never share one. The copies started on it keep
// their single-copy lock in the test's folder.
class OnXvfb : public ScreenRun {
 protected:
  void SetUp() override {
    ScreenRun::SetUp();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::vector<std::string> argv = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                     "-screen",   "0",          "1280x800x24",
                                     "-nolisten", "tcp"};
    std::vector<char*> cargv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, (dir / "xvfb.err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int rc = posix_spawnp(&xvfb, "Xvfb", &actions, nullptr, cargv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
      ::close(fds[0]);
      FAIL() << "these tests need Xvfb (scripts/setup installs it)";
    }
    std::string number;
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start: " << readFile(dir / "xvfb.err");
    display = ":" + number;
  }
  void TearDown() override {
    ScreenRun::TearDown();
    if (xvfb > 0) {
      ::kill(xvfb, SIGTERM);
      ::waitpid(xvfb, nullptr, 0);
    }
  }

  // The environment of a copy on this display. Under the sanitizers its leak check is off:
  // SDL's X11 driver leaves allocations of libdbus and of the X libraries it unloads behind
  // at exit, which are not ours (the runs on the dummy driver check the app's own).
  std::vector<std::string> onDisplay() const {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return {"DISPLAY=" + display, "XDG_RUNTIME_DIR=" + dir.string(), "SDL_VIDEODRIVER=x11",
            "SDL_AUDIODRIVER=dummy",
            std::string("ASAN_OPTIONS=") + (asan ? asan : "") + ":detect_leaks=0"};
  }
  // Runs xdotool on this display; its output, trimmed.
  std::string xdotool(const std::string& args) const {
    const fs::path out = dir / "xdotool.out";
    std::string cmd = "DISPLAY=" + display + " timeout 20 xdotool " + args + " >" +
                      test::shellWord(out.string()) + " 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return "";
    std::string s = readFile(out);
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
  }
  // The window of the copy `child`, once it shows one ("" when it does not).
  std::string windowOf(pid_t child) const {
    std::string ids = xdotool("search --sync --onlyvisible --pid " + std::to_string(child));
    return ids.substr(0, ids.find('\n'));
  }
  std::string settings(const std::string& text) const {
    const fs::path p = dir / "settings.toml";
    std::ofstream(p) << text;
    return p.string();
  }

  pid_t xvfb = -1;
  std::string display;
};

// The grown-up's Ctrl+Q and the window's close button quit at once; in a kiosk both do nothing
// and only a signal ends the app. The key goes through the X server as a keyboard sends it, the
// close as a window manager sends it.
TEST_F(OnXvfb, CtrlQAndClosingTheWindowQuitExceptInAKiosk) {
  struct Way {
    const char* what;
    std::function<void(const std::string& window)> ask;
  };
  const Way ways[] = {
      {"Ctrl+Q", [&](const std::string& w) { xdotool("windowfocus --sync " + w + " key ctrl+q"); }},
      {"the window closed",
       [&](const std::string& w) { EXPECT_TRUE(test::askWindowToClose(display, w)); }},
  };
  for (const Way& way : ways) {
    for (bool kiosk : {false, true}) {
      SCOPED_TRACE(std::string(way.what) + (kiosk ? ", kiosk" : ", not a kiosk"));
      const std::string file = settings(kiosk ? "kiosk = true\n" : "kiosk = false\n");
      start({"--window", "640x400", "--settings", file}, onDisplay(), {});
      const std::string window = windowOf(pid);
      ASSERT_NE(window, "") << err();
      way.ask(window);
      if (kiosk) {
        EXPECT_TRUE(stillRunsAfter(pid, 1500)) << "a kiosk does not quit";
        xdotool("windowfocus --sync " + window + " key Escape alt+F4 ctrl+w");
        EXPECT_TRUE(stillRunsAfter(pid, 500));
        requestQuit();
      }
      EXPECT_EQ(finish(), 0) << err();
      EXPECT_EQ(err(), "");
    }
  }
}

// A second launch on the same desktop starts no second copy: it calls the first to the front
// and says so. A first copy that crashed leaves nothing in the way of the next launch.
TEST_F(OnXvfb, ASecondLaunchStartsNoSecondCopy) {
  start({"--window", "640x400"}, onDisplay(), {});
  const std::string first = windowOf(pid);
  ASSERT_NE(first, "") << err();
  // The focus away from it, to the desktop itself.
  xdotool("windowfocus --sync " + xdotool("search --maxdepth 0 --name ''"));
  ASSERT_NE(xdotool("getwindowfocus"), first);

  pid_t second = spawn({"--window", "640x400"}, onDisplay(), {}, "second.err");
  EXPECT_EQ(finish(second), 0) << err("second.err");
  const std::string said = err("second.err");
  EXPECT_NE(said.find("already running"), std::string::npos) << said;
  EXPECT_NE(said.find("process " + std::to_string(pid)), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(xdotool("search --onlyvisible --name Hollyhop"), first) << "one window";
  std::string focus;
  for (int i = 0; i < 40 && focus != first; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    focus = xdotool("getwindowfocus");
  }
  EXPECT_EQ(focus, first) << "the first copy came to the front";
  EXPECT_TRUE(stillRunsAfter(pid, 100));

  ::kill(pid, SIGKILL);  // a crash: nothing is cleaned up
  finish();
  pid_t third = spawn({"--window", "640x400"}, onDisplay(), {}, "third.err");
  EXPECT_NE(windowOf(third), "") << err("third.err");
  EXPECT_TRUE(stillRunsAfter(third, 200)) << err("third.err");
  requestQuit(third);
  EXPECT_EQ(finish(third), 0) << err("third.err");
}

// The app itself over its window: the pointer the X server shows is the large one (about
// three times a usual pointer, gold) once the mouse moves there, unless the settings ask for
// the desktop's own.
TEST_F(OnXvfb, TheAppShowsTheLargePointerUnlessTheSettingsSaySystem) {
  for (bool large : {true, false}) {
    SCOPED_TRACE(large ? "cursor = large" : "cursor = system");
    const std::string file = settings(large ? "cursor = \"large\"\n" : "cursor = \"system\"\n");
    start({"--window", "640x400", "--settings", file}, onDisplay(), {});
    ASSERT_NE(windowOf(pid), "") << err();
    // The window is centred on the 1280x800 display: its middle is the display's.
    std::optional<test::PointerImage> image;
    for (int i = 0; i < 50; ++i) {
      xdotool(i % 2 ? "mousemove 640 400" : "mousemove 600 380");
      image = test::pointerImage(display);
      ASSERT_TRUE(image) << "XFixes gives no pointer";
      if ((image->height >= 48) == large) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    int gold = 0;
    for (std::uint32_t p : image->argb) {
      const unsigned a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
      gold += a > 200 && r > 200 && g > 140 && b < 110;
    }
    if (large) {
      EXPECT_GE(image->height, 48);
      EXPECT_GT(gold, 100) << image->width << "x" << image->height;
    } else {
      EXPECT_LT(image->height, 48);
      EXPECT_EQ(gold, 0);
    }
    requestQuit();
    EXPECT_EQ(finish(), 0) << err();
  }
}

// The large pointer over a window showing the home screen: it shows when the mouse moves (the
// X server moves it), hides after a touch (a finger event in SDL's queue, as a touch screen
// gives it) and shows again with the next mouse move. With HH_SHOTS=DIR set, each state is
// also kept as a screenshot with the pointer drawn in (scrot -p).
TEST_F(OnXvfb, TheLargePointerShowsForTheMouseAndHidesAfterATouch) {
  ::setenv("DISPLAY", display.c_str(), 1);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  const char* shots = std::getenv("HH_SHOTS");
  auto shot = [&](const std::string& name) {
    if (!shots) return;
    SDL_PumpEvents();
    std::string cmd = "DISPLAY=" + display + " scrot -o -p " +
                      test::shellWord(std::string(shots) + "/" + name + ".png");
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
  };
  // Runs SDL's events through the cursor until one of `type` came (bounded).
  auto pump = [](WindowCursor& cursor, Uint32 type) {
    for (int i = 0; i < 100; ++i) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        cursor.follow(e);
        if (e.type == type) return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  };
  {
    SymbolSpace symbols;
    double fps = 0;
    std::string error;
    ASSERT_TRUE(openLibrary(HH_PACK_DIR, symbols, fps, error)) << error;
    ScreenWindow window;
    ASSERT_EQ(window.open("Hollyhop", 1280, 800), "");
    auto root = std::make_shared<Container>();
    for (const char* name : {"homeBg", "homeLogo"}) {
      DisplayPtr o = symbols.create(name);
      ASSERT_TRUE(o) << name;
      o->scaleX = o->scaleY = root->children().empty() ? 0.8 : 0.55;  // 1600 wide, 1240 wide
      root->addChild(o);
    }
    root->children().back()->x = 300;
    root->children().back()->y = 50;
    window.present(*root, 0x000000ff);

    WindowCursor cursor;
    ASSERT_TRUE(cursor.useLarge(symbols, "largeCursor", largePointerHeight(800)));
    xdotool("mousemove 600 420");
    ASSERT_TRUE(pump(cursor, SDL_MOUSEMOTION));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    shot("pointer_after_mouse_move");

    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    touch.tfinger.touchId = 1;
    touch.tfinger.fingerId = 1;
    touch.tfinger.x = 0.5f;
    touch.tfinger.y = 0.5f;
    SDL_PushEvent(&touch);
    ASSERT_TRUE(pump(cursor, SDL_FINGERDOWN));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "hidden after a touch";
    window.present(*root, 0x000000ff);
    shot("pointer_after_touch");

    xdotool("mousemove 700 480");
    ASSERT_TRUE(pump(cursor, SDL_MOUSEMOTION));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE) << "back with the mouse";
  }
  // SDL stays up to the end of the process: SDL_Quit would unload the X libraries, and a
  // leak check at exit could then no longer tell their allocations from ours.
}

}  // namespace