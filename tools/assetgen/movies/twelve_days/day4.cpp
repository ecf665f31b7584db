// Day 4 of The Twelve Days of Christmas: four calling birds. The snowy town square with its
// fountain; a yellow bird on the bench with a telephone handset, a bluebird and a robin with
// mobile phones on the fountain's rim and a green bird with a megaphone on the wall. The first
// listens and says hello, the second's phone rings twice, the third shows its message, the
// fourth calls through its megaphone; the fountain's jets run until a tap stops them.
#include <cmath>
#include <string>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day4_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace day4;

constexpr int kDay = 4;
constexpr double kBirdScale = 1.8;
constexpr int kFountainFrames = 25;         // frame 1 stands still; 2 to the last run in a loop
constexpr int kLoop = kFountainFrames - 2;  // the last frame is never drawn: the watcher
                                            // sends it on to frame 2 at once

const kit::Voice kBeak = content::voiceOf("robin");

// The first bird listens at its handset, head tilting, and says "hello?" on its trigger.
kit::ClipBuilder birdOnTheLine(const DayScene& d, int hello) {
  Performer p =
      Performer::wearing(d.movie, "tdoc_bird_yellow", {{"tdoc_sc4_handset", "handset", "body"}},
                         "tdoc_sc4_bird1_idle");
  p.body(kit::framed(2, hello - 1,
                     [=](double f) {
                       return Offset{0, 0, 1, 1, 8 * kit::wobble(f, 2, hello - 1, 2)};
                     }),
         2, hello - 1, {0, -20});
  kit::showVoice(p, kBeak, hello, hello + 6);
  kit::lines(p, kBeak, "hello", hello);
  kit::hop(p, {hello + 8}, {.height = 20, .crouch = 2, .air = 7});
  kit::flap(p, hello + 6, hello + 16, {.angle = 50, .beats = 2});
  return p.build();
}

// The second bird's phone rings twice from its trigger, buzzing, and the bird jumps with a
// start at the first ring.
kit::ClipBuilder ringingBird(const DayScene& d, int ring) {
  Performer p = Performer::wearing(d.movie, "bluebird", {{"tdoc_sc4_mobile", "mobile", "wing"}},
                                   "tdoc_sc4_bird2_idle");
  const int second = ring + 19;
  const kit::Voice phone{"mobile", "", kMobileScreen, -70, 0.9};
  for (int r : {ring, second}) {
    p.move("mobile",
           kit::framed(r, r + 12,
                       [=](double f) {
                         return Offset{
                             0, 0, 1, 1,
                             14 * std::sin((f - r) * 2.4) * (1 - kit::progress(int(f), r, r + 12))};
                       }),
           r, r + 12);
    kit::lines(p, phone, "ring" + std::to_string(r == ring ? 1 : 2), r);
  }
  kit::hop(p, {ring}, {.height = 34, .crouch = 0, .air = 9});
  kit::flap(p, ring, ring + 12, {.angle = 60, .beats = 3});
  kit::nod(p, second + 8, second + 20, 8, 2, "body");
  return p.build();
}

// The third bird holds its phone up to show its message, which lights with a heart on its
// trigger, and sparkles.
kit::ClipBuilder showingBird(const DayScene& d, int chime) {
  Performer p = Performer::wearing(d.movie, "robin", {{"tdoc_sc4_mobile", "mobile", "wing"}},
                                   "tdoc_sc4_bird3_idle");
  const int down = chime + 24;
  p.move("wing",
         kit::framed(2, down + 8,
                     [=](double f) {
                       return kit::turn(-46 * kit::ease(f, 2, chime - 1) *
                                        (1 - kit::ease(f, down, down + 8)));
                     }),
         2, down + 8);
  p.swap("mobile", "tdoc_sc4_mobile_lit", chime, down);
  kit::sparkle(p, chime, {{30, -110}, {-10, -120}, {50, -70}}, {.life = 10, .stagger = 3});
  kit::nod(p, chime + 2, chime + 14, 6, 2, "body");
  return p.build();
}

// The fourth bird calls through its megaphone on its trigger and twice more, leaning into it.
kit::ClipBuilder megaphoneBird(const DayScene& d, int call) {
  Performer p =
      Performer::wearing(d.movie, "tdoc_bird_green", {{"tdoc_sc4_megaphone", "megaphone", "body"}},
                         "tdoc_sc4_bird4_idle");
  const kit::Voice bell{"megaphone", "", {kMegaphoneBell.x + 8, kMegaphoneBell.y}, 0, 1.4};
  kit::bark(p, {call, call + 12, call + 20}, bell, {.toss = 0, .bounce = 8});
  p.body(kit::framed(call, call + 28,
                     [=](double f) { return kit::turn(6 * kit::bump(f, call, call + 28)); }),
         call, call + 28);
  return p.build();
}

// The fountain: still water on frame 1; on frames 2 to the last its jets arc and pulse and
// drops run along them into the basin, a loop with no seam.
kit::ClipBuilder fountain() {
  Performer p({{"basin_back", "tdoc_sc4_basin_back", {}},
               {"column", "tdoc_sc4_column", {}},
               {"jets", "tdoc_sc4_jets", {}},
               {"basin_front", "tdoc_sc4_basin_front", {}}},
              kFountainFrames);
  auto phase = [](double f) { return (f - 2) / kLoop; };
  p.fade("jets", 1, 1, [](double) { return 0; });
  p.move("jets",
         kit::framed(2, kFountainFrames,
                     [=](double f) {
                       double k = std::sin(2 * M_PI * 2 * phase(f));
                       return Offset{0, 0, 1 + 0.02 * k, 1 + 0.04 * k, 0};
                     }),
         2, kFountainFrames);
  for (int i = 0; i < 8; ++i) {
    const int side = i % 2 ? 1 : -1;
    const double offset = i / 8.0;
    p.prop("tdoc_sc4_drop", "drop" + std::to_string(i + 1), 2, kFountainFrames, [=](double u) {
      double t = std::fmod(u + offset, 1.0);
      double x = side * 190 * t, y = kSpout.y - 280 * t + 510 * t * t;
      Placement at = local(x, std::min(-6.0, y), 1);
      at.rotation = side * (180 * t - 60);
      at.alpha = t > 0.9 ? 0 : 1;
      return at;
    });
  }
  return p.build();
}

}  // namespace

void addDay4(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  addPictures(movie, d.src, s);
  const double rimY = kFountain.y + kRimRy * 0.55;

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc4_back", "back");
  hotspot(movie, scene, "fountain", fountain(), s.place(kFountain.x, kFountain.y));
  hotspot(movie, scene, "scene4Hen1", birdOnTheLine(d, d.data.firstTrigger(kDay, "scene4Hen1")),
          s.place(190, kBenchSeat - 10, kBirdScale));
  hotspot(movie, scene, "scene4Hen2", ringingBird(d, d.data.firstTrigger(kDay, "scene4Hen2")),
          s.place(kFountain.x - 196, rimY, kBirdScale));
  hotspot(movie, scene, "scene4Hen3", showingBird(d, d.data.firstTrigger(kDay, "scene4Hen3")),
          s.place(kFountain.x + 196, rimY, kBirdScale, true));
  hotspot(movie, scene, "scene4Hen4", megaphoneBird(d, d.data.firstTrigger(kDay, "scene4Hen4")),
          s.place(1130, kPostTop - 8, kBirdScale, true));
  arrowHint(scene, s, sc.arrow, 190, kBenchSeat - 170);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);
}

}  // namespace hh::movies
