// Day 5 of The Twelve Days of Christmas: five gold rings. A snowy hilltop under a wide sky, the
// five gold rings turning in the air, two teddy bears in their winter hats looking up at them
// and three clouds drifting by. The left bear giggles holding its tummy, the right one crouches
// and springs up high; a tap on the rings drops them out of the sky (the player's fall) and
// back into place.
//
// The rings stand at the heights the player's fall returns them to, from the scene file.
#include <cmath>
#include <string>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day5_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace day5;

constexpr int kDay = 5;
constexpr int kRingLoop = 40;
constexpr double kBearScale = 1.45;
constexpr double kRingX[] = {400, 640, 880, kBearL, kBearR};

// A ring turning round in the air, glinting, its turn started `phase` of the way in.
kit::ClipBuilder ring(double phase) {
  Performer p = Performer::thing("tdoc_sc5_ring", kRingLoop);
  p.loops().body(
      kit::framed(1, kRingLoop + 1,
                  [=](double f) {
                    double t = (f - 1) / kRingLoop + phase;
                    return Offset{0, 4 * std::sin(2 * M_PI * t), std::cos(2 * M_PI * t), 1, 0};
                  }),
      1, kRingLoop + 1);
  kit::sparkle(p, 6, {{-30, -20}, {34, 10}}, {.life = 10, .stagger = 14});
  return p.build();
}

// The left bear giggles "hee hee", holding its tummy, and bounces.
kit::ClipBuilder gigglingBear(const DayScene& d, int giggle) {
  Performer p = Performer::wearing(d.movie, "teddy", {{"tdoc_sc5_santahat", "hat", "head"}},
                                   "tdoc_sc5_bear_santahat");
  kit::laugh(p, {giggle, giggle + 6, giggle + 12}, content::voiceOf("teddy"));
  kit::hop(p, {giggle + 20}, {.height = 20, .crouch = 3, .air = 7});
  return p.build();
}

// The right bear crouches and springs up high on its trigger, arms flung up, and lands.
kit::ClipBuilder jumpingBear(const DayScene& d, int spring) {
  Performer p = Performer::wearing(d.movie, "teddy", {{"tdoc_sc5_bobblehat", "hat", "head"}},
                                   "tdoc_sc5_bear_bobblehat");
  kit::jump(p, spring, {.height = 150, .crouch = spring - 3, .air = 16, .arms = 120, .legs = 10});
  return p.build();
}

}  // namespace

void addDay5(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  addPictures(movie, d.src, s);
  const std::vector<double> rests = d.data.tapHook(kDay, "ringsTap").numbers("rests");
  const std::vector<std::string>& rings = sc.childrenOf("rings");
  const std::vector<std::string>& clouds = sc.childrenOf("clouds");
  if (rests.size() != rings.size() || rings.size() != std::size(kRingX) || clouds.size() != 3)
    throw kit::Error(sc.where + ": the movie draws five rings and three clouds");

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc5_back", "back");
  const struct {
    double x, y, scale;
  } cloudAt[] = {{260, 92, 0.8}, {780, 196, 0.9}, {1120, 300, 0.7}};
  for (int i = 0; i < 3; ++i)
    scene.part("cloud", clouds[i], s.place(cloudAt[i].x, cloudAt[i].y, cloudAt[i].scale));
  hotspot(movie, scene, "leftBear", gigglingBear(d, d.data.firstTrigger(kDay, "leftBear")),
          s.place(kBearL, kGround, kBearScale));
  hotspot(movie, scene, "rightBear", jumpingBear(d, d.data.firstTrigger(kDay, "rightBear")),
          s.place(kBearR, kGround, kBearScale));
  for (std::size_t i = 0; i < rings.size(); ++i) {
    // The rests are the rings' own heights in the scene clip, as the player compares them.
    Placement at = local(kRingX[i], rests[i], 1.15);
    hotspot(movie, scene, rings[i], ring(i / 5.0), at);
  }
  tapArea(movie, scene, s, "ringsTap", 220, 40, 880, 380);
  arrowHint(scene, s, sc.arrow, 640, rests[1] - s.lift + 56, 180);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);
}

}  // namespace hh::movies
