// Scene 5 of Jingle Bells: the band on the snowy hill, under the lanterns. A dog drums, a pig
// blows its trumpet, a boy plays the banjo and another the guitar, a girl and a boy dance and
// Santa hands out a present; four firs stand round them. Each plays from the moment it is
// tapped (its sound starts on frame 2).
//
// The scene clip has two frames alike: the player shows its frame 2.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/movies/jingle_bells/children.h"
#include "tools/assetgen/movies/jingle_bells/commons.h"
#include "tools/assetgen/movies/jingle_bells/movie.h"
#include "tools/assetgen/movies/jingle_bells/scene5_art.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace jb5;
namespace motion = kit::motion;

// A quick stroke of `part` by `angle` and back over frames at..at + 4, on each beat.
void strokes(Performer& p, const std::string& part, const std::vector<int>& beats, double angle) {
  for (int b : beats) {
    p.move(part,
           kit::framed(b, b + 4,
                       [=](double f) { return kit::turn(angle * kit::bump(f, b - 0.5, b + 4.5)); }),
           b, b + 4);
  }
}

std::vector<int> every(int from, int step, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(from + i * step);
  return out;
}

// The dog beats its drum with a forepaw, nodding to it, and the splash at the end makes it jump.
kit::ClipBuilder drummingDog(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "dog");
  const std::vector<int> beats = every(at, 3, 5);
  strokes(p, "leg_fr", beats, -55);
  kit::nod(p, at, at + 16, 10, 4);
  kit::jump(p, at + 18, {.height = 30, .crouch = 2, .air = 9});
  kit::bark(p, {at + 19}, content::voiceOf("dog"), {.toss = 12, .bounce = 0});
  return p.build();
}

// The pig lifts its trumpet and blows its fanfare: a bounce and a note on each call.
kit::ClipBuilder trumpetPig(const JingleScene& j, int at) {
  const Child pig = holding(j.movie, j.src, figure(j.movie, "pig", ""), "jb_sc5_pig_trumpet",
                            {{"jb_trumpet", "trumpet", "head", "head"}});
  Performer p = pig.performer();
  const std::vector<int> calls = {at, at + 5, at + 10, at + 15};
  p.move("head",
         kit::framed(at, at + 34,
                     [=](double f) {
                       return kit::turn(-14 * kit::held(f, at - 0.5, at + 3, at + 28, at + 34));
                     }),
         at, at + 34);
  p.body(motion::bounce(6, 4), at, at + 20);
  kit::sing(p, calls, {"head", "", {66, -58}, -50, 1.2});
  return pig.build(p);
}

// A child strums on every note, bobbing along, notes rising from the instrument.
kit::ClipBuilder player(const JingleScene& j, Kid kid, const std::string& name,
                        const std::string& instrument, int at, int step, int notes) {
  const Child c = holding(j.movie, j.src, child(j.movie, j.src, kid), name,
                          {{instrument, "instrument", "body", "body"}}, {.armL = -30, .armR = 20});
  Performer p = c.performer();
  strokes(p, "arm_r", every(at, step, notes), -18);
  kit::sing(p, every(at + 1, step * 2, (notes + 1) / 2), {"body", "", {20, -20}, -40});
  kit::nod(p, at, at + step * notes + 10, 8, 3);
  p.body(motion::bounce(4, 3), at, at + step * notes + 8);
  kit::showVoice(p, c.voice, at + step * notes, at + step * notes + 10);
  return c.build(p);
}

// The girl dances with her arms up, laughing "ha ha ha ha!".
kit::ClipBuilder dancingGirl(const JingleScene& j, int at) {
  const Child c = child(j.movie, j.src, Kid::tealGirl);
  Performer p = c.performer();
  kit::dance(p, at, at + 36, {.beats = 6, .bounce = 10, .sway = 8, .arms = 120});
  kit::showVoice(p, c.voice, at, at + 30);
  for (int i = 0; i < 4; ++i) kit::lines(p, c.voice, "ha" + std::to_string(i + 1), at + 1 + 6 * i);
  return p.build();
}

