// Scene 1 of Jingle Bells: dashing through the snow. Four children ride a one-horse sleigh
// down a long moonlit hillside, the player driving it from the top-left along the ridge (10
// across and 4 down every display frame) and starting it again at the top. Santa and a snowman
// stand on the slope below; the moon, a fir and two cottages wait in the valley beyond.
//
// The sleigh is a carrier: the library sleigh with its horse and riders, turned to lie along
// the ridge, its origin at the top-left of what it draws (the player starts it one width left
// of the picture at y 10). The ridge of the backdrop is drawn where its runners then run.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verb_pictures.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/jingle_bells/children.h"
#include "tools/assetgen/movies/jingle_bells/commons.h"
#include "tools/assetgen/movies/jingle_bells/homes.h"
#include "tools/assetgen/movies/jingle_bells/movie.h"
#include "tools/assetgen/movies/jingle_bells/scene1_art.h"
#include "tools/assetgen/movies/jingle_bells/team.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace jb1;
namespace motion = kit::motion;

// Where the player first puts the sleigh, and the height it starts again from.
constexpr double kStartY = 10;

// The horse rears up on its hind legs, tossing its head with a neigh from its trigger, and
// comes down again; it trots at rest.
kit::ClipBuilder horse(const JingleScene& j, int neigh) {
  Performer p = Performer::of(j.movie, "horse");
  p.idle("horse_walk");
  const int up = neigh, top = neigh + 8, down = neigh + 22, end = neigh + 30;
  const kit::Track rear = {{up - 1.0, 0}, {top + 0.0, -24}, {down - 6.0, -20}, {down + 0.0, 0}};
  p.body(kit::framed(up, end, [=](double f) { return kit::turn(kit::trackAt(rear, f)); }), up, end,
         {-40, 0});
  for (const char* leg : {"leg_fl", "leg_fr"}) {
    p.move(leg,
           kit::framed(up, end,
                       [=](double f) {
                         return kit::turn(-58 * kit::held(f, up, top - 2, down - 6, down) +
                                          10 * kit::wobble(f, top - 2, down - 6, 2));
                       }),
           up, end);
  }
  p.body(kit::framed(down, end,
                     [=](double f) {
                       double k = kit::bump(f, down - 0.5, end);
                       return Offset{0, 0, 1 + 0.08 * k, 1 - 0.1 * k, 0};
                     }),
         down, end);
  kit::bark(p, {neigh + 2, neigh + 12}, content::voiceOf("horse"), {.toss = 20, .bounce = 0});
  return p.build();
}

// The pink girl claps three times, as her claps sound.
kit::ClipBuilder clappingGirl(const JingleScene& j, int at) {
  Performer p = child(j.movie, j.src, Kid::pinkGirl).performer();
  kit::clap(p, {at + 1, at + 6, at + 11}, {.angle = 56, .reach = 3, .bob = 4});
  p.body(motion::bounce(5, 3), at, at + 14);
  return p.build();
}

// The teal girl bounces in her seat, then cries "jingle bells!" with both arms up.
kit::ClipBuilder callingGirl(const JingleScene& j, int call) {
  const Child c = child(j.movie, j.src, Kid::tealGirl);
  Performer p = c.performer();
  kit::nod(p, 2, call - 3, 8, 2);
  p.body(motion::bounce(4, 2), 2, call - 3);
  kit::jump(p, call, {.height = 14, .crouch = 3, .air = 10, .arms = 120});
  kit::showVoice(p, c.voice, call, call + 16);
  kit::lines(p, c.voice, "call", call);
  return p.build();
}

// The green boy waves his arm high and calls "yoo-hoo!".
kit::ClipBuilder wavingBoy(const JingleScene& j, int call) {
  const Child c = child(j.movie, j.src, Kid::greenBoy);
  Performer p = c.performer();
  kit::wave(p, call, {.lift = -140, .angle = 22, .waves = 3, .beat = 7, .bob = 3, .nod = 8});
  kit::showVoice(p, c.voice, call + 2, call + 16);
  kit::lines(p, c.voice, "call", call + 2);
  return p.build();
}

// The purple boy whistles the tune, notes rising from his lips as he sways.
kit::ClipBuilder whistlingBoy(const JingleScene& j, int from) {
  const Child c = child(j.movie, j.src, Kid::purpleBoy);
  Performer p = c.performer();
  kit::sing(p, {from, from + 7, from + 14, from + 21, from + 28}, c.voice);
  kit::nod(p, from, from + 34, 9, 3);
  p.body(motion::swing(4, 2), from, from + 34);
  return p.build();
}

constexpr double kKidScale = 0.52;

// The team with its riders: they sit behind the sleigh's side, the horse in front.
std::vector<Piece> sleighPieces(const JingleScene& j) {
  const SceneTriggers& t = j.triggers;
  kit::PackBuilder& movie = j.movie;
  struct Rider {
    const char* name;
    kit::ClipBuilder anim;
  };
  Rider riders[] = {{"jingleSc1Girl1", clappingGirl(j, t.first("jingleSc1Girl1"))},
                    {"jingleSc1Boy1", wavingBoy(j, t.first("jingleSc1Boy1"))},
                    {"jingleSc1Girl2", callingGirl(j, t.first("jingleSc1Girl2"))},
                    {"jingleSc1Boy2", whistlingBoy(j, t.first("jingleSc1Boy2"))}};
  std::vector<Piece> seated;
  for (int i = 0; i < 4; ++i) {
    const std::string symbol = std::string("hotspot_") + riders[i].name;
    movie.clip(symbol, riders[i].anim, kit::Origin::joint);
    seated.push_back({symbol, riders[i].name, local(kTeamSeats[i], kTeamFloor, kKidScale)});
  }
  movie.clip("hotspot_jingleSc1horse", horse(j, t.first("jingleSc1horse")), kit::Origin::joint);
  return team(seated, "sleigh_bells", "hotspot_jingleSc1horse", "jingleSc1horse");
}

