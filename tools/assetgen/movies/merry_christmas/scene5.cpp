// Scene 5 of Merry Christmas: the fireside in the evening. A warm papered room with a
// fireplace in the middle, a wreath and its bell above the mantel, a standing lamp and a
// night window on the left with a cake on a little table, a tree with gifts on the right, a
// bell hanging from the garland, and the animals gathered on a rug in the firelight.
//
// The fire and the lamp keep the frame stretches the player jumps between: the fire goes out
// over 1–30, lies dark to 49, catches over 50–60 and burns in a loop from 61 to 84; the lamp
// lights on 2, is lit by 8, clicks off on 14 and is dark to its last frame, 20.
#include <cmath>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/merry_christmas/movie.h"
#include "tools/assetgen/movies/merry_christmas/scene5_art.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace sc5;
namespace motion = kit::motion;

// --- The fire

constexpr int kFireFrames = 84;
constexpr int kDark = 30, kCatch = 50, kBurning = 61;
constexpr int kLoop = kFireFrames - kBurning + 1;  // 24 frames, one second

// Each flame has its own beat and sway in the burning loop, dwindles away by `outBy` and
// catches again from `catchFrom` with a little leap past its size.
struct Flame {
  const char* name;
  int outBy, catchFrom, beats;
  double sway;
};
constexpr Flame kFlames[] = {
    {"flame_l", 20, 51, 3, -5}, {"flame_r", 23, 50, 4, 5}, {"flame_c", 27, 52, 2, 3}};

double flameSize(const Flame& f, double frame) {
  if (frame <= f.outBy) return 1 - kit::ease(frame, 1, f.outBy);
  if (frame < f.catchFrom) return 0;
  if (frame >= 60) return 1;
  double t = (frame - f.catchFrom) / (60 - f.catchFrom), back = 1.6;
  return std::max(0.05, 1 + (back + 1) * std::pow(t - 1, 3) + back * std::pow(t - 1, 2));
}

kit::ClipBuilder fire(kit::PackBuilder& movie) {
  // The embers breathe by themselves, so that the dark fireplace still glows when stopped.
  Performer coals = Performer::thing("mc_sc5_embers", 48);
  coals.loops().fade("body", 1, 48,
                     [](double f) { return 0.7 + 0.3 * std::cos(2 * M_PI * 2 * (f - 1) / 48); });
  movie.clip("mc_sc5_embers_glow", coals.build(), kit::Origin::joint);

  std::vector<kit::Part> parts = kit::partsOf(movie, "fire");
  parts.push_back({"stockings", "mc_sc5_stockings", {}});
  parts.push_back({"embers", "mc_sc5_embers_glow", {}});
  Performer p(parts, kFireFrames);
  for (const Flame& f : kFlames) {
    const motion::Motion flicker =
        motion::squash(0.13, f.beats) + motion::swing(f.sway, f.beats - 1);
    p.move(f.name,
           kit::framed(1, kFireFrames,
                       [=](double frame) {
                         int k = ((int(frame) - kBurning) % kLoop + kLoop) % kLoop;
                         Offset o = flicker.at(double(k) / kLoop);
                         double size = flameSize(f, frame);
                         o.sx *= size;
                         o.sy *= size;
                         return o;
                       }),
           1, kFireFrames);
    p.fade(f.name, 1, kFireFrames,
           [=](double frame) { return flameSize(f, frame) > 0.02 ? 1 : 0; });
  }
  // The glow in the opening fades with the flames and comes back with them.
  p.fade("glow", 1, kBurning - 1,
         [](double f) { return f < kCatch ? 1 - kit::ease(f, 1, 26) : kit::ease(f, kCatch, 60); });
  p.move(
      "glow",
      kit::framed(kBurning, kFireFrames,
                  [](double f) { return motion::breathe(0, 0.06, 2).at((f - kBurning) / kLoop); }),
      kBurning, kFireFrames);
  p.fade("embers", 1, kFireFrames, [](double f) {
    return f < kCatch ? kit::ease(f, 8, kDark) : 1 - kit::ease(f, kCatch + 1, 59);
  });
  // A curl of smoke rises from the logs as the last flame dies, and is gone by the dark frame.
  p.prop("mc_sc5_smoke", "smoke", 17, kDark - 1, [](double u) {
    double t = kit::ease(u);
    Placement at = local(-8 * t, -40 - 90 * t, 0.6 + 0.7 * t);
    at.alpha = std::min(1.0, 3 * t) * (1 - t);
    return at;
  });
  return p.build();
}