// The boy tap-dances: quick steps, a spin of his arms and a stamp at the end.
kit::ClipBuilder dancingBoy(const JingleScene& j, int at) {
  const Child c = child(j.movie, j.src, Kid::purpleBoy);
  Performer p = c.performer();
  kit::march(p, at, at + 24, {.steps = 4, .lift = 14, .bob = 5, .swing = 30, .lean = 3});
  kit::jump(p, at + 26, {.height = 26, .crouch = 2, .air = 8, .arms = 90, .legs = 12});
  kit::showVoice(p, c.voice, at + 24, at + 36);
  return p.build();
}

// Santa holds out a present with "Merry Christmas!", nodding.
kit::ClipBuilder giftSanta(const JingleScene& j, int at) {
  const Child santa = holding(j.movie, j.src, figure(j.movie, "santa", "santa"),
                              "jb_sc5_santa_gift", {{"jb_gift_held", "gift", "arm_r", "arm_r"}});
  Performer p = santa.performer();
  p.move("arm_r", content::lean(-62, 0.6, 1), at, at + 34);
  kit::nod(p, at + 4, at + 26, 7, 2);
  kit::showVoice(p, santa.voice, at + 2, at + 20);
  kit::lines(p, santa.voice, "merry", at + 2);
  return santa.build(p);
}

}  // namespace

void addJingleSc5(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  const SceneTriggers& t = j.triggers;
  const SceneSpace s{Registration::topLeft};
  addPictures(movie, j.src.palette);

  kit::ClipBuilder scene(2);
  scene.part("jb_sc5_back", "back");
  scene.part("moon", "moon", s.place(150, 110, 0.8));
  hotspot(movie, scene, "jingleSc5Tree3", shakingFir(t.first("jingleSc5Tree3")),
          s.place(300, hillY(300) + 20, 0.62));
  hotspot(movie, scene, "jingleSc5Tree4", shakingFir(t.first("jingleSc5Tree4")),
          s.place(1000, hillY(1000) + 22, 0.62));
  hotspot(movie, scene, "jingleSc5Tree1", shakingFir(t.first("jingleSc5Tree1")),
          s.place(80, kStage - 16, 1.0));
  hotspot(movie, scene, "jingleSc5Tree2", shakingFir(t.first("jingleSc5Tree2")),
          s.place(1200, kStage - 16, 1.0));

  hotspot(movie, scene, "jingleSc5DrumDog", drummingDog(j, t.first("jingleSc5DrumDog")),
          s.place(172, kStage + 8, 1.15));
  scene.part("jb_drum", "drum", s.place(268, kStage + 10, 1.1));
  hotspot(movie, scene, "jingleSc5Piggy", trumpetPig(j, t.first("jingleSc5Piggy")),
          s.place(360, kStage + 4, 1.3));
  hotspot(
      movie, scene, "jingleSc5BanjoBoy",
      player(j, Kid::greenBoy, "jb_sc5_banjo_boy", "jb_banjo", t.first("jingleSc5BanjoBoy"), 3, 7),
      s.place(478, kStage, 0.98));
  hotspot(movie, scene, "jingleSc5DanceGirl", dancingGirl(j, t.first("jingleSc5DanceGirl")),
          s.place(600, kStage + 2, 0.98));
  hotspot(movie, scene, "jingleSc5Santa", giftSanta(j, t.first("jingleSc5Santa")),
          s.place(735, kStage - 2, 0.8));
  hotspot(movie, scene, "jingleSc5DanceBoy", dancingBoy(j, t.first("jingleSc5DanceBoy")),
          s.place(868, kStage + 2, 0.98));
  hotspot(movie, scene, "jingleSc5GuitarBoy",
          player(j, Kid::goldBoy, "jb_sc5_guitar_boy", "jb_guitar", t.first("jingleSc5GuitarBoy"),
                 4, 7),
          s.place(1000, kStage, 0.98));
  arrowHint(scene, s, "jingleSc5Arrow", 735, kStage - 236);
  movie.clip("jingleSc5", scene, kit::Origin::joint);
}

}  // namespace hh::movies
