// Scene 6 of Merry Christmas: a starry night over a snowy village. Two cottages and a tree
// stand in the snow with a snowman, a squirrel and a rabbit; clouds drift under the moon, and
// Santa's sleigh with its four reindeer flies across the sky (the player moves it from the
// marker dotsc6_start to past sc6dot_end, 8 units left and 1 down each display frame).
#include <cmath>
#include <string>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/merry_christmas/movie.h"
#include "tools/assetgen/movies/merry_christmas/scene6_art.h"
#include "tools/assetgen/movies/scene_kit/clouds.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace sc6;
namespace motion = kit::motion;

constexpr int kStride = 16;  // frames of one flying stride
// The sleigh and its team as they fly: small enough to pass over the village.
constexpr double kSleighTeamScale = 0.85;

// A reindeer flying: its legs stretched out fore and aft, galloping through the air.
void flying(Performer& p, int from, int to, double phase) {
  kit::gallop(p, from, to, {.strides = std::max(1, (to - from) / kStride), .phase = phase});
  const struct {
    const char* leg;
    double stretch;
  } legs[] = {{"leg_fr", -30}, {"leg_fl", -30}, {"leg_br", 32}, {"leg_bl", 32}};
  for (const auto& l : legs) {
    p.move(l.leg, kit::framed(from, to, [=](double) { return kit::turn(l.stretch); }), from, to);
  }
}

// The gallop as a loop of its own, which keeps going inside a hotspot at rest.
std::string gallopLoop(kit::PackBuilder& movie, double phase) {
  const std::string name = phase == 0 ? "mc_sc6_deer_gallop_a" : "mc_sc6_deer_gallop_b";
  if (movie.has(name)) return name;
  Performer p(kit::partsOf(movie, "reindeer"), kStride);
  p.loops();
  flying(p, 1, kStride + 1, phase);
  movie.clip(name, p.build(), kit::Origin::feet);
  return name;
}

// A flying reindeer's hotspot: galloping at rest; on its trigger it tosses its head and
// kicks out its hind legs with a little leap, galloping on throughout.
kit::ClipBuilder flyingDeer(const MerryScene& m, double phase, int kick) {
  const int frames = kick + 18;
  Performer p(kit::partsOf(m.movie, "reindeer"), frames);
  p.idle(gallopLoop(m.movie, phase));
  flying(p, 2, frames - 1, phase + 1.0 / kStride);
  kit::toss(p, kick, content::voiceOf("reindeer"), {.lower = 10, .toss = 28});
  for (const char* leg : {"leg_bl", "leg_br"}) {
    p.move(leg,
           kit::framed(
               kick, frames - 1,
               [=](double f) { return kit::turn(42 * (1 - kit::ease(f, kick + 3, kick + 13))); }),
           kick, frames - 1);
  }
  p.body(kit::framed(kick, frames - 1,
                     [=](double f) {
                       double leap = std::sin(M_PI * kit::ease(f, kick, kick + 12));
                       return Offset{0, -14 * leap, 1, 1, -6 * leap};
                     }),
         kick, frames - 1);
  return p.build();
}

// Santa in his sleigh (facing right; the carrier mirrors it, flying left) raises his arm and
// waves, the sleigh's bells ringing from his trigger and the sleigh bouncing.
kit::ClipBuilder santaInSleigh(kit::PackBuilder& movie, int ring) {
  constexpr int kFrames = 36;
  Performer santa(kit::partsOf(movie, "santa"), kFrames);
  santa.idle("santa").base(local(-36, -34, 0.82));
  kit::wave(santa, 2, {.lift = -125, .angle = 18, .waves = 3, .beat = 7, .bob = 0, .nod = 6});
  Performer sleigh({{"runners", "sleigh_runners", {}},
                    {"body", "sleigh_body", local(0, -30)},
                    {"strap", "sleigh_strap", local(0, -56)},
                    {"bell_1", "sleigh_bell", local(-76, -54)},
                    {"bell_2", "sleigh_bell", local(-20, -54)},
                    {"bell_3", "sleigh_bell", local(40, -54)}},
                   kFrames);
  for (int i = 0; i < 3; ++i) {
    sleigh.move("bell_" + std::to_string(i + 1), motion::shake((i % 2 ? -1 : 1) * 26, 4 + i),
                ring - 1, kFrames - 4);
  }
  for (const char* part : {"body", "strap"})
    sleigh.move(part, motion::bounce(3, 2), ring - 1, ring + 11);
  kit::ClipBuilder clip(kFrames);
  santa.perform(clip);
  sleigh.perform(clip);
  return clip;
}

void addSleigh(const MerryScene& m) {
  kit::ClipBuilder carrier(1);
  carrier.part("mc_sc6_reins", "reins");
  // Drawn from the back of the team to the leader, each over the nose of the one behind it.
  for (int i = 3; i >= 0; --i) {
    const std::string name = "merrych_reindeer" + std::to_string(i + 1) + "_sc6";
    hotspot(m.movie, carrier, name, flyingDeer(m, i % 2 ? 0.5 : 0, m.triggers.first(name)),
            local(kDeerX[i], kDeerFeetY, kDeerScale, true));
  }
  hotspot(m.movie, carrier, "merrych_sleigh_tappingSc6",
          santaInSleigh(m.movie, m.triggers.first("merrych_sleigh_tappingSc6")),
          local(kSleighX, kSleighY, kSleighScale, true));
  m.movie.clip("mc_sc6_sleigh", carrier, kit::Origin::joint);
}

