// Day 11 of The Twelve Days of Christmas: eleven pipers piping. The park's bandstand, and on it
// and in front of it the eleven pipers, monkeys that are overlay characters the player creates
// by name from the symbols scene11Monkey1 to scene11Monkey5, each with a tap of its own. Each
// stands holding its instrument on frame 1; played, it pipes a tune, notes rising from the
// instrument, its head bobbing, its tail swinging and a foot tapping, and is back at rest by
// its last frame. Its sound starts on frame 2.
#include <string>

#include "tools/assetgen/kit/figure.h"
#include "tools/assetgen/kit/performer.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day11_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using namespace day11;

constexpr int kDay = 11;
constexpr int kFrames = 40;

struct Piper {
  const char* instrument;
  const char* on;  // the part that carries it
  Point sound;     // where its notes come out, in that part's space
  double armL, armR;
};

// The monkey holding its instrument, drawn from the origin, then piping.
void piperSymbol(kit::PackBuilder& movie, const Piper& piper, const std::string& name) {
  std::vector<kit::Part> parts = kit::partsOf(movie, "monkey");
  for (kit::Part& part : parts) {
    if (part.name == "arm_l") part.rest.rotation = piper.armL;
    if (part.name == "arm_r") part.rest.rotation = piper.armR;
  }
  kit::Performer pose(parts, 1);
  pose.wear(std::string("tdoc_sc11_") + piper.instrument, "instrument", piper.on);
  const std::string posed = name + "_pose";
  movie.clip(posed, pose.build(), kit::Origin::feet);
  const Rect b = drawnBoundsOn(movie, posed, 1);

  kit::Performer p(parts, kFrames);
  p.base(local(-b.x, -b.y));
  p.wear(std::string("tdoc_sc11_") + piper.instrument, "instrument", piper.on);
  kit::sing(p, {2, 9, 16}, {piper.on, "", piper.sound, -70, 1.1});
  kit::nod(p, 2, kFrames - 2, 8, 4, "head");
  kit::nod(p, 2, kFrames - 2, 10, 2, "tail");
  kit::nod(p, 4, kFrames - 4, 12, 4, "leg_r");
  p.body(kit::framed(2, kFrames - 1,
                     [](double f) { return kit::turn(3 * kit::wobble(f, 2, kFrames - 1, 2)); }),
         2, kFrames - 1);
  movie.clip(name, p.build(), kit::Origin::topLeft);
}

}  // namespace

void addDay11(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  addPictures(movie, d.src, s);

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc11_back", "back");
  movie.clip(sc.clip, scene, kit::Origin::topLeft);

  const Piper pipers[] = {{"trumpet", "head", kTrumpetBell, 20, -78},
                          {"bagpipe", "body", kBagpipeDrones, -40, -30},
                          {"flute", "head", kFluteEnd, -30, -86},
                          {"horn", "head", kHornBell, 16, -96},
                          {"panpipes", "head", kPanPipesTop, 14, -70}};
  for (int i = 0; i < 5; ++i)
    piperSymbol(movie, pipers[i], "scene11Monkey" + std::to_string(i + 1));
}

}  // namespace hh::movies
