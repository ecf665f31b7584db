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
        loop_(fps),
        mixer_(loop_, Mixer::Clock::virtualTime),
        root_(std::make_shared<Container>()),
        input_(root_),
        opener_(AddressOpener::Mode::traceOnly),
        random_(cfg.seed),
        ctx_{loop_, mixer_, services_, input_, analytics_, opener_, random_, root_, &symbols,
             cfg.assetsDir} {
    services_.platform = cfg.platform;
    services_.arch = cfg.arch.empty() ? buildArch() : cfg.arch;
    services_.resolutionX = cfg.resolutionX ? cfg.resolutionX : cfg.width;
    services_.resolutionY = cfg.resolutionY ? cfg.resolutionY : cfg.height;
    services_.windowWidth = cfg.width;
    services_.windowHeight = cfg.height;
    services_.immersiveSupported = cfg.immersive;
    services_.immersiveWidth = cfg.immersiveWidth;
    services_.immersiveHeight = cfg.immersiveHeight;
    analytics_.logFile = cfg.analyticsLog;
    analytics_.clock = [this] { return loop_.now(); };
    loop_.setRoot(root_);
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
    trace::setClock([this] { return loop_.now(); });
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

    app_ = factory ? factory(ctx_) : nullptr;

    if (cfg_.script.empty()) {  // no scenario: run until the app quits
      runUntil(std::numeric_limits<double>::infinity(), [] { return false; });
      return exitOk;
    }
    for (const Step& step : scenario.steps) {
      if (services_.quitRequested) break;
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
    while (!services_.quitRequested) {
      if (done()) return true;
      if (movieLoadsInFlight() > 0) {
        // A scene movie is being read on its own thread: hold the virtual clock until its
        // completion has been delivered, so loads land at the same virtual time in every run.
        if (!loop_.step(loop_.now())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      if (!loop_.step(deadline)) {
        if (deadline != std::numeric_limits<double>::infinity()) loop_.advanceTo(deadline);
        return done();
      }
    }
    return done();
  }

  std::string perform(const Step& step) {
    double t0 = loop_.now();
    switch (step.kind) {
      case Step::wait:
        runUntil(t0 + step.seconds, [] { return false; });
        return "";
      case Step::waitfor: {
        waiting_ = &step.match;
        matched_ = false;
        bool ok = runUntil(t0 + step.seconds, [this] { return matched_; });
        waiting_ = nullptr;
        if (ok || services_.quitRequested) return ok ? "" : "the app quit before the event came";
        std::ostringstream msg;
        msg << "timed out after " << step.seconds << " s";
        return msg.str();
      }
      case Step::tap: {
        auto obj = findVisibleByName(*root_, step.name);
        if (!obj) return "no visible object named '" + step.name + "'";
        Point p = visibleCentre(*obj, Rect::of(0, 0, cfg_.width, cfg_.height));
        input_.tap(p, loop_.now());
        return "";
      }
      case Step::tapxy:
        input_.tap(Point{step.x1, step.y1}, loop_.now());
        return "";
      case Step::drag: {
        // The finger moves once per display frame, as a real finger's events would come.
        int moves = std::max(1, static_cast<int>(std::ceil(step.seconds * loop_.fps())));
        input_.down(Point{step.x1, step.y1}, t0);
        for (int i = 1; i <= moves && !services_.quitRequested; ++i) {
          double f = static_cast<double>(i) / moves;
          runUntil(t0 + step.seconds * f, [] { return false; });
          input_.move(Point{step.x1 + (step.x2 - step.x1) * f, step.y1 + (step.y2 - step.y1) * f},
                      loop_.now());
        }
        input_.up(Point{step.x2, step.y2}, loop_.now());
        return "";
      }
      case Step::deactivate:
        services_.focusLost();
        return "";
      case Step::activate:
        services_.focusGained();
        return "";
      case Step::screenshot: {
        std::string err;
        if (!writePng(*root_, cfg_.width, cfg_.height, step.name, &err))
          return "screenshot failed: " + err;
        return "";
      }
      case Step::quit:
        services_.quit();
        return "";
    }
    return "";
  }

  HeadlessConfig cfg_;
  Loop loop_;
  Mixer mixer_;
  std::shared_ptr<Container> root_;
  Input input_;
  Services services_;
  Analytics analytics_;
  AddressOpener opener_;
  Random random_;
  PlatformContext ctx_;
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
  if (!config.assetsDir.empty()) {
    std::string error;
    if (!openLibrary(config.assetsDir, symbols, fps, error)) {
      std::cerr << "hollyhop: " << error << "\n";
      return exitAssetFailed;
    }
  }
  Run run(config, symbols, fps);
  return run.start(app);
}

}  // namespace hh
