#include "platform/backend/sdl/screen_runner.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend/common/open_library.h"
#include "platform/backend/common/platform_parts.h"
#include "platform/backend/sdl/audio_device.h"
#include "platform/backend/sdl/key_filter.h"
#include "platform/backend/sdl/pointer_tracker.h"
#include "platform/backend/sdl/screen_window.h"
#include "platform/backend/sdl/sdl_start_environment.h"
#include "platform/backend/sdl/single_instance.h"
#include "platform/backend/sdl/symbol_surface.h"
#include "platform/backend/sdl/window_cursor.h"

namespace hh {
namespace {

constexpr Rgba kBackground = 0x2e1f1aff;  // warm dark brown behind everything
// After a longer stall (a suspended machine) the loop resumes instead of replaying every
// missed frame.
constexpr double kLongestCatchUpS = 2;

// Seconds since the start on the monotonic clock, less the time of any long stall.
class RunClock {
 public:
  double now(double loopNow) {
    double t =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() - skipped_;
    if (t - loopNow > kLongestCatchUpS) {
      skipped_ += t - loopNow;
      t = loopNow;
    }
    return t;
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  double skipped_ = 0;
};

// SDL itself, for as long as the run lasts.
struct SdlVideo {
  bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~SdlVideo() { SDL_Quit(); }
};

class ScreenRun {
 public:
  ScreenRun(const ScreenConfig& cfg, SymbolSpace& symbols, double fps, ScreenWindow& window,
            AudioDevice& audio, WindowCursor& cursor)
      : window_(window),
        audio_(audio),
        cursor_(cursor),
        kiosk_(cfg.kiosk),
        p_(fps, audio.isOpen() ? Mixer::Clock::device : Mixer::Clock::virtualTime,
           AddressOpener::Mode::system, cfg.seed, symbols, cfg.assetsDir, cfg.analyticsLog),
        onStage_(cfg.onStage) {
    p_.mixer.setVolumes(cfg.musicVolume, cfg.effectsVolume);
    ScreenGeometry g = window_.geometry();
    p_.services.platform = PlatformKind::other;
    p_.services.arch = buildArch();
    p_.services.windowWidth = g.drawableWidth;
    p_.services.windowHeight = g.drawableHeight;
    p_.services.resolutionX = window_.desktopWidth;
    p_.services.resolutionY = window_.desktopHeight;
    p_.services.onKeepAwake = [](bool on) {
      on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    };
    SDL_DisableScreenSaver();
    // Notifications posted from other threads (sound completions from the audio thread) wake
    // the event wait at once: SDL_PushEvent is safe from any thread.
    p_.loop.setWakeUp([] {
      SDL_Event wake{};
      wake.type = SDL_USEREVENT;
      SDL_PushEvent(&wake);
    });
    p_.loop.onDraw = [this] { dirty_ = true; };
    p_.opener.onFailure = [](const std::string& line) {
      std::cerr << "hollyhop: " << line << "\n";
    };
  }

  ~ScreenRun() {
    p_.close(app_);  // the app goes first: it holds on to the platform pieces
    audio_.close();  // no mixing once the mixer is on its way out
  }

  // Runs until the app quits; the exit status a fault calls for, else exitOk. `afterFirstFrame`
  // runs once the first frame is on the window.
  int run(const AppFactory& factory, const std::function<void()>& afterFirstFrame) {
    audio_.start(p_.mixer);
    app_ = factory ? factory(p_.ctx) : nullptr;
    dirty_ = true;
    while (!p_.services.quitRequested) {
      SDL_Event e;
      while (!p_.services.quitRequested && SDL_PollEvent(&e)) handle(e);
      if (p_.services.quitRequested) break;
      p_.loop.advanceTo(clock_.now(p_.loop.now()));
      if (p_.services.quitRequested) break;       // the app itself quit
      if (takeFrontRequest()) window_.toFront();  // a second launch asked for us
      p_.opener.poll();
      if (dirty_) {
        window_.present(*p_.root, kBackground);
        dirty_ = false;
        if (!shown_) {
          shown_ = true;
          if (onStage_) onStage_("frame");
          if (afterFirstFrame) afterFirstFrame();
        }
      }
      waitForNext();
    }
    return p_.faultStatus;
  }