// --- The lamp: on with a click on 2, the glow swelling to full by 8; off with a click on 14.
kit::ClipBuilder lamp(int on, int off) {
  constexpr int kFrames = 20;
  Performer p({{"light", "mc_sc5_lamp_light", {}},
               {"body", "mc_sc5_lamp_body", {}},
               {"cord", "mc_sc5_lamp_cord", local(kCordTop.x, kCordTop.y)},
               {"shade", "mc_sc5_lamp_shade", {}},
               {"shade_lit", "mc_sc5_lamp_shade_lit", {}}},
              kFrames);
  auto lit = [=](double f) { return f >= on && f < off ? 0.45 + 0.55 * kit::ease(f, on, 8) : 0.0; };
  p.fade("light", 1, kFrames, lit).fade("shade_lit", 1, kFrames, lit);
  // The cord is pulled down for each click and springs back after.
  const kit::Track pull = {{on - 1.0, 0},   {on + 0.0, 16},  {on + 1.0, 9},   {on + 2.0, -3},
                           {on + 3.0, 1},   {on + 4.0, 0},   {off - 3.0, 0},  {off - 2.0, 4},
                           {off - 1.0, 10}, {off + 0.0, 16}, {off + 1.0, 16}, {off + 2.0, 7},
                           {off + 3.0, -3}, {off + 4.0, 1},  {off + 5.0, 0}};
  p.move("cord",
         kit::framed(1, kFrames,
                     [=](double f) {
                       return Offset{0, kit::trackAt(pull, f), 1, 1, 0};
                     }),
         1, kFrames);
  return p.build();
}

// --- The decorations

// The wreath sways a little and the bell inside it rings.
kit::ClipBuilder wreath(int at) {
  const Placement bell = local(0, -kWreathInner + 2, 0.56);
  Performer p({{"wreath", "mc_sc5_wreath", {}},
               {"clapper", "bell_clapper", bell},
               {"bell", "bell_body", bell}});
  kit::nod(p, at, at + 23, 3, 2, "wreath");
  p.move("bell", motion::shake(24, 3), at, at + 23);
  p.move("clapper", motion::shake(32, 3), at, at + 23);
  return p.build();
}

// The tree shivers with joy while its lights chase each other, its halves taking turns every
// three frames, all lit together for the last flash.
kit::ClipBuilder tree(int at) {
  const int frames = at + 38;
  Performer p({{"tree", "tree", {}},
               {"bulbs", "mc_sc5_tree_bulbs", {}},
               {"lights_a", "mc_sc5_tree_lights_a", {}},
               {"lights_b", "mc_sc5_tree_lights_b", {}}},
              frames);
  kit::shake(p, at, {.angle = 2.5, .times = 3});
  for (int half = 0; half < 2; ++half) {
    p.fade(half ? "lights_b" : "lights_a", 1, frames, [=](double f) {
      int beat = (int(f) - at) / 3;
      return f >= at && f < frames - 2 && (f >= frames - 10 || beat % 2 == half) ? 1.0 : 0.0;
    });
  }
  return p.build();
}

// The cake wobbles like a jelly, the candle riding on it and its flame leaping and guttering.
kit::ClipBuilder cake(kit::PackBuilder& movie, int at) {
  Performer flicker = Performer::thing("mc_sc5_candle_flame", 24);
  flicker.loops().body(motion::squash(0.08, 2) + motion::swing(5, 1), 1, 25);
  movie.clip("mc_sc5_candle_flicker", flicker.build(), kit::Origin::joint);

  const int frames = at + 28;
  Performer p({{"cake", "mc_sc5_cake", {}},
               {"candle", "mc_sc5_candle", local(0, kCakeTop - 2)},
               {"flame", "mc_sc5_candle_flicker", local(0, kCakeTop - 7 - kCandleH)}},
              frames);
  p.base(local(0, kTableTop));
  p.body(motion::squash(0.1, 3) + motion::shake(5, 3), at, frames - 1);
  p.move("flame",
         kit::framed(
             at, frames - 1,
             [=](double f) {
               double leap =
                   std::sin(M_PI * kit::ease(f, at - 1, at + 20)) * (int(f) % 2 ? 1 : 0.75);
               return Offset{0, 0, 1 + 0.2 * leap, 1 + 0.6 * leap, 14 * std::sin(f * 1.7) * leap};
             }),
         at, frames - 1);
  kit::ClipBuilder clip(frames);
  clip.part("mc_sc5_table", "table");
  p.perform(clip);
  return clip;
}

// Three gifts in a heap hop in turn, the big one first.
kit::ClipBuilder gifts(int at) {
  Performer p({{"gift", "gift", local(4, -6, 1.05)},
               {"teal", "mc_sc5_gift_teal", local(-62, 0, 0.72)},
               {"gold", "mc_sc5_gift_gold", local(60, 2, 0.8)}});
  const struct {
    const char* part;
    double height;
  } heap[] = {{"gift", 30}, {"teal", 40}, {"gold", 36}};
  for (int i = 0; i < 3; ++i) {
    kit::jump(p, at + i + 3,
              {.height = heap[i].height, .crouch = 3, .air = 11, .part = heap[i].part});
  }
  return p.build();
}

}  // namespace

