// Scene 4 of Merry Christmas: an afternoon in the snowy wood. The animals have gathered round
// a big fir with Santa: a reindeer, a cat, the dog, a little rat, a squirrel on a stump and a
// robin in a basket, while a robin sings on a branch and a bluebird sits on another. Drawn
// about its origin (the middle of the main picture).
#include <cmath>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/merry_christmas/movie.h"
#include "tools/assetgen/movies/merry_christmas/scene4_art.h"
#include "tools/assetgen/movies/scene_kit/clouds.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace sc4;

// The robin on the branch sings for the whole scene: a loop in which it tilts its head back
// and chirps twice, twice, its tail flicking and notes rising from its beak.
kit::ClipBuilder singingRobin(const MerryScene& m) {
  constexpr int kFrames = 48;
  const kit::Voice voice = content::voiceOf("robin");
  Performer p(kit::partsOf(m.movie, "robin"), kFrames);
  p.loops();
  const int end = kFrames + 1;  // the loop's seam: frame 1 again
  p.body(kit::framed(1, end,
                     [=](double f) {
                       double t = (f - 1) / kFrames, bob = (1 - std::cos(8 * M_PI * t)) / 2;
                       return Offset{0, -2 * bob, 1, 1 + 0.02 * bob, 0};
                     }),
         1, end);
  kit::nod(p, 1, end, -4, 2, "body");
  kit::nod(p, 18, 25, 14, 1, "tail");
  kit::nod(p, 42, end, 14, 1, "tail");
  kit::sing(p, {6, 28}, voice);
  kit::showVoice(p, voice, 12, 15);
  kit::showVoice(p, voice, 34, 37);
  return p.build();
}

// A robin peeping out of its basket pops right up on its trigger, flaps, chirps and settles
// back in.
kit::ClipBuilder basketRobin(const MerryScene& m, int pop) {
  const int frames = pop + 26;
  Performer robin(kit::partsOf(m.movie, "robin"), frames);
  robin.body(
      kit::framed(
          1, frames,
          [=](double f) {
            double peek = -6 * kit::bump(f, 2, pop - 3);
            double up = kit::ease(f, pop - 3, pop) * (1 - kit::ease(f, pop + 14, frames - 2));
            double hover = 4 * std::sin(2 * M_PI * (f - pop) / 5) * (f > pop ? 1 : 0) * up;
            return Offset{0, -6 + peek - 62 * up + hover, 1, 1, 6 * kit::wobble(f, 2, pop - 2, 2)};
          }),
      1, frames);
  kit::flap(robin, pop, pop + 14, {.angle = 70, .beats = 3});
  kit::sing(robin, {pop}, content::voiceOf("robin"));
  Performer front = Performer::thing("mc_sc4_basket_front", frames);
  kit::nod(front, 2, pop - 1, 4, 2, "body");
  kit::ClipBuilder clip(frames);
  clip.part("mc_sc4_basket_back", "back");
  robin.perform(clip);
  front.perform(clip);
  return clip;
}

// The fir shakes from its trigger, its crown swaying further, and the snow slides off.
kit::ClipBuilder fir(int at) {
  Performer p({{"low", "mc_sc4_fir_low", {}}, {"crown", "mc_sc4_fir_crown", local(0, kCrown)}});
  kit::shakeWithSnow(p, at,
                     {.from = {{-190, -60},
                               {192, -58},
                               {-156, -150},
                               {160, -148},
                               {-124, -236},
                               {126, -234},
                               {-92, -316},
                               {94, -316},
                               {-56, -386},
                               {0, -470}},
                      .ground = 14,
                      .fall = 18},
                     {.angle = 3.5, .times = 3});
  kit::nod(p, at + 1, at + 30, 4, 3, "crown");
  return p.build();
}

}  // namespace