// The snowy tree shivers from its trigger: the snow slides off its boughs and its star spins.
kit::ClipBuilder snowyTree(kit::PackBuilder& movie, int at) {
  kit::ClipBuilder idle(1);
  idle.part("tree", "tree");  // the library tree, its star twinkling by itself
  idle.part("mc_sc6_tree_snow", "snow");
  movie.clip("mc_sc6_snowy_tree", idle, kit::Origin::feet);
  Performer p(kit::partsOf(movie, "tree"));
  p.idle("mc_sc6_snowy_tree").overlay("mc_sc6_tree_snow", "snow", "body", "star");
  kit::shakeWithSnow(p, at, {.from = kit::snowPoints({-92, -250, 184, 214}, 8)}, {.angle = 4});
  kit::spin(p, "star", at + 1, at + 20);
  p.show("snow", 2, p.frames() - 1);
  return p.build();
}

}  // namespace

void addMerrySc6(const MerryScene& m) {
  kit::PackBuilder& movie = m.movie;
  const SceneTriggers& t = m.triggers;
  const SceneSpace s = m.space("Merry_Sc6");
  addPictures(movie, s, m.src.palette);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc6_back", "back");
  scene.part("moon", "moon", s.place(1160, 118, 0.72));
  clouds(movie, scene, t, s,
         {{"merrych_cloud1_sc6", 168, 232, 0.62},
          {"merrych_cloud2_sc6", 1000, 200, 0.6},
          {"merrych_cloud3_sc6", 1150, 338, 0.52}});

  // The cottages light their windows and puff smoke. The third stands at the back and is kept
  // hidden; the village is whole without it.
  auto cottage = [&](const char* name, double x, double y, double scale, bool visible) {
    Performer house = Performer::thing("house_dark");
    const int on = t.first(name);
    kit::houseLight(house, on, on + 36, {.puffs = 3});
    hotspot(movie, scene, name, house.build(), s.place(x, y, scale), visible);
  };
  cottage("merrych_house3_sc6", 1096, 566, 0.8, false);
  // The sleigh flies in high on the right and comes lower as it crosses to the left (the
  // player moves it 8 left and 1 down a frame), so the village keeps low towards the left:
  // the sleigh passes over the cottages and the tree, never through them.
  cottage("merrych_house1_sc6", 236, 656, 0.92, true);
  hotspot(movie, scene, "merrych_tree2_sc6", snowyTree(movie, t.first("merrych_tree2_sc6")),
          s.place(496, 632, 0.78));
  cottage("merrych_house2_sc6", 762, 612, 1, true);

  // The snowman lifts his twig arm and waves, tipping his head, with a jolly rock.
  Performer snowman = Performer::of(movie, "snowman");
  kit::wave(snowman, 2, {.lift = -48, .angle = 18, .waves = 3, .beat = 9, .bob = 0, .nod = 8});
  snowman.body(motion::swing(3, 2), 6, 36);
  hotspot(movie, scene, "merrych_snowman_sc6", snowman.build(), s.place(996, 652));

  // The squirrel flicks its tail and leaps.
  Performer squirrel = Performer::of(movie, "squirrel");
  const int leap = t.first("merrych_squirrel_sc6");
  kit::nod(squirrel, 2, leap + 16, 10, 3, "tail");
  kit::jump(squirrel, leap, {.height = 58, .crouch = 4, .air = 13});
  hotspot(movie, scene, "merrych_squirrel_sc6", squirrel.build(), s.place(606, 676, 1.15));

  // The rabbit pricks up its ears, then hops, the ears flying out in the air.
  Performer rabbit = Performer::of(movie, "rabbit");
  const int hop = t.first("merrych_rabbit_sc6");
  kit::nod(rabbit, 2, hop - 3, 10, 2, "ear_l");
  kit::nod(rabbit, 2, hop - 3, -10, 2, "ear_r");
  kit::jump(rabbit, hop, {.height = 62, .crouch = 4, .air = 14});
  hotspot(movie, scene, "merrych_rabbit_sc6", rabbit.build(), s.place(1168, 672, 1.05));

  // The sleigh, drawn here in the sky; the player flies it in from dotsc6_start.
  addSleigh(m);
  scene.part("mc_sc6_sleigh", "merrych_sleigh_sc6", s.place(360, 88, kSleighTeamScale));
  marker(scene, s, "dotsc6_start", 1290, 88);
  marker(scene, s, "sc6dot_end", 0, 88);
  arrowHint(scene, s, "scene6arrow", 996, 392);
  movie.clip("Merry_Sc6", scene, kit::Origin::joint);
}

}  // namespace hh::movies