void addMerrySc5(const MerryScene& m) {
  kit::PackBuilder& movie = m.movie;
  const SceneTriggers& t = m.triggers;
  const SceneSpace s = m.space("Merry_Sc5");
  addPictures(movie, s, m.src.palette);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc5_back", "back");
  // Back to front: things on the wall, things standing against it, then the rug's animals
  // from the back row to the front.
  hotspot(movie, scene, "merrych_wreath_and_bell_sc5",
          wreath(t.first("merrych_wreath_and_bell_sc5")), s.place(kFireX, kWreathY, kWreathScale));
  Performer bell({{"ribbon", "mc_sc5_bell_ribbon", {}},
                  {"clapper", "bell_clapper", local(0, kBellDrop, 0.95)},
                  {"bell", "bell_body", local(0, kBellDrop, 0.95)}});
  kit::ring(bell, t.first("merrych_bell_sc5"), {.swing = 12, .frames = 28, .lag = 20});
  hotspot(movie, scene, "merrych_bell_sc5", bell.build(), s.place(kBellX, kPinY));
  hotspot(movie, scene, "merrych_fire_sc5", fire(movie), s.place(kFireX, kHearth, kFireScale));
  const std::vector<int>& click = t.at("merrych_lamp_sc5");
  hotspot(movie, scene, "merrych_lamp_sc5", lamp(click[0], click[1]), s.place(130, 566));
  hotspot(movie, scene, "merrych_tree_sc5", tree(t.first("merrych_tree_sc5")),
          s.place(1112, 582, 1.38));
  hotspot(movie, scene, "merrych_cake_sc5", cake(movie, t.first("merrych_cake_sc5")),
          s.place(304, 590));
  hotspot(movie, scene, "merrych_gifts_sc5", gifts(t.first("merrych_gifts_sc5")),
          s.place(1008, 612, 0.95));

  // The reindeer lifts a hoof and stamps it with a toss of its head that shakes its bell.
  Performer deer = Performer::of(movie, "reindeer");
  const int stamp = t.first("merrych_deer_sc5");
  kit::nod(deer, 2, stamp - 6, 7, 1);
  kit::toss(deer, stamp, content::voiceOf("reindeer"));
  deer.move(
      "leg_fr",
      kit::framed(stamp - 8, stamp,
                  [=](double f) {
                    return kit::turn(-38 * kit::held(f, stamp - 8, stamp - 3, stamp - 2, stamp));
                  }),
      stamp - 8, stamp);
  hotspot(movie, scene, "merrych_deer_sc5", deer.build(), s.place(420, 626, 1.0));

  Performer cat = Performer::of(movie, "cat");
  kit::meow(cat, t.at("merrych_cat_sc5"), content::voiceOf("cat"), {.stretch = 0.08});
  hotspot(movie, scene, "merrych_cat_sc5", cat.build(), s.place(770, 630, 1.12));

  // The squirrel flicks its tail, crouches and leaps.
  Performer squirrel = Performer::of(movie, "squirrel");
  const int leap = t.first("merrych_squirrel_sc5");
  kit::nod(squirrel, 2, leap - 4, 10, 2, "tail");
  kit::jump(squirrel, leap, {.height = 60, .crouch = 5, .air = 14});
  hotspot(movie, scene, "merrych_squirrel_sc5", squirrel.build(), s.place(222, 676, 1.2));

  Performer dog = Performer::of(movie, "dog");
  kit::bark(dog, t.at("merrych_dog_sc5"), content::voiceOf("dog"));
  hotspot(movie, scene, "merrych_dog_sc5", dog.build(), s.place(566, 680, 1.15));

  // The rabbit hops, its ears flying out in the air.
  Performer bunny = Performer::of(movie, "rabbit");
  const int hop = t.first("merrych_bunny_sc5");
  kit::jump(bunny, hop, {.height = 56, .crouch = 3, .air = 12});
  kit::nod(bunny, hop + 1, hop + 19, 12, 2, "ear_l");
  kit::nod(bunny, hop + 1, hop + 19, -12, 2, "ear_r");
  hotspot(movie, scene, "merrych_bunny_sc5", bunny.build(), s.place(896, 678, 1.12));

  // The rat sniffs about, then jumps with a squeak, facing the others.
  Performer rat = Performer::of(movie, "rat");
  const int squeak = t.first("merrych_rat_sc5");
  kit::nod(rat, 2, squeak - 8, 7, 4);
  kit::jump(rat, squeak, {.height = 44, .crouch = 4, .air = 10});
  kit::squeak(rat, {squeak}, content::voiceOf("rat"), {.rear = 10});
  hotspot(movie, scene, "merrych_rat_sc5", rat.build(), s.place(1076, 678, 1.1, true));

  arrowHint(scene, s, "scene5arrow", kFireX + 50, 430, 30);
  movie.clip("Merry_Sc5", scene, kit::Origin::joint);
}

}  // namespace hh::movies
