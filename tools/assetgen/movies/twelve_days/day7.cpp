// Day 7 of The Twelve Days of Christmas: seven swans a-swimming. The lake among the snowy hills,
// clouds drifting over; on the water a swan that swims out flapping (and the player brings it
// back), one in a swim ring, one with a snorkel, a far one that leaps with a splash and one that
// rears up flapping; on the jetty a swan that claps and one under its parasol, each looping its
// idle stretch until a tap sends it into its act; on the shore a beach ball that bounces.
#include <cmath>
#include <string>

#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day7_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
namespace motion = kit::motion;
using namespace day7;

constexpr int kDay = 7;

std::vector<kit::Part> swanParts(const DayScene& d) {
  return kit::partsOf(d.movie, "swan");
}

// Swimming out: it flaps and glides 200 to the right over its frames, ending there, so that
// played back frame by frame it swims home again.
kit::ClipBuilder swimmingSwan(const DayScene& d) {
  constexpr int kFrames = 36;
  Performer p(swanParts(d), kFrames);
  p.body(kit::framed(2, kFrames,
                     [](double f) {
                       double t = kit::ease(f, 2, kFrames);
                       return Offset{200 * t, -4 * std::sin(M_PI * t * 4), 1, 1, 0};
                     }),
         2, kFrames);
  kit::flap(p, 2, kFrames - 2, {.angle = 40, .beats = 5});
  kit::nod(p, 4, kFrames - 2, 6, 3, "neck");
  return p.build();
}

// In its swim ring it bobs and flaps, splashing.
kit::ClipBuilder tubeSwan(const DayScene& d) {
  Performer p = Performer::wearing(d.movie, "swan", {{"tdoc_sc7_tube", "tube", "body"}},
                                   "tdoc_sc7_swan_tube");
  p.body(kit::framed(2, 30,
                     [](double f) {
                       return Offset{0, -8 * kit::wobble(f, 2, 30, 3), 1, 1, 0};
                     }),
         2, 30);
  kit::flap(p, 2, 28, {.angle = 60, .beats = 6});
  return p.build();
}

// With its snorkel it ducks under, bubbles rising from the pipe, and pops up again.
kit::ClipBuilder snorkelSwan(const DayScene& d) {
  constexpr int kUnder = 8, kUp = 30;
  Performer p = Performer::wearing(d.movie, "swan", {{"tdoc_sc7_snorkel", "snorkel", "neck"}},
                                   "tdoc_sc7_swan_snorkel", kUp + 8);
  p.body(kit::framed(2, kUp + 6,
                     [](double f) {
                       double down = kit::ease(f, 2, kUnder) * (1 - kit::ease(f, kUp - 4, kUp));
                       double pop = 0.08 * kit::bump(f, kUp - 2, kUp + 6);
                       return Offset{0, 26 * down, 1 + pop, 1 - 0.3 * down + pop, 8 * down};
                     }),
         2, kUp + 6);
  for (int i = 0; i < 6; ++i) {
    const int from = kUnder + 3 * i;
    p.propOn("tdoc_sc7_bubble", "bubble" + std::to_string(i + 1), "neck", kSnorkelTop, from,
             from + 10, [=](double u) {
               Placement at = local(6 * std::sin(u * 7 + i), -40 * u, 0.6 + 0.6 * u);
               at.alpha = 1 - kit::ease(u, 0.6, 1.0);
               return at;
             });
  }
  return p.build();
}

// A far swan leaps out of the water and dives back with a splash at each end.
kit::ClipBuilder leapingSwan(const DayScene& d) {
  constexpr int kLeap = 4, kAir = 16;
  Performer p = Performer::of(d.movie, "swan");
  kit::jump(p, kLeap, {.height = 120, .crouch = 3, .air = kAir, .tilt = -20});
  kit::flap(p, kLeap, kLeap + kAir, {.angle = 50, .beats = 3});
  for (int at : {kLeap, kLeap + kAir}) {
    p.prop("tdoc_sc7_splash", "splash" + std::to_string(at), at, at + 10, [](double u) {
      Placement pl = local(0, 0, 0.6 + 0.6 * u);
      pl.alpha = 1 - kit::ease(u, 0.5, 1.0);
      return pl;
    });
  }
  return p.build();
}

// A swan rears up out of the water flapping hard, and settles.
kit::ClipBuilder rearingSwan(const DayScene& d) {
  Performer p = Performer::of(d.movie, "swan");
  p.body(kit::framed(2, 30,
                     [](double f) {
                       double up = kit::bump(f, 2, 30);
                       return Offset{0, -24 * up, 1, 1, -18 * up};
                     }),
         2, 30, {-20, 0});
  kit::flap(p, 3, 28, {.angle = 70, .beats = 5});
  p.prop("tdoc_sc7_splash", "splash", 4, 16, [](double u) {
    Placement pl = local(-10, 0, 0.5 + 0.5 * u);
    pl.alpha = 1 - kit::ease(u, 0.5, 1.0);
    return pl;
  });
  return p.build();
}

