// Running the whole shell with the test songs: through the headless runner with a scenario
// (what a child would see and hear, read back from the trace), or on a platform context of
// the test's own (ShellRig), where the loop's and mixer's counts can be inspected as well.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/context.h"
#include "shell/document_class.h"
#include "tests/shell/test_song_player.h"

namespace hh::test {

using Json = nlohmann::json;
using Fields = std::vector<std::pair<std::string, Json>>;

struct ShellOptions {
  int width = 1280, height = 800;
  std::string arch = "x86_64";
  std::uint64_t seed = 1;
  TestSongLog* log = nullptr;
  // Rig only: sets platform facts before start-up, and edits the song table.
  std::function<void(Services&)> platform;
  std::function<void(SongTable&)> songs;
  // Rig only: a library already loaded, to build many shells cheaply (the rig's own is empty).
  SymbolSpace* library = nullptr;
  // The packs to run on ("": the shell's stand-in assets) and, for runShell, the app to run
  // (empty: the shell with the test songs); the rig then plays the songs of `songs` alone.
  std::string assetsDir;
  AppFactory app;
};

// A trace read back, with the few queries the tests need.
struct Trace {
  std::vector<Json> events;

  // Index of the first event at or after `from` with this `ev` and these fields; -1 if none.
  int find(const std::string& ev, const Fields& fields = {}, int from = 0) const;
  std::vector<Json> all(const std::string& ev, const Fields& fields = {}, int from = 0,
                        int to = -1) const;
  // `sound` events of the background tracks in [from, to).
  std::vector<Json> tracks(int from = 0, int to = -1) const;
  // Where the run's closing begins: a headless run ends with its sounds stopped, then
  // `stopall`, the movie's `unload` and `quit`; the index of that `stopall` (the number of
  // events when the trace has no such ending).
  int closing() const;
};

struct ShellRun {
  int status = -1;
  Trace trace;
};

// Builds and starts the shell with the test songs.
AppFactory shellApp(const ShellOptions& options);
// Runs the scenario headless on the shell's stand-in assets.
ShellRun runShell(const std::string& script, const ShellOptions& options = {});

bool isTrack(const std::string& asset);

// The digit button ("two", ...) that answers the last gate question in the trace ("": none).
std::string gateAnswer(const Trace& t);

// The shell on a platform of the test's own, on virtual time.
class ShellRig {
 public:
  explicit ShellRig(const ShellOptions& options = {});
  ~ShellRig();
  ShellRig(const ShellRig&) = delete;
  ShellRig& operator=(const ShellRig&) = delete;

  // Delivers events for this long (a scene movie's load finishes at one virtual instant).
  void run(double seconds);
  // Runs until an event with this `ev` and fields comes (false after `timeout` seconds).
  bool waitFor(const std::string& ev, const Fields& fields, double timeout = 60);
  // A tap at the visible centre of the topmost visible object of that name (dotted paths
  // allowed); fails the test when there is none.
  void tap(const std::string& name);

  Loop loop{24};
  Mixer mixer{loop, Mixer::Clock::virtualTime};
  std::shared_ptr<Container> root = std::make_shared<Container>();
  Input input{root};
  Services services;
  Analytics analytics;
  AddressOpener opener{AddressOpener::Mode::traceOnly};
  Random random;
  SymbolSpace symbols;
  PlatformContext ctx;  // on `symbols`, or on the options' library
  std::shared_ptr<DocumentClassAndroid> shell;
  Trace trace;

 private:
  bool runUntil(double deadline, const std::function<bool()>& done);
};

}  // namespace hh::test