 private:
  // Brings the loop up to now, so that what the app hears next carries the current time.
  void catchUp() { p_.loop.advanceTo(clock_.now(p_.loop.now())); }

  void handle(const SDL_Event& e) {
    cursor_.follow(e);
    switch (e.type) {
      case SDL_QUIT:  // SIGINT, SIGTERM or the session ending (closing the window is below)
        p_.services.quit();
        return;
      case SDL_KEYDOWN:
        if (isQuitKey(e.key) && !kiosk_) p_.services.quit();
        return;  // any other key does nothing
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_CLOSE:
            if (!kiosk_) p_.services.quit();
            return;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            catchUp();
            if (auto up = pointer_.cancel()) deliver(*up);
            p_.services.focusLost();
            return;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            catchUp();
            p_.services.focusGained();
            return;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.exposed();
            dirty_ = true;
            return;
          default:
            return;
        }
      default:
        if (auto p = pointer_.translate(e, window_.geometry())) {
          catchUp();
          deliver(*p);
        }
        return;
    }
  }

  void deliver(const PointerEvent& p) {
    switch (p.kind) {
      case PointerEvent::Kind::down:
        p_.input.down(p.at, p_.loop.now());
        break;
      case PointerEvent::Kind::move:
        p_.input.move(p.at, p_.loop.now());
        break;
      case PointerEvent::Kind::up:
        p_.input.up(p.at, p_.loop.now());
        break;
    }
  }

  // Sleeps until the loop's next event is due or input comes, whichever is first.
  void waitForNext() {
    double wait = p_.loop.nextDue() - clock_.now(p_.loop.now());
    if (!(wait > 0)) return;
    int ms = static_cast<int>(std::ceil(std::min(wait, 1.0) * 1000));
    SDL_WaitEventTimeout(nullptr, ms);  // leaves the event queued for the next turn
  }

  ScreenWindow& window_;
  AudioDevice& audio_;
  WindowCursor& cursor_;
  const bool kiosk_;
  RunClock clock_;
  PlatformParts p_;
  PointerTracker pointer_;
  bool dirty_ = false;
  bool shown_ = false;  // the first frame is on screen
  std::function<void(const char*)> onStage_;
  std::shared_ptr<void> app_;
};

// SDL's messages may span lines; the report is one line.
std::string oneLine(std::string s) {
  std::replace(s.begin(), s.end(), '\n', ' ');
  return s.empty() ? std::string("no reason given") : s;
}

// Unless SDL_VIDEODRIVER says otherwise, only drivers that show something: SDL would
// otherwise fall back to an invisible offscreen window where there is no display. Wayland
// is left out where it cannot connect, which spares a complaint of its own on stderr.
void chooseVideoDrivers() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (asked && *asked) return;
  bool wayland = SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}

constexpr int kIconPixels = 128;

const char* env(const char* name) {
  return SDL_getenv(name);
}

// One copy per desktop (see single_instance.h). Returns the exit status when this launch is to
// stop because another copy runs, else -1 (with the lock held in `lock`, when this desktop
// takes one). Where the lock cannot be checked the app runs anyway: better two copies than
// none.
int takeDesktopLock(std::optional<InstanceLock>& lock) {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string desktop =
      desktopName(driver ? driver : "", env("DISPLAY"), env("WAYLAND_DISPLAY"));
  if (desktop.empty()) return -1;
  std::string why;
  const std::string path = instanceLockPath(env("XDG_RUNTIME_DIR"), desktop, &why);
  if (!path.empty()) {
    lock.emplace(path);
    if (lock->state() == InstanceLock::State::held) return -1;
    why = lock->error();
  }
  if (lock && lock->state() == InstanceLock::State::taken) {
    if (askToComeToFront(lock->holder())) {
      std::cerr << "hollyhop: already running on this desktop (process " << lock->holder()
                << "); brought it to the front\n";
      return 0;
    }
    std::cerr << "hollyhop: already running on this desktop (it holds " << path << ")\n";
    return 1;
  }
  std::cerr << "hollyhop: cannot make sure only one copy runs (" << why << "); starting anyway\n";
  return -1;
}

int noWindow(const std::string& why) {
  std::cerr << "hollyhop: cannot open a window (" << oneLine(why)
            << "); without a display, run hollyhop --headless\n";
  return exitBadArguments;
}

}  // namespace

