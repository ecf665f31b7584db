// How long a scene movie takes to load: read and decode on the loader's thread, then its
// symbols added on the loop and its root clip built. The movie is made here to the size of a
// full song: nine scene frames, each a large background plus 40 characters from the library.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/assets/assets_dir.h"
#include "platform/assets/library.h"
#include "platform/assets/movie_loader.h"
#include "platform/assets/pack_io.h"
#include "platform/time/loop.h"

namespace hh {
namespace {

namespace fs = std::filesystem;

// The scene number alters only the colours, so the nine backgrounds share the same outlines but
// differ in their data.
ShapeData background(int scene) {
  ShapeData d;
  for (int i = 0; i < 300; ++i) {  // hills, trees, snow: a few hundred outlined paths
    Path p;
    p.fill.kind = Paint::solid;
    // The varying term moves the colour in steps of 0x100 and leaves the low byte at 0xff: for i =
    // 1 and scene 1 it is 38 (0x26), which gives 0x304086ff.
    p.fill.color = 0x30406000u + static_cast<Rgba>((i * 37 + scene) % 200) * 0x100u + 0xffu;
    p.stroke = 0x3a2418ff;
    p.strokeWidth = 6;
    double x = (i * 53) % 1600, y = 400 + (i * 29) % 600;
    p.ops = {{PathOp::move, x, y},
             {PathOp::cubic, x + 20, y - 40, x + 60, y - 40, x + 80, y},
             {PathOp::cubic, x + 60, y + 30, x + 20, y + 30, x, y},
             {PathOp::close}};
    d.paths.push_back(p);
  }
  d.computeBounds();
  return d;
}

// Builds the movie from the inside out: each scene gets a background shape and a clip that places
// it with the characters, and the root clip shows one scene per frame. Library symbols are
// referred to by name, not copied into the pack.
PackData benchMovie(const SymbolSpace& library) {
  const char* cast[] = {"girl",  "boy",   "santa", "reindeer", "dog",    "cat",      "snowman",
                        "tree",  "house", "bell",  "gift",     "rabbit", "squirrel", "horse",
                        "robin", "hen",   "swan",  "goose",    "monkey", "teddy"};
  PackData pack;
  // MovieLoader refuses a pack whose movie name differs from the one asked for, so this must match
  // the name given to loadRepeatedly.
  pack.movie = "BenchMovie";
  pack.rootSymbol = "bench_root";
  SymbolDef root;
  root.kind = SymbolDef::Kind::clip;
  root.name = "bench_root";
  root.clip.totalFrames = 9;
  LayerDef scenes;
  for (int s = 1; s <= 9; ++s) {
    SymbolDef bg;
    bg.kind = SymbolDef::Kind::shape;
    bg.name = "bench_bg" + std::to_string(s);
    bg.shapeData = background(s);
    pack.symbols.push_back(bg);
    SymbolDef scene;
    scene.kind = SymbolDef::Kind::clip;
    scene.name = "bench_scene" + std::to_string(s);
    scene.clip.totalFrames = 1;
    scene.clip.layers.push_back(LayerDef{{SpanDef{1, 1, "bg", bg.name, {Keyframe{}}}}});
    for (int c = 0; c < 40; ++c) {
      // Forty places over 20 names use each name twice; the index in the instance name keeps them
      // apart, as in girl0 and girl20.
      std::string who = cast[c % 20];
      // A name the library lacks leaves a gap in the row, since x follows c, and the pack never
      // refers to it.
      if (!library.has(who)) continue;
      Keyframe k;
      k.at.x = 40.0 * c;
      k.at.y = 900;
      scene.clip.layers.push_back(LayerDef{{SpanDef{1, 1, who + std::to_string(c), who, {k}}}});
    }
    pack.symbols.push_back(scene);
    scenes.spans.push_back(SpanDef{s, s, "Scene" + std::to_string(s), scene.name, {Keyframe{s}}});
  }
  root.clip.layers.push_back(scenes);
  pack.symbols.push_back(root);
  return pack;
}

bool loadLibraryInto(benchmark::State& state, SymbolSpace& space, double& fps) {
  std::string error;
  if (loadLibrary(defaultAssetsDir() + "/" + libraryFileName, space, fps, error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

// Loads the movie `name` from `dir` once per iteration, as the song host does, and unloads it.
void loadRepeatedly(benchmark::State& state, SymbolSpace& space, double fps, const std::string& dir,
                    const std::string& name) {
  // Declared before the loader so that it is destroyed after it: the loader's destructor may still
  // use the loop.
  Loop loop(fps);
  MovieLoader loader(loop, space, dir);
  std::string error;
  for (auto _ : state) {
    bool done = false;
    loader.load(name, [&](bool ok, const std::string& why) {
      done = true;
      if (!ok) error = why;
    });
    // The completion runs inside loop.step on this thread, so a plain bool is enough, and waiting
    // for it keeps the captured references valid. The sleeps between idle steps count in the
    // measured time.
    while (!done) {
      if (!loop.step(loop.now())) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    if (!error.empty()) {
      state.SkipWithError(error.c_str());
      break;
    }
    // Needed before the next iteration, because load() reports a failure while a movie is still
    // loaded. Its time counts in the result too.
    loader.unload();
  }
}

void BM_LoadSongSizedMovie(benchmark::State& state) {
  SymbolSpace space;
  double fps = 24;
  if (!loadLibraryInto(state, space, fps)) return;
  fs::path dir = fs::temp_directory_path() / "hh_movie_bench";
  fs::create_directories(dir);
  auto bytes = encodePack(benchMovie(space));
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // loader opens it.
  std::ofstream(dir / "BenchMovie.hhm", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  loadRepeatedly(state, space, fps, dir.string(), "BenchMovie");
  state.counters["movie_MB"] = static_cast<double>(bytes.size()) / 1e6;
  fs::remove_all(dir);
}
// Wall time is what counts here, because the decoding runs on another thread, whose CPU time the
// default main-thread measure leaves out.
BENCHMARK(BM_LoadSongSizedMovie)->Unit(benchmark::kMillisecond)->UseRealTime();

// A generated scene movie, from the first tap on its thumbnail to its scene 1 being ready to
// show.
void loadGenerated(benchmark::State& state, const std::string& movie) {
  SymbolSpace space;
  double fps = 24;
  if (!loadLibraryInto(state, space, fps)) return;
  loadRepeatedly(state, space, fps, defaultAssetsDir(), movie);
  state.counters["movie_MB"] =
      static_cast<double>(fs::file_size(fs::path(defaultAssetsDir()) / (movie + ".hhm"))) / 1e6;
}

void BM_LoadMerryChristmas(benchmark::State& state) {
  loadGenerated(state, "MerryChristmas");
}
BENCHMARK(BM_LoadMerryChristmas)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadJingleBells(benchmark::State& state) {
  loadGenerated(state, "jingleBells");
}
BENCHMARK(BM_LoadJingleBells)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadTwelveDays(benchmark::State& state) {
  loadGenerated(state, "12DOCscenes");
}
BENCHMARK(BM_LoadTwelveDays)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadLibrary(benchmark::State& state) {
  std::string path = defaultAssetsDir() + "/" + libraryFileName;
  for (auto _ : state) {
    // A fresh space for each iteration, so that each load starts without the symbols of the one
    // before.
    SymbolSpace space;
    double fps = 0;
    std::string error;
    if (!loadLibrary(path, space, fps, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
  }
}
BENCHMARK(BM_LoadLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hh

BENCHMARK_MAIN();
