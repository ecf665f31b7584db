#include "platform/backend/headless/headless_runner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/assets/movie_loader.h"
#include "platform/backend/common/open_library.h"
#include "platform/backend/common/platform_parts.h"
#include "platform/backend/headless/scenario.h"
#include "platform/backend/headless/trace_match.h"
#include "platform/display/hit_test.h"
#include "platform/render/png.h"

namespace hh {
namespace {

bool readAll(const std::string& path, std::string& out) {
  if (path == "-") {
    std::ostringstream s;
    s << std::cin.rdbuf();
    out = s.str();
    return true;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// One headless run: the platform pieces, the app on them, and the scenario's steps.
class Run {
 public:
  Run(const HeadlessConfig& cfg, SymbolSpace& symbols, double fps)
      : cfg_(cfg),
        p_(fps, Mixer::Clock::virtualTime, AddressOpener::Mode::traceOnly, cfg.seed, symbols,
           cfg.assetsDir, cfg.analyticsLog) {
    p_.services.platform = cfg.platform;
    p_.services.arch = cfg.arch.empty() ? buildArch() : cfg.arch;
    p_.services.resolutionX = cfg.resolutionX ? cfg.resolutionX : cfg.width;
    p_.services.resolutionY = cfg.resolutionY ? cfg.resolutionY : cfg.height;
    p_.services.windowWidth = cfg.width;
    p_.services.windowHeight = cfg.height;
    p_.services.immersiveSupported = cfg.immersive;
    p_.services.immersiveWidth = cfg.immersiveWidth;
    p_.services.immersiveHeight = cfg.immersiveHeight;
  }

  ~Run() {
    app_.reset();  // the app goes first: it holds on to the platform pieces
    trace::setSink({});
    trace::setClock({});
  }

  int start(const AppFactory& factory) {
    if (!cfg_.trace.empty()) {
      if (cfg_.trace == "-") {
        out_ = &std::cout;
      } else {
        file_.open(cfg_.trace, std::ios::binary | std::ios::trunc);
        if (!file_) {
          std::cerr << "hollyhop: cannot write the trace file " << cfg_.trace << "\n";
          return exitBadArguments;
        }
        out_ = &file_;
      }
    }
    trace::setClock([this] { return p_.loop.now(); });
    trace::setSink([this](const trace::Json& e) { onEvent(e); });

    Scenario scenario;
    if (!cfg_.script.empty()) {
      std::string text;
      if (!readAll(cfg_.script, text)) {
        std::cerr << "hollyhop: cannot read the script " << cfg_.script << "\n";
        return exitBadArguments;
      }
      scenario = parseScenario(text, cfg_.script == "-" ? "<stdin>" : cfg_.script);
      if (!scenario.error.empty()) {
        std::cerr << "hollyhop: " << scenario.error << "\n";
        return exitBadArguments;
      }
    }

    app_ = factory ? factory(p_.ctx) : nullptr;

    if (cfg_.script.empty()) {  // no scenario: run until the app quits
      runUntil(std::numeric_limits<double>::infinity(), [] { return false; });
      return exitOk;
    }
    for (const Step& step : scenario.steps) {
      if (p_.services.quitRequested) break;
      std::string failure = perform(step);
      if (!failure.empty()) {
        std::string where = (cfg_.script == "-" ? std::string("<stdin>") : cfg_.script) + ":" +
                            std::to_string(step.line) + ": " + step.source + ": ";
        trace::emit("error", {{"message", where + failure}});
        std::cerr << "hollyhop: " << where << failure << "\n";
        return exitStepFailed;
      }
    }
    return exitOk;
  }

 private:
  void onEvent(const trace::Json& e) {
    if (out_) *out_ << e.dump() << "\n" << std::flush;
    if (waiting_ && traceMatches(e, *waiting_)) matched_ = true;
  }

  // Delivers events until `done` holds, the app quits, or the clock reaches `deadline`
  // (then the clock stands at the deadline). Returns whether `done` held.
  bool runUntil(double deadline, const std::function<bool()>& done) {
    while (!p_.services.quitRequested) {
      if (done()) return true;
      if (movieLoadsInFlight() > 0) {
        // A scene movie is being read on its own thread: hold the virtual clock until its
        // completion has been delivered, so loads land at the same virtual time in every run.
        if (!p_.loop.step(p_.loop.now())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      if (!p_.loop.step(deadline)) {
        if (deadline != std::numeric_limits<double>::infinity()) p_.loop.advanceTo(deadline);
        return done();
      }
    }
    return done();
  }

  std::string perform(const Step& step) {
    double t0 = p_.loop.now();
    switch (step.kind) {
      case Step::wait:
        runUntil(t0 + step.seconds, [] { return false; });
        return "";
      case Step::waitfor: {
        waiting_ = &step.match;
        matched_ = false;
        bool ok = runUntil(t0 + step.seconds, [this] { return matched_; });
        waiting_ = nullptr;
        if (ok || p_.services.quitRequested) return ok ? "" : "the app quit before the event came";
        std::ostringstream msg;
        msg << "timed out after " << step.seconds << " s";
        return msg.str();
      }
      case Step::tap: {
        auto obj = findVisibleByName(*p_.root, step.name);
        if (!obj) return "no visible object named '" + step.name + "'";
        Point p = visibleCentre(*obj, Rect::of(0, 0, cfg_.width, cfg_.height));
        p_.input.tap(p, p_.loop.now());
        return "";
      }
      case Step::tapxy:
        p_.input.tap(Point{step.x1, step.y1}, p_.loop.now());
        return "";
      case Step::drag: {
        // The finger moves once per display frame, as a real finger's events would come.
        int moves = std::max(1, static_cast<int>(std::ceil(step.seconds * p_.loop.fps())));
        p_.input.down(Point{step.x1, step.y1}, t0);
        for (int i = 1; i <= moves && !p_.services.quitRequested; ++i) {
          double f = static_cast<double>(i) / moves;
          runUntil(t0 + step.seconds * f, [] { return false; });
          p_.input.move(Point{step.x1 + (step.x2 - step.x1) * f, step.y1 + (step.y2 - step.y1) * f},
                        p_.loop.now());
        }
        p_.input.up(Point{step.x2, step.y2}, p_.loop.now());
        return "";
      }
      case Step::deactivate:
        p_.services.focusLost();
        return "";
      case Step::activate:
        p_.services.focusGained();
        return "";
      case Step::screenshot: {
        std::string err;
        if (!writePng(*p_.root, cfg_.width, cfg_.height, step.name, &err))
          return "screenshot failed: " + err;
        return "";
      }
      case Step::quit:
        p_.services.quit();
        return "";
    }
    return "";
  }

  HeadlessConfig cfg_;
  PlatformParts p_;
  std::shared_ptr<void> app_;

  std::ofstream file_;
  std::ostream* out_ = nullptr;
  const std::vector<std::pair<std::string, std::string>>* waiting_ = nullptr;
  bool matched_ = false;
};

}  // namespace

int runHeadless(const HeadlessConfig& config, const AppFactory& app) {
  SymbolSpace symbols;
  double fps = 24;
  if (!openAppLibrary(config.assetsDir, symbols, fps)) return exitAssetFailed;
  Run run(config, symbols, fps);
  return run.start(app);
}

}  // namespace hh
