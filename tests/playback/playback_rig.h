// A small platform of the tests' own, on virtual time, with a tiny library and scene movie:
//   mask_mc       a 10×50 rectangle, origin top-left;
//   the four recordings of the lyric line (merry_christmas, merry_christmas_instrumental,
//                 JingleBellRhyme, JingleBellsInstrument), kRecordingSeconds long;
//   effects       pop (0.1 s) and chime (2 s);
//   scene movie   tinyScenes: a root of three frames holding sceneA, sceneB and sceneC, each a
//                 640×400 picture with its origin top-left and these children:
//     sceneA  bell at (50, 50) and drum at (150, 50), 6-frame hotspots of 40×40;
//             group at (250, 50) holding the hotspot inner; arrowA, a 4-frame clip; marker dot
//     sceneB  santa at (50, 50) with its tap area santaCover at (50, 150); dog at (150, 50);
//             arrowB
//     sceneC  bird at (50, 50) and bird2 at (150, 50)
// The trace goes to `trace` while a rig lives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/movie_loader.h"
#include "platform/backend/context.h"
#include "platform/trace/trace.h"
#include "playback/display_metrics.h"

namespace hh::test {

inline constexpr double kRecordingSeconds = 30;
inline constexpr int kHotspotFrames = 6;
inline constexpr int kArrowFrames = 4;

struct PlaybackRig {
  PlaybackRig();
  ~PlaybackRig();
  PlaybackRig(const PlaybackRig&) = delete;
  PlaybackRig& operator=(const PlaybackRig&) = delete;

  // Delivers everything due up to that loop time.
  void runTo(double t) { loop.advanceTo(t); }
  void run(double seconds) { loop.advanceTo(loop.now() + seconds); }
  void frames(int n) { run(n / loop.fps()); }
  // A tap at the visible centre of the topmost visible object of that name; fails the test
  // when there is none.
  void tap(const std::string& name);

  std::vector<trace::Json> events(const std::string& ev) const;

  Loop loop{24};
  Mixer mixer{loop, Mixer::Clock::virtualTime};
  std::shared_ptr<Container> root = std::make_shared<Container>();
  Input input{root};
  Services services;
  Analytics analytics;
  AddressOpener opener{AddressOpener::Mode::traceOnly};
  Random random{1};
  SymbolSpace symbols;
  std::string assetsDir;  // holds the scene movie's file
  PlatformContext ctx;
  DisplayMetrics metrics{1280, 800};
  std::vector<trace::Json> trace;
};

// The rig with tinyScenes loaded by a movie loader and put on the display.
struct MovieRig : PlaybackRig {
  MovieRig();
  MovieLoader loader{loop, symbols, assetsDir};
  ClipPtr movie;
};

}  // namespace hh::test
