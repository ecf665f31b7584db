#include "platform/assets/movie_loader.h"

#include <atomic>
#include <system_error>
#include <unordered_set>

#include "platform/assets/library.h"
#include "platform/assets/pack_io.h"
#include "platform/assets/read_file.h"
#include "platform/time/tween.h"
#include "platform/trace/trace.h"

namespace hh {
namespace {

std::atomic<int> inFlight{0};

// Counts one load from load() until the last copy of its completion is gone.
struct InFlight {
  InFlight() { ++inFlight; }
  ~InFlight() { --inFlight; }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
};

}  // namespace

int movieLoadsInFlight() {
  return inFlight.load();
}

struct MovieLoader::Result {
  bool ok = false;
  std::string file;
  std::string error;
  PackData pack;
};

MovieLoader::MovieLoader(Loop& loop, SymbolSpace& space, std::string assetsDir)
    : loop_(loop), space_(space), dir_(std::move(assetsDir)) {}

MovieLoader::~MovieLoader() {
  alive_.reset();
  if (worker_.joinable()) worker_.join();
  if (root_) unload();
}

void MovieLoader::load(const std::string& movie, Done done) {
  std::weak_ptr<int> alive = alive_;
  if (loading_ || root_) {
    const std::string error = movie + movieFileSuffix + ": cannot load while movie " + movie_ +
                              " is " + (loading_ ? "loading" : "loaded");
    loop_.post(Loop::Kind::notify, [alive, done = std::move(done), error] {
      if (alive.lock() && done) done(false, error);
    });
    return;
  }
  if (worker_.joinable()) worker_.join();  // an abandoned load's thread, long finished or nearly
  loading_ = true;
  movie_ = movie;
  const std::uint64_t generation = ++generation_;
  const std::string file = movie + movieFileSuffix;
  const std::string path = dir_ + "/" + file;

  // Whatever the caller's `done` holds must die on the loop thread, never here: it moves into
  // the posted completion along with the result.
  auto work = [this, &loop = loop_, alive, generation, file, path, movie, done = std::move(done),
               counted = std::make_shared<InFlight>()]() mutable {
    auto result = std::make_shared<Result>();
    result->file = path;  // messages name the whole path: the grown-up reading them needs it
    SharedBytes bytes;
    std::string why;
    if (!readWholeFile(path, bytes, why)) {
      result->error = file + ": " + why;  // `why` holds the path
    } else if (!decodePack(bytes, path, result->pack, result->error)) {
      // decodePack has said what is wrong, with the file's path
    } else if (result->pack.movie != movie) {
      result->error = path + ": holds " +
                      (result->pack.movie.empty() ? std::string("no scene movie")
                                                  : "scene movie " + result->pack.movie) +
                      ", not " + movie;
    } else {
      result->ok = true;
    }
    loop.post(Loop::Kind::notify, [this, alive, generation, result = std::move(result),
                                   done = std::move(done), counted = std::move(counted)] {
      if (alive.lock()) finish(generation, *result, done);
    });
  };
  auto task = std::make_shared<decltype(work)>(std::move(work));
  try {
    worker_ = std::thread([task] { (*task)(); });
  } catch (const std::system_error&) {
    (*task)();  // no thread to be had: decode here, the completion still comes on the loop
  }
}

void MovieLoader::finish(std::uint64_t generation, const Result& result, const Done& done) {
  if (generation != generation_) return;  // unloaded meanwhile
  loading_ = false;
  std::string error = result.error;
  if (result.ok) {
    std::string why;
    if (!space_.addPack(result.pack, movie_, why)) {
      error = result.file + ": " + why;
    } else if (!(root_ = space_.createClip(result.pack.rootSymbol))) {
      space_.removeOwner(movie_);
      error = result.file + ": symbol " + result.pack.rootSymbol + ": the root is not a clip";
    }
  }
  if (!root_) {
    movie_.clear();
    if (done) done(false, error);
    return;
  }
  root_->frameChanged = [movie = movie_](int frame) {
    trace::emit("frame", {{"movie", movie}, {"frame", frame}});
  };
  trace::emit("load", {{"movie", movie_}});
  if (done) done(true, "");  // last: it may unload or destroy this loader
}

void MovieLoader::unload() {
  ++generation_;
  loading_ = false;
  if (!root_) {
    movie_.clear();
    return;
  }
  // What was made from the movie's symbols (the root among them) and everything inside those:
  // library symbols placed in the movie's clips and children added by code belong to it too.
  std::vector<DisplayPtr> todo = space_.liveInstances(movie_);
  std::vector<DisplayPtr> all;
  std::unordered_set<const DisplayObject*> seen;
  while (!todo.empty()) {
    DisplayPtr obj = std::move(todo.back());
    todo.pop_back();
    if (!seen.insert(obj.get()).second) continue;
    if (Container* c = obj->asContainer()) {
      for (const DisplayPtr& child : c->children()) todo.push_back(child);
    }
    all.push_back(std::move(obj));
  }
  for (const DisplayPtr& obj : all) {
    if (auto* clip = dynamic_cast<Clip*>(obj.get())) {
      clip->stop();
      clip->frameChanged = nullptr;
    }
    obj->removeAllTapListeners();
    // Listeners and tweens are keyed by the address they were registered with, which for a
    // derived pointer may be the most derived object's. Halting the tweens keeps their
    // completions from running after the song has gone.
    const void* mostDerived = dynamic_cast<const void*>(obj.get());
    for (const void* key : {static_cast<const void*>(obj.get()), mostDerived}) {
      loop_.removeListenersOf(key);
      loop_.tweens().stopTweensOf(key);
      if (mostDerived == obj.get()) break;
    }
  }
  if (Container* parent = root_->parent()) parent->removeChild(root_.get());
  space_.removeOwner(movie_);
  root_.reset();
  const std::string movie = std::move(movie_);
  movie_.clear();
  trace::emit("unload", {{"movie", movie}});
}

}  // namespace hh