void addMerrySc4(const MerryScene& m) {
  kit::PackBuilder& movie = m.movie;
  const SceneTriggers& t = m.triggers;
  const SceneSpace s = m.space("Merry_Sc4");
  addPictures(movie, s, m.src.palette);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc4_back", "back");
  clouds(movie, scene, t, s,
         {{"merrych_cloud1_sc4", 300, 130, 0.9}, {"merrych_cloud2_sc4", 1000, 140, 1}},
         {.flakes = 6});
  hotspot(movie, scene, "merrych_tree1_sc4", fir(t.first("merrych_tree1_sc4")),
          s.place(kFirX, kFirY));
  hotspot(movie, scene, "merrych_bird1_sc4", singingRobin(m), s.place(kPerchL.x, kPerchL.y, 1.2));

  // The bluebird flaps and hops at once, chirping.
  Performer bluebird = Performer::of(movie, "bluebird");
  const int flapAt = t.first("merrych_bird2_sc4");
  kit::hop(bluebird, {flapAt, flapAt + 14}, {.height = 30, .crouch = 0, .air = 11});
  kit::flap(bluebird, flapAt, flapAt + 17, {.angle = 60, .beats = 4});
  kit::sing(bluebird, {flapAt}, content::voiceOf("bluebird"));
  hotspot(movie, scene, "merrych_bird2_sc4", bluebird.build(),
          s.place(kPerchR.x, kPerchR.y, 1.2, true));

  // The squirrel flicks its tail and leaps straight up from its stump.
  Performer squirrel = Performer::of(movie, "squirrel");
  const int leap = t.first("merrych_squirrel_sc4");
  kit::jump(squirrel, leap, {.height = 58, .crouch = 0, .air = 13});
  kit::nod(squirrel, leap, leap + 24, 22, 3, "tail");
  hotspot(movie, scene, "merrych_squirrel_sc4", squirrel.build(), s.place(108, 602, 1.05));

  Performer deer = Performer::of(movie, "reindeer");
  kit::toss(deer, t.first("merrych_deer_sc4"), content::voiceOf("reindeer"));
  hotspot(movie, scene, "merrych_deer_sc4", deer.build(), s.place(244, 656));

  // Santa puts his hands on his belly and laughs "ho ho ho" from his trigger.
  Performer santa = Performer::of(movie, "santa");
  const int ho = t.first("merrych_santa_sc4");
  kit::laugh(santa, {ho, ho + 7, ho + 14}, content::voiceOf("santa"));
  hotspot(movie, scene, "merrych_santa_sc4", santa.build(), s.place(448, 684));

  // The cat looks about, meows on its trigger and springs up.
  Performer cat = Performer::of(movie, "cat");
  const int meow = t.first("merrych_cat_sc4");
  kit::nod(cat, 2, meow - 4, 9, 2);
  kit::meow(cat, {meow}, content::voiceOf("cat"));
  kit::hop(cat, {meow + 2}, {.height = 30, .crouch = 3, .air = 9});
  hotspot(movie, scene, "merrych_cat_sc4", cat.build(), s.place(580, 694));

  Performer dog = Performer::of(movie, "dog");
  kit::bark(dog, t.at("merrych_dog_sc4"), content::voiceOf("dog"), {.leap = 56});
  hotspot(movie, scene, "merrych_dog_sc4", dog.build(), s.place(800, 692, 1.05, true));

  // The rat sniffs, hops high and squeaks at the top of its hop.
  Performer rat = Performer::of(movie, "rat");
  const int squeak = t.first("merrych_rat_sc4");
  kit::nod(rat, 2, squeak - 5, 8, 3);
  kit::hop(rat, {squeak}, {.height = 46, .crouch = 3, .air = 8, .atTop = true});
  kit::squeak(rat, {squeak}, content::voiceOf("rat"), {.rear = 12});
  hotspot(movie, scene, "merrych_rat_sc4", rat.build(), s.place(962, 688, 1, true));

  hotspot(movie, scene, "merrych_bird4_sc4", basketRobin(m, t.first("merrych_bird4_sc4")),
          s.place(1142, 692));
  arrowHint(scene, s, "scene4arrow", kPerchL.x + 64, kPerchL.y - 64, 90);
  movie.clip("Merry_Sc4", scene, kit::Origin::joint);
}

}  // namespace hh::movies
