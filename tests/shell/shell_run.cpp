/*
 * Runs the shell for the tests in two ways and answers questions about the trace each run leaves.
 * runShell writes the scenario to a temporary folder, lets runHeadless play it, and parses the
 * trace file back into events. ShellRig builds a platform context in the test itself, collects
 * events through a trace sink, and steps the loop in runUntil, which run and waitFor both use. The
 * Trace queries work the same on the events of either.
 */
#include "tests/shell/shell_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/assets/library.h"
#include "platform/assets/movie_loader.h"
#include "platform/backend/headless/headless_runner.h"
#include "platform/display/hit_test.h"
#include "platform/trace/trace.h"
#include "tests/shell/shell_assets.h"

namespace hh::test {
namespace {

// Fields that are not listed are ignored, so an empty list matches on `ev` alone. The contains
// check must come first, because [] on a const Json may not be given a missing key.
bool matches(const Json& e, const std::string& ev, const Fields& fields) {
  if (e.value("ev", "") != ev) return false;
  for (const auto& [k, v] : fields) {
    if (!e.contains(k) || e[k] != v) return false;
  }
  return true;
}

}  // namespace

int Trace::find(const std::string& ev, const Fields& fields, int from) const {
  // A negative `from` counts as 0, so handing on the -1 of a failed find searches the whole trace
  // again. Tests that chain finds have to check each result.
  for (int i = std::max(from, 0); i < static_cast<int>(events.size()); ++i) {
    if (matches(events[i], ev, fields)) return i;
  }
  return -1;
}

// Walks back from the final `quit`. With stop, stop, stopall, unload, quit at indexes 7 to 11 and
// the first three at one instant, i goes from 11 to 9, then back to 7, which is returned.
int Trace::closing() const {
  const int n = static_cast<int>(events.size());
  if (n == 0 || events.back()["ev"] != "quit") return n;
  int i = n - 1;
  while (i >= 0 && events[i]["ev"] != "stopall") --i;
  if (i < 0) return n;
  // The stops of the closing come just before it, at the same instant.
  while (i > 0 && events[i - 1]["ev"] == "stop" && events[i - 1]["t"] == events[i]["t"]) --i;
  return i;
}

std::vector<Json> Trace::all(const std::string& ev, const Fields& fields, int from, int to) const {
  std::vector<Json> out;
  // Any negative `to` means the end of the trace; a given `to` must not exceed the number of
  // events.
  int end = to < 0 ? static_cast<int>(events.size()) : to;
  for (int i = std::max(from, 0); i < end; ++i) {
    if (matches(events[i], ev, fields)) out.push_back(events[i]);
  }
  return out;
}

std::vector<Json> Trace::tracks(int from, int to) const {
  std::vector<Json> out;
  for (const Json& e : all("sound", {}, from, to)) {
    if (isTrack(e["asset"].get<std::string>())) out.push_back(e);
  }
  return out;
}

bool isTrack(const std::string& asset) {
  for (const char* name : kTrackNames) {
    if (asset == name) return true;
  }
  return false;
}

// Takes the last question, since a run may open the gate more than once. In "What is 3 + 4 ?" the
// digits stand at positions 8 and 12, so the sum is 7 and the answer "seven". This holds only for
// one-digit numbers; a sum outside 0 to 9 gives "".
std::string gateAnswer(const Trace& t) {
  std::vector<Json> questions = t.all("text", {{"name", "questionTxt"}});
  if (questions.empty()) return "";
  const std::string text = questions.back()["text"];  // "What is A + B ?"
  if (text.size() < 13) return "";
  int sum = (text[8] - '0') + (text[12] - '0');
  const char* digits[] = {"zero", "one", "two",   "three", "four",
                          "five", "six", "seven", "eight", "nine"};
  return sum >= 0 && sum <= 9 ? digits[sum] : "";
}

AppFactory shellApp(const ShellOptions& options) {
  // Only the log pointer is captured, so the options may go away before the app starts, but the
  // log must outlive the run.
  TestSongLog* log = options.log;
  return [log](PlatformContext& ctx) -> std::shared_ptr<void> {
    auto shell = std::make_shared<DocumentClassAndroid>(ctx, ShellSettings{"ABCDEFGHIJ0123456789"},
                                                        testSongs(log));
    shell->start();
    return shell;
  };
}

ShellRun runShell(const std::string& script, const ShellOptions& options) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "hh_shell_run_XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place, so the folder's path is read from tmpl only afterwards.
  // Each run gets its own folder.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder for a run");
  std::filesystem::path dir = tmpl;
  HeadlessConfig config;
  config.width = options.width;
  config.height = options.height;
  config.arch = options.arch;
  config.seed = options.seed;
  config.assetsDir = options.assetsDir.empty() ? shellAssetsDir() : options.assetsDir;
  config.script = (dir / "script.txt").string();
  config.trace = (dir / "trace.jsonl").string();
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the runner opens it.
  std::ofstream(config.script) << script;

