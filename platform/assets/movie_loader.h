// Loads a scene movie (<assetsDir>/<movie>.hhm) into the symbol space and holds its root clip;
// unloading stops everything in it and takes it away again.
//
// The file is read and decoded on a thread of its own; the rest happens on the loop, as a
// notification: the movie's symbols are added to the space under the movie's name, the root
// clip is created, a `load` trace event is reported and `done(true, "")` runs. From then on
// every change of the root clip's frame reports a `frame` event (through the root's
// `frameChanged`, which others must leave in place). A failed load calls `done(false, message)`
// with the file, the symbol and what is wrong, and leaves nothing behind in the space.
//
// The loop and the space must outlive the loader. Destroying a loader mid-load is safe: it
// waits for its thread, and the completion is dropped. A loader destroyed while loaded unloads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/assets/symbol_space.h"
#include "platform/time/loop.h"

namespace hh {

class MovieLoader {
 public:
  using Done = std::function<void(bool ok, const std::string& error)>;

  MovieLoader(Loop& loop, SymbolSpace& space, std::string assetsDir);
  ~MovieLoader();
  MovieLoader(const MovieLoader&) = delete;
  MovieLoader& operator=(const MovieLoader&) = delete;

  // Starts loading. One movie at a time: while one is loading or loaded, `done` is told so.
  // `done` always runs later, on the loop, never inside load().
  void load(const std::string& movie, Done done);

  // The movie's root clip while loaded (named after its symbol, not on the display: the caller
  // puts it there).
  std::shared_ptr<Clip> root() const { return root_; }
  bool loaded() const { return root_ != nullptr; }
  bool loading() const { return loading_; }
  const std::string& movie() const { return movie_; }

  // Stops every clip made from the movie (and everything inside them), drops their tap
  // listeners, frame watchers and the frame listeners and timers they own, halts the tweens
  // that move them (without callbacks), takes the root off
  // the display, removes the movie's symbols from the space and reports `unload`. A load under
  // way is abandoned (its `done` does not run). Nothing loaded: nothing happens.
  void unload();

 private:
  struct Result;
  void finish(std::uint64_t generation, const Result& result, const Done& done);

  Loop& loop_;
  SymbolSpace& space_;
  std::string dir_;
  std::thread worker_;
  // Completions posted to the loop hold this weakly: once the loader is gone they do nothing.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::uint64_t generation_ = 0;  // a completion of an older load is dropped
  bool loading_ = false;
  std::string movie_;
  std::shared_ptr<Clip> root_;
};

// Loads, across all loaders, whose completion the loop has not yet delivered or dropped. The
// headless backend keeps its virtual clock still while this is not zero, so that loads finish
// at the same virtual time on every run.
int movieLoadsInFlight();

}  // namespace hh