// Santa and the snowman side by side. In Santa's clip Santa laughs from `at`; in the
// iceman's the snowman slips and falls over with a poof of snow, and Santa laughs at him.
constexpr double kSantaX = 150, kSnowmanX = 318, kSlopeFeet = 690;
constexpr double kSantaScale = 0.9, kSnowmanScale = 0.85;

kit::ClipBuilder santaAndSnowman(const JingleScene& j, int at, bool snowmanFalls) {
  const int frames = at + (snowmanFalls ? 44 : 32);
  Performer santa = Performer::of(j.movie, "santa", frames);
  santa.base(local(0, 0, kSantaScale));
  Performer snowman = Performer::of(j.movie, "snowman", frames);
  snowman.base(local(kSnowmanX - kSantaX, 0, kSnowmanScale));
  const kit::Voice ho = content::voiceOf("santa");
  if (!snowmanFalls) {
    kit::laugh(santa, {at + 1, at + 7, at + 13, at + 19}, ho);
    kit::nod(snowman, at + 4, at + 26, 6, 2);
  } else {
    // "Whoa!": he totters, then topples to the right and lands on the poof, 11 frames on.
    snowman.body(
        kit::framed(at, at + 6,
                    [=](double f) { return kit::turn(9 * kit::wobble(f, at - 1, at + 6, 1.5)); }),
        at, at + 6);
    kit::tumble(snowman, at + 11,
                {.angle = 84, .pivot = {44, 0}, .fall = 5, .lie = 10, .rise = 12});
    for (int i = 0; i < 3; ++i) {
      snowman.prop(kit::kPuff, "poof" + std::to_string(i + 1), at + 11, at + 26, [=](double u) {
        Placement pl;
        pl.x = 150 + 60 * i + 30 * u * (i - 1);
        pl.y = -30 - 50 * u - 10 * i;
        pl.scaleX = pl.scaleY = 0.8 + 1.2 * u;
        pl.alpha = 1 - kit::ease(u, 0.4, 1);
        return pl;
      });
    }
    kit::laugh(santa, {at + 14, at + 20, at + 26}, ho);
  }
  kit::ClipBuilder clip(frames);
  santa.perform(clip);
  snowman.perform(clip);
  return clip;
}

}  // namespace

void addJingleSc1(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  const SceneTriggers& t = j.triggers;
  const kit::Palette& pal = j.src.palette;
  const SceneSpace s{Registration::topLeft};

  // The sleigh first, so that the ridge can be drawn where its runners run: the team turned
  // to lie along the slope, the top-left of what it draws the carrier's origin.
  const std::vector<Piece> pieces = sleighPieces(j);
  GroupPlace along{.turn = std::atan(kSlope) * 180 / M_PI};
  const Rect box = groupBounds(movie, pieces, along);
  along.at = {-box.x, -box.y};  // the team's origin, under its runners, in the carrier
  kit::ClipBuilder carrier(1);
  placeAll(carrier, pieces, along);
  movie.clip("jb_sc1_sleigh", carrier, kit::Origin::joint);
  const double w = box.w;
  // The runners' line through the team's origin at the slope, the carrier at y = 10 + slope
  // (x + w) wherever the player has driven it.
  const double ridgeAt0 = kStartY + along.at.y + kSlope * (w - along.at.x);
  addPictures(movie, pal, ridgeAt0);

  kit::ClipBuilder scene(1);
  scene.part("jb_sc1_back", "back");

  hotspot(movie, scene, "jingleSc1Moon", chimingMoon(movie, t.first("jingleSc1Moon")),
          s.place(1128, 140, 0.8));
  hotspot(movie, scene, "jingleSc1House1", lightSwitch(), s.place(770, farHillY(770) + 22, 0.62));
  hotspot(movie, scene, "jingleSc1Tree1", shakingFir(t.first("jingleSc1Tree1")),
          s.place(955, farHillY(955) + 18, 0.72));
  hotspot(movie, scene, "jingleSc1House2", lightSwitch(), s.place(1150, farHillY(1150) + 20, 0.6));

  // Santa and the snowman on the slope, the iceman's clip in their place, hidden.
  const Placement pair = s.place(kSantaX, kSlopeFeet);
  hotspot(movie, scene, "jingleSc1Santa", santaAndSnowman(j, t.first("jingleSc1Santa"), false),
          pair);
  hotspot(movie, scene, "jingleSc1Iceman", santaAndSnowman(j, t.first("jingleSc1Iceman"), true),
          pair, false);
  tapArea(movie, scene, s, "jingleSc1SantaTrance",
          Rect::of(kSantaX - 70, kSlopeFeet - 250, 140, 250));
  tapArea(movie, scene, s, "jingleSc1IcemanTrance",
          Rect::of(kSnowmanX - 62, kSlopeFeet - 210, 124, 210));

  // The sleigh rides on top of everything, shown halfway down the slope.
  const double x = 380;
  scene.part("jb_sc1_sleigh", "jingleSc1Sleigh", s.place(x, kStartY + kSlope * (x + w)));
  arrowHint(scene, s, "jingleSc1Arrow", kSantaX, kSlopeFeet - 262);
  movie.clip("jingleSc1", scene, kit::Origin::joint);
}

}  // namespace hh::movies