  ShellRun run;
  run.status = runHeadless(config, options.app ? options.app : shellApp(options));
  std::ifstream in(config.trace);
  std::string line;
  while (std::getline(in, line)) run.trace.events.push_back(Json::parse(line));
  std::filesystem::remove_all(dir);
  return run;
}

ShellRig::ShellRig(const ShellOptions& options)
    : random(options.seed),
      ctx{loop,
          mixer,
          services,
          input,
          analytics,
          opener,
          random,
          root,
          options.library ? options.library : &symbols,
          options.assetsDir.empty() ? shellAssetsDir() : options.assetsDir} {
  loop.setRoot(root);
  services.arch = options.arch;
  services.windowWidth = services.resolutionX = options.width;
  services.windowHeight = services.resolutionY = options.height;
  // Called after the defaults above are set, so a test can override them, and before the shell is
  // built.
  if (options.platform) options.platform(services);
  double fps = 24;
  std::string error;
  if (!options.library &&
      !loadLibrary(ctx.assetsDir + "/" + libraryFileName, symbols, fps, error)) {
    ADD_FAILURE() << error;
  }
  // The clock and sink go in before start(), so the events of the start itself are recorded too.
  trace::setClock([this] { return loop.now(); });
  trace::setSink([this](const trace::Json& e) { trace.events.push_back(Json::parse(e.dump())); });
  SongTable songs = testSongs(options.log);
  if (options.songs) options.songs(songs);
  shell = std::make_shared<DocumentClassAndroid>(ctx, ShellSettings{"ABCDEFGHIJ0123456789"},
                                                 std::move(songs));
  shell->start();
}

ShellRig::~ShellRig() {
  // The rig lets go of the shell while the sink still works. Sink and clock are then cleared
  // because both capture this rig.
  shell.reset();
  trace::setSink({});
  trace::setClock({});
}

// Ends when `done` holds, the app asks to quit, or the deadline is reached. `done` is tested
// before each step, so no further event is delivered once it holds.
bool ShellRig::runUntil(double deadline, const std::function<bool()>& done) {
  // Virtual time stands still during a movie load, so only a limit in real time can end a load
  // that hangs.
  const auto wallLimit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!services.quitRequested) {
    if (done()) return true;
    if (movieLoadsInFlight() > 0) {
      // Hold the clock while a movie is read on its thread, as the headless runner does.
      if (std::chrono::steady_clock::now() > wallLimit) return false;
      if (!loop.step(loop.now())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    if (!loop.step(deadline)) {
      // Nothing is left to deliver before the deadline, so the clock is moved there; a run of 0.5
      // s thus takes the full 0.5 s.
      loop.advanceTo(deadline);
      return done();
    }
  }
  return done();
}

void ShellRig::run(double seconds) {
  runUntil(loop.now() + seconds, [] { return false; });
}

bool ShellRig::waitFor(const std::string& ev, const Fields& fields, double timeout) {
  // Only events from this call on count; waiting for one already in the trace runs into the
  // timeout.
  int from = static_cast<int>(trace.events.size());
  return runUntil(loop.now() + timeout, [&] { return trace.find(ev, fields, from) >= 0; });
}

void ShellRig::tap(const std::string& name) {
  DisplayPtr obj = findVisibleByName(*root, name);
  if (!obj) {
    ADD_FAILURE() << "nothing visible named " << name;
    return;
  }
  Rect display = Rect::of(0, 0, shell->metrics._width, shell->metrics._height);
  // The tap carries the current virtual time and the loop is not stepped here, so anything it
  // starts for later needs run or waitFor.
  input.tap(visibleCentre(*obj, display), loop.now());
}

}  // namespace hh::test