// The idle stretch 1..loopEnd: a gentle bob and a look about, at rest again on loopEnd, which
// stands for frame 1 (the watcher sends it there).
void idleStretch(Performer& p, int loopEnd) {
  p.body(kit::framed(
             1, loopEnd,
             [=](double f) {
               double t = (f - 1) / (loopEnd - 1);
               return Offset{0, -3 * std::sin(2 * M_PI * t), 1, 1, 1.5 * std::sin(4 * M_PI * t)};
             }),
         1, loopEnd);
  kit::nod(p, 1, loopEnd, 4, 2, "neck");
}

// On the jetty: an idle stretch, then (from the tap's frame) four claps of the wing, a burst on
// each, and a bow.
kit::ClipBuilder clappingSwan(const DayScene& d) {
  const int loopEnd = d.data.loopEnd(kDay, "TDOC_SwanClapping_Sc7");
  const int from = d.data.tapFrom(kDay, "TDOC_SwanClapping_Sc7");
  const int frames = from + 30;
  Performer p(swanParts(d), frames);
  idleStretch(p, loopEnd);
  p.move("wing",
         kit::framed(from, from + 22,
                     [=](double f) {
                       double t = kit::progress(int(f), from, from + 22);
                       return Offset{
                           0, 0, 1, 1,
                           -40 * std::pow(std::sin(M_PI * 4 * t), 2) * std::sin(M_PI * t)};
                     }),
         from, from + 22);
  for (int i = 0; i < 4; ++i)
    kit::lines(p, {"wing", "", {30, -30}, -60, 0.8}, "clap" + std::to_string(i + 1),
               from + 3 + 5 * i);
  kit::nod(p, from + 22, frames - 1, 16, 1, "neck");
  return p.build();
}

// On the jetty under its parasol: an idle sway, then (from the tap's frame) it lifts the parasol
// high and dances about with it, hopping.
kit::ClipBuilder parasolSwan(const DayScene& d) {
  const int loopEnd = d.data.loopEnd(kDay, "TDOC_SwanUmbrella_Sc7");
  const int from = d.data.tapFrom(kDay, "TDOC_SwanUmbrella_Sc7");
  const int frames = from + 28;
  Performer p(swanParts(d), frames);
  p.wear("tdoc_sc7_parasol", "parasol", "wing");
  idleStretch(p, loopEnd);
  p.move("wing",
         kit::framed(from, frames - 2,
                     [=](double f) {
                       double up = kit::bump(f, from, frames - 2);
                       return Offset{0, -14 * up, 1, 1, 14 * std::sin((f - from) * 0.5) * up};
                     }),
         from, frames - 2);
  kit::hop(p, {from + 6, from + 16}, {.height = 22, .crouch = 2, .air = 7});
  return p.build();
}

// The beach ball bounces on the sand, lower and quicker each time, by the shorts and the hat.
kit::ClipBuilder beachBall() {
  Performer p({{"shorts", "tdoc_sc7_shorts", local(-74, 0, 1)},
               {"sunhat", "tdoc_sc7_sunhat", local(76, 0, 1)},
               {"ball", "tdoc_sc7_ball", local(0, -36)}},
              34);
  const kit::Track height = {{1, 0},   {7, 90}, {13, 0}, {17, 50}, {21, 0},
                             {24, 22}, {27, 0}, {29, 8}, {31, 0}};
  p.move("ball",
         kit::framed(2, 33,
                     [&](double f) {
                       double h = kit::trackAt(height, f);
                       double squash = h < 3 ? 0.12 : 0;
                       return Offset{0, -h, 1 + squash, 1 - squash, 12 * (f - 2)};
                     }),
         2, 33);
  return p.build();
}

}  // namespace

void addDay7(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  addPictures(movie, d.src, s);

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc7_back", "back");
  scene.part("tdoc_sc7_clouds", sc.childOf("clouds"), s.place(80, 30));
  hotspot(movie, scene, "scene7Swan3", leapingSwan(d), s.place(430, 470, 1.05));
  hotspot(movie, scene, "scene6Swan7", rearingSwan(d), s.place(700, 486, 1.1, true));
  hotspot(movie, scene, "TDOC_SwanClapping_Sc7", clappingSwan(d), s.place(960, kDeck - 12, 1.15));
  hotspot(movie, scene, "TDOC_SwanUmbrella_Sc7", parasolSwan(d),
          s.place(1176, kDeck - 12, 1.15, true));
  hotspot(movie, scene, "TDOC_SwanOnWater_Sc7", swimmingSwan(d), s.place(170, 596, 1.35));
  hotspot(movie, scene, "TDOC_SwanOnTube_Sc7", tubeSwan(d), s.place(560, 616, 1.35, true));
  hotspot(movie, scene, "TDOC_SwanOxygenPipe_Sc7", snorkelSwan(d), s.place(800, 606, 1.35));
  hotspot(movie, scene, "TDOC_BallShortsHat_Sc7", beachBall(), s.place(1080, 676, 1));
  arrowHint(scene, s, sc.arrow, 170, 420);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);
}

}  // namespace hh::movies
