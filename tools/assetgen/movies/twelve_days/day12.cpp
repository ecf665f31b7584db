// Day 12 of The Twelve Days of Christmas: twelve drummers drumming. The town square on
// Christmas Eve under its strings of lights, and twelve santas in two rows, each with a drum:
// bongos beaten by hand, snare drums rolled with sticks, bass drums struck with a mallet, and
// two toy drums whose santas twirl their sticks instead. Each beat comes down on its frame of
// the scene file, two strokes to each of the bongos' sounds, a roll to the snare's.
#include <cmath>
#include <string>

#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day12_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace day12;

constexpr int kDay = 12;

enum class Drum { bongos, snare, bass, toy };

Performer santaWith(const DayScene& d, Drum drum) {
  switch (drum) {
    case Drum::bongos:
      return Performer::wearing(d.movie, "santa", {{"tdoc_sc12_bongos", "drum", "body"}},
                                "tdoc_sc12_santa_bongos");
    case Drum::snare:
      return Performer::wearing(d.movie, "santa",
                                {{"tdoc_sc12_snare", "drum", "body"},
                                 {"tdoc_sc12_stick_l", "stick_l", "arm_l"},
                                 {"tdoc_sc12_stick_r", "stick_r", "arm_r"}},
                                "tdoc_sc12_santa_snare");
    case Drum::bass:
      return Performer::wearing(
          d.movie, "santa",
          {{"tdoc_sc12_bass", "drum", "body"}, {"tdoc_sc12_mallet", "mallet", "arm_r"}},
          "tdoc_sc12_santa_bass");
    case Drum::toy:
      break;
  }
  return Performer::wearing(d.movie, "santa",
                            {{"tdoc_sc12_toydrum", "drum", "body"},
                             {"tdoc_sc12_stick_l", "stick_l", "arm_l"},
                             {"tdoc_sc12_stick_r", "stick_r", "arm_r"}},
                            "tdoc_sc12_santa_toy");
}

// Bongos: each sound is a stroke and a low answer a tenth of a second later, hand after hand.
void bongos(Performer& p, const std::vector<int>& sounds) {
  std::vector<int> beats;
  for (int at : sounds) beats.insert(beats.end(), {at, at + 2});
  kit::drum(p, beats, {.angle = 34, .lift = 1, .bob = 3});
  kit::nod(p, beats.back() + 2, beats.back() + 14, 8, 1);
}

// The snare's roll from its trigger: five quick strokes, a breath, and a last hard one.
void snareRoll(Performer& p, int start) {
  kit::drum(p, {start, start + 2, start + 4, start + 6, start + 8, start + 12},
            {.angle = 26, .lift = 1, .bob = 2});
  kit::hop(p, {start + 16}, {.height = 16, .crouch = 2, .air = 6});
}

// The bass drum: the mallet lifted high and brought down hard on each trigger.
void bassHits(Performer& p, const std::vector<int>& hits) {
  for (int at : hits) {
    const int from = std::max(2, at - 6), to = at + 6;
    p.move("arm_r",
           kit::framed(from, to,
                       [=](double f) {
                         double up = f < at ? kit::bump(f, from - 1, at + 1) : 0;
                         return kit::turn(-70 * up + 10 * kit::pulse(f, at - 1, at, to));
                       }),
           from, to);
    kit::lines(p, {"drum", "", {70, -60}, -20, 1.2}, "boom" + std::to_string(at), at);
  }
}

// No sound: the sticks twirl in the air over the toy drum and the santa bobs along.
void twirl(Performer& p) {
  for (const char* arm : {"arm_l", "arm_r"}) {
    const double way = std::string(arm) == "arm_l" ? 1 : -1;
    p.move(arm,
           kit::framed(2, 26,
                       [=](double f) {
                         double up = kit::held(f, 2, 6, 22, 26);
                         return kit::turn(way * (110 * up + 20 * std::sin((f - 2) * 0.9) * up));
                       }),
           2, 26);
  }
  kit::hop(p, {8, 18}, {.height = 12, .crouch = 2, .air = 5});
}

}  // namespace

void addDay12(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  addPictures(movie, d.src, s);

  struct Santa {
    Drum drum;
    double x, y, scale;
  };
  const Santa santas[] = {
      {Drum::bongos, 190, kBackRow, 0.72},  {Drum::snare, 370, kBackRow, 0.72},
      {Drum::bass, 550, kBackRow, 0.72},    {Drum::toy, 730, kBackRow, 0.72},
      {Drum::bongos, 910, kBackRow, 0.72},  {Drum::snare, 1090, kBackRow, 0.72},
      {Drum::snare, 100, kFrontRow, 0.82},  {Drum::snare, 316, kFrontRow, 0.82},
      {Drum::bongos, 532, kFrontRow, 0.82}, {Drum::bongos, 748, kFrontRow, 0.82},
      {Drum::toy, 964, kFrontRow, 0.82},    {Drum::bass, 1180, kFrontRow, 0.82}};
  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc12_back", "back");
  scene.part("tree", "tree", s.place(640, 430, 1.3));
  for (int i = 0; i < 12; ++i) {
    const std::string name = "santa" + std::to_string(i + 1);
    const Santa& at = santas[i];
    Performer p = santaWith(d, at.drum);
    const std::vector<int> t = d.data.triggers(kDay, name);
    switch (at.drum) {
      case Drum::bongos:
        bongos(p, t);
        break;
      case Drum::snare:
        snareRoll(p, t.front());
        break;
      case Drum::bass:
        bassHits(p, t);
        break;
      case Drum::toy:
        twirl(p);
        break;
    }
    hotspot(movie, scene, name, p.build(), s.place(at.x, at.y, at.scale));
  }
  arrowHint(scene, s, sc.arrow, 150, kBackRow - 120, -90);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);
}

}  // namespace hh::movies
