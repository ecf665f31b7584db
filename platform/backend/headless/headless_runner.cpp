#include "platform/backend/headless/headless_runner.h"

#include <algorithm>
#include <cmath>
#include <iostream>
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
#include "platform/services/file_output.h"
#include "platform/services/text_input.h"

namespace hh {
namespace {

// One line of the trace. Bytes that are not UTF-8 (a file name in a message) are replaced
// rather than thrown on.
std::string traceLine(const trace::Json& e) {
  return e.dump(-1, ' ', false, trace::Json::error_handler_t::replace) + "\n";
}

// A run that stops before its first step: "hollyhop: <message>" on standard error and, when
// `trace` is open, the message as the trace's one `error` event; returns `status`.
int refusal(OutputFile& trace, const std::string& message, int status) {
  std::cerr << "hollyhop: " << message << "\n";
  std::string why;
  if (trace.isOpen())
    trace.write(traceLine({{"t", 0.0}, {"ev", "error"}, {"message", message}}), why);
  return status;
}

// `t + span`, held below the end of the clock.
Nanos later(Nanos t, Nanos span) {
  return span >= kNanosMax - t ? kNanosMax - 1 : t + span;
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
    trace::setSink({});  // whatever the app still reports on its way out is not traced
    app_.reset();        // the app goes first: it holds on to the platform pieces
    trace::setClock({});
  }

  int start(const AppFactory& factory) {
    std::string why;
    if (!cfg_.trace.empty() && !out_.open(cfg_.trace, false, why)) {
      std::cerr << "hollyhop: cannot write the trace file " << cfg_.trace << ": " << why << "\n";
      return exitBadArguments;
    }
    const std::string scriptName = cfg_.script == "-" ? "<stdin>" : cfg_.script;
    Scenario scenario;
    if (!cfg_.script.empty()) {
      std::string text;
      if (!readTextInput(cfg_.script, text, why))
        return refuse("cannot read the script " + scriptName + ": " + why);
      scenario = parseScenario(text, scriptName);
      if (!scenario.error.empty()) return refuse(scenario.error);
    }
    trace::setClock([this] { return p_.loop.now(); });
    if (out_.isOpen() || !cfg_.script.empty())
      trace::setSink([this](const trace::Json& e) { onEvent(e); });

    app_ = factory ? factory(p_.ctx) : nullptr;

    if (cfg_.script.empty()) runUntil(kNanosMax, [] { return false; });  // until the app quits
    const bool stepFailed = !runSteps(scenario, scriptName);
    if (!stepFailed && !traceFailed()) p_.close(app_);
    if (traceFailed()) {
      std::cerr << "hollyhop: cannot write the trace to " << cfg_.trace << ": " << traceError_
                << "\n";
      return exitBadArguments;
    }
    // A fault reported before (a movie that did not load) is what went wrong first.
    if (p_.faultStatus != exitOk) return p_.faultStatus;
    return stepFailed ? exitStepFailed : exitOk;
  }

 private:
  // Performs the steps until the run is over; false once a step has failed (its `error` event
  // and line written).
  bool runSteps(const Scenario& scenario, const std::string& scriptName) {
    for (const Step& step : scenario.steps) {
      if (over()) break;
      // The failure may hold what the script named (a file to write): shown escaped.
      const std::string failure = quoteInput(perform(step), 200);
      if (failure.empty() || traceFailed()) continue;
      const std::string where =
          scriptName + ":" + std::to_string(step.line) + ": " + quoteInput(step.source) + ": ";
      trace::emit("error", {{"message", where + failure}});
      std::cerr << "hollyhop: " << where << failure << "\n";
      return false;
    }
    return true;
  }

  // A script that cannot be run: its line, and the trace's one event.
  int refuse(const std::string& message) { return refusal(out_, message, exitBadArguments); }

  bool traceFailed() const { return !traceError_.empty(); }
  bool over() const { return p_.services.quitRequested || traceFailed(); }