int runOnScreen(const ScreenConfig& config, const AppFactory& app) {
  std::optional<SdlStartEnvironment> sdlStart(std::in_place);  // before the reading starts
  // The library, and the app's own files (the preload), are read from the launch on, each on a
  // thread of its own, while SDL starts and the window opens, so that the window shows as soon
  // as the window system allows and the splash as soon as its pictures are there. Until the
  // join nothing else touches the symbols or the fonts; a launch that stops early (no display,
  // another copy running) leaves the library unread and unreported.
  SymbolSpace symbols;
  double fps = 24;
  std::string error;
  bool opened = false;
  std::jthread reading([&] {
    opened = openAppLibrary(config.assetsDir, symbols, fps, config.libraryStructure, error);
  });
  std::jthread preloading([&] {
    if (config.preload) config.preload();
  });
  // A library that cannot be read is reported before anything about the window.
  auto libraryRead = [&] {
    reading.join();
    preloading.join();
    sdlStart.reset();
    if (!opened) std::cerr << "hollyhop: " << error << "\n";
    return opened;
  };
  SDL_SetHint(SDL_HINT_APP_NAME, "Hollyhop");
  // Closing the window arrives as a window event of its own, so that a kiosk can ignore it;
  // SDL_QUIT then only means a signal or the end of the session.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  chooseVideoDrivers();
  SdlVideo sdl;
  if (!sdl.ok) return noWindow(SDL_GetError());
  listenForFrontRequests();  // before the lock: a second launch may ask at once
  std::optional<InstanceLock> lock;
  if (int status = takeDesktopLock(lock); status >= 0) return status;
  ScreenWindow window;
  std::string why = window.open("Hollyhop", config.windowWidth, config.windowHeight);
  if (!why.empty()) return libraryRead() ? noWindow(why) : exitAssetFailed;
  if (config.onStage) config.onStage("window");
  if (!libraryRead()) return exitAssetFailed;
  if (window.reduced) {
    ScreenGeometry g = window.geometry();
    std::cerr << "hollyhop: the desktop has no room for a " << config.windowWidth << "x"
              << config.windowHeight << " window; it is " << g.windowWidth << "x" << g.windowHeight
              << "\n";
  }
  WindowCursor cursor;
  // The icon and the large pointer are drawn once the first frame is on the window: the splash
  // does not wait for them, and until it shows there is nothing in the window to point at.
  auto dressWindow = [&] {
    if (!config.iconSymbol.empty()) {
      SymbolSurface icon = drawSymbolSurface(symbols, config.iconSymbol, kIconPixels);
      window.setIcon(icon.surface);
      SDL_FreeSurface(icon.surface);
    }
    if (!config.cursorSymbol.empty())
      cursor.useLarge(symbols, config.cursorSymbol, largePointerHeight(window.desktopHeight));
  };
  // No audio device is no reason to stop: the mixer then runs on the loop's clock.
  AudioDevice audio;
  audio.open(config.audioLatencyMs, nullptr);
  ScreenRun run(config, symbols, fps, window, audio, cursor);
  return run.run(app, dressWindow);
}

}  // namespace hh