  void onEvent(const trace::Json& e) {
    if (out_.isOpen() && !traceFailed()) {
      std::string why;
      if (!out_.write(traceLine(e), why)) traceError_ = why;
    }
    // Events that come while no `waitfor` is waiting, or after the one it waited for, are
    // kept for the next `waitfor`: the steps since the last wait caused them.
    if (waiting_ && !matched_) {
      matched_ = traceMatches(e, *waiting_);
    } else if (!cfg_.script.empty()) {
      recent_.push_back(e);
    }
  }

  // Delivers events until `done` holds, the run is over, or the clock reaches `deadline`
  // (then the clock stands at the deadline; kNanosMax: no deadline). Returns whether `done`
  // held.
  bool runUntil(Nanos deadline, const std::function<bool()>& done) {
    while (!over()) {
      if (done()) return true;
      if (movieLoadsInFlight() > 0) {
        // A scene movie is being read on its own thread: hold the virtual clock until its
        // completion has been delivered, so loads land at the same virtual time in every run.
        if (!p_.loop.stepNs(p_.loop.nowNs()))
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      if (!p_.loop.stepNs(deadline)) {
        if (deadline != kNanosMax) p_.loop.advanceToNs(deadline);
        return done();
      }
    }
    return done();
  }

  std::string waitFor(const Step& step, Nanos t0) {
    auto hit = std::find_if(recent_.begin(), recent_.end(),
                            [&](const trace::Json& e) { return traceMatches(e, step.match); });
    if (hit != recent_.end()) {
      recent_.erase(recent_.begin(), hit + 1);
      return "";
    }
    recent_.clear();
    waiting_ = &step.match;
    matched_ = false;
    bool ok = runUntil(later(t0, toNanos(step.seconds)), [this] { return matched_; });
    waiting_ = nullptr;
    if (ok) return "";
    if (p_.services.quitRequested) return "the app quit before the event came";
    std::ostringstream msg;
    msg << "timed out after " << step.seconds << " s";
    return msg.str();
  }

  std::string perform(const Step& step) {
    const Nanos t0 = p_.loop.nowNs();
    switch (step.kind) {
      case Step::wait:
        runUntil(later(t0, toNanos(step.seconds)), [] { return false; });
        recent_.clear();
        return "";
      case Step::waitfor:
        return waitFor(step, t0);
      case Step::tap: {
        auto obj = findVisibleByName(*p_.root, step.name);
        if (!obj) return "no visible object named '" + quoteInput(step.name) + "'";
        Point p = visibleCentre(*obj, Rect::of(0, 0, cfg_.width, cfg_.height));
        p_.input.tap(p, p_.loop.now());
        return "";
      }
      case Step::tapxy:
        p_.input.tap(Point{step.x1, step.y1}, p_.loop.now());
        return "";
      case Step::drag: {
        // The finger moves once per display frame, as a real finger's events would come.
        const long moves = std::max(1L, static_cast<long>(std::ceil(step.seconds * p_.loop.fps())));
        p_.input.down(Point{step.x1, step.y1}, p_.loop.now());
        for (long i = 1; i <= moves && !over(); ++i) {
          double f = static_cast<double>(i) / moves;
          runUntil(later(t0, toNanos(step.seconds * f)), [] { return false; });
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

  OutputFile out_;
  std::string traceError_;  // why the trace could not be written ("": it could)
  const std::vector<std::pair<std::string, std::string>>* waiting_ = nullptr;
  bool matched_ = false;
  std::vector<trace::Json> recent_;  // events a coming `waitfor` may match
};

}  // namespace

int runHeadless(const HeadlessConfig& config, const AppFactory& app) {
  SymbolSpace symbols;
  double fps = 24;
  std::string error;
  if (!openAppLibrary(config.assetsDir, symbols, fps, config.libraryStructure, error))
    return refuseHeadless(config, error, exitAssetFailed);
  Run run(config, symbols, fps);
  return run.start(app);
}

int refuseHeadless(const HeadlessConfig& config, const std::string& message, int status) {
  // The run never starts; a trace asked for still says why, in its one event.
  OutputFile trace;
  std::string why;
  if (!config.trace.empty()) trace.open(config.trace, false, why);
  return refusal(trace, message, status);
}

}  // namespace hh
