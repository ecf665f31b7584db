// Scene 7 of Jingle Bells: a snowball fight at the foot of the hill, while a friendly flying
// saucer hovers over the village and Santa says hello. A boy throws from behind the snow fort,
// the girl hiding beside him pops up to throw in his place; another boy gazes at the saucer.
//
// The saucer is three clips deep, as the player addresses it: jingleSc7SpaceShip (hovering, a
// loop) holds jingleSc7SpaceShip1 (the saucer) which holds jingleSc7Lights: six patterns of its
// rim lights, one from each stop frame the player holds it at (1, 6, 11, 16, 21, 26) on.
//
// The scene clip has two frames alike: the player shows its frame 2.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/movies/jingle_bells/children.h"
#include "tools/assetgen/movies/jingle_bells/commons.h"
#include "tools/assetgen/movies/jingle_bells/homes.h"
#include "tools/assetgen/movies/jingle_bells/movie.h"
#include "tools/assetgen/movies/jingle_bells/scene7_art.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace jb7;
namespace motion = kit::motion;

constexpr int kLightStep = 5;  // frames from one of the lights' stops to the next
constexpr int kHover = 60;     // the saucer's hover, a loop
constexpr double kThrowX = kFortX - 40, kPeekX = kFortX + 62;
constexpr double kThrowScale = 0.95, kReach = 300;  // how far the snowballs fly

// The lights: pattern 0 on frame 1, pattern k from the frame after the stop before it to its
// own stop (2..6 for the first), and pattern 0 again on the way round to frame 1.
kit::ClipBuilder rimLights() {
  const int frames = kLightStates * kLightStep;
  Performer p = Performer::thing(lights(0), frames);
  for (int k = 1; k < kLightStates; ++k) {
    p.swap("body", lights(k), (k - 1) * kLightStep + 2, k * kLightStep + 1);
  }
  return p.build();
}

void addSaucer(kit::PackBuilder& movie) {
  movie.clip("hotspot_jingleSc7Lights", rimLights(), kit::Origin::joint);
  kit::ClipBuilder saucer(1);
  saucer.part("jb_sc7_beam", "beam");
  saucer.part("jb_sc7_saucer", "saucer");
  saucer.part("hotspot_jingleSc7Lights", "jingleSc7Lights");
  movie.clip("jb_sc7_saucer_lit", saucer, kit::Origin::joint);
  Performer hover({{"jingleSc7SpaceShip1", "jb_sc7_saucer_lit", {}}}, kHover);
  hover.loops().body(motion::breathe(14, 0, 1) + motion::swing(5, 2), 1, kHover + 1);
  movie.clip("jb_sc7_hover", hover.build(), kit::Origin::joint);
}

// A throw from the child's right hand: the arm swings back and over with the snowball in its
// mitten, lets go on `release`, and the ball flies in an arc and bursts on `land`, `kReach`
// to the right (figure space: origin between the feet).
void throwBall(Performer& p, int at, int release, int land) {
  p.move("arm_r",
         kit::framed(
             at, release + 8,
             [=](double f) {
               const kit::Track swing = {
                   {at - 0.5, 0}, {release - 2.0, 60}, {release + 1.0, -150}, {release + 8.0, 0}};
               return kit::turn(kit::trackAt(swing, f));
             }),
         at, release + 8);
  p.overlay("jb_snowball", "ball", "arm_r");
  p.show("ball", at, release);
  // The snowball picture lies (19, 42) from its origin, where it sits in the mitten.
  const Point from{50, -190}, to{kReach / kThrowScale, -8}, inPicture{19, 42};
  p.prop("jb_snowball", "flying", release + 1, land, [=](double u) {
    Placement pl;
    pl.x = from.x + (to.x - from.x) * u - inPicture.x;
    pl.y = from.y + (to.y - from.y) * u - 120 * std::sin(M_PI * u) - inPicture.y;
    return pl;
  });
  p.prop("jb_sc7_splat", "splat", land, land + 18, [=](double u) {
    Placement pl;
    pl.x = to.x;
    pl.y = to.y + 4;
    pl.scaleX = pl.scaleY = 0.7 + 0.5 * u;
    pl.alpha = 1 - kit::ease(u, 0.5, 1);
    return pl;
  });
}

kit::ClipBuilder boyThrow(const JingleScene& j, int at) {
  const Child boy = child(j.movie, j.src, Kid::purpleBoy);
  Performer p = boy.performer();
  throwBall(p, at, at + 5, at + 9);
  kit::showVoice(p, boy.voice, at + 8, at + 18);
  kit::ClipBuilder clip = p.build();
  // The girl hides beside him, peeking over the fort.
  clip.part("jb_sc7_peek", "peek", local((kPeekX - kThrowX) / kThrowScale, -118));
  return clip;
}

kit::ClipBuilder girlThrow(const JingleScene& j, int at) {
  const Child girl = child(j.movie, j.src, Kid::tealGirl);
  Performer p = girl.performer();
  kit::showVoice(p, girl.voice, at, at + 8);
  kit::lines(p, girl.voice, "hee", at);
  throwBall(p, at + 1, at + 5, at + 12);
  kit::jump(p, at + 16, {.height = 16, .crouch = 2, .air = 8, .arms = 60});
  return p.build();
}

kit::ClipBuilder helloSanta(const JingleScene& j, int hello) {
  Performer p = Performer::of(j.movie, "santa");
  const kit::Voice v = content::voiceOf("santa");
  kit::wave(p, 2, {.lift = -135, .angle = 20, .waves = 5, .beat = 8, .bob = 3});
  kit::showVoice(p, v, hello, hello + 24);
  kit::lines(p, v, "hello1", hello);
  kit::lines(p, v, "hello2", hello + 12);
  return p.build();
}

// The boy points up at the saucer, jumps with both arms up and cries "oh, wow!".
kit::ClipBuilder amazedBoy(const JingleScene& j, int at) {
  const Child boy = child(j.movie, j.src, Kid::blueBoy);
  Performer p = boy.performer();
  kit::nod(p, at, at + 6, -10, 1);
  kit::jump(p, at + 6, {.height = 40, .crouch = 4, .air = 12, .arms = 130, .legs = 10});
  kit::showVoice(p, boy.voice, at, at + 24);
  kit::lines(p, boy.voice, "wow", at + 4);
  return p.build();
}

}  // namespace

void addJingleSc7(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  const SceneTriggers& t = j.triggers;
  const SceneSpace s{Registration::topLeft};
  addPictures(movie, j.src.palette);
  addSaucer(movie);

  kit::ClipBuilder scene(2);
  scene.part("jb_sc7_back", "back");
  scene.part("moon", "moon", s.place(130, 100, 0.75));
  const struct {
    const char* name;
    double x, y, scale;
  } homes[] = {{"jingleSc7Home1", 620, 586, 0.6},
               {"jingleSc7Home2", 860, 582, 0.56},
               {"jingleSc7Home3", 1110, 590, 0.64}};
  for (const auto& h : homes)
    hotspot(movie, scene, h.name, lightSwitch(), s.place(h.x, h.y, h.scale));
  hotspot(movie, scene, "jingleSc7Tree1", shakingFir(t.first("jingleSc7Tree1")),
          s.place(990, 600, 0.85));
  scene.part("jb_sc7_hover", "jingleSc7SpaceShip", s.place(760, 250, 0.9));

  hotspot(movie, scene, "jingleSc7Santa", helloSanta(j, t.first("jingleSc7Santa")),
          s.place(780, kGround, 0.82));
  hotspot(movie, scene, "jingleSc7Boy1", amazedBoy(j, t.first("jingleSc7Boy1")),
          s.place(575, kGround + 6, 0.95));

  // The throwers share one place behind the fort; the girl is hidden at first.
  hotspot(movie, scene, "jingleSc7BoyThrow", boyThrow(j, t.first("jingleSc7BoyThrow")),
          s.place(kThrowX, kGround - 10, kThrowScale));
  hotspot(movie, scene, "jingleSc7GirlThrow", girlThrow(j, t.first("jingleSc7GirlThrow")),
          s.place(kThrowX, kGround - 10, kThrowScale), false);
  scene.part("jb_sc7_fort", "fort", s.place(kFortX, kGround + 10, 1.15));
  tapArea(movie, scene, s, "jingleSc7BoyCover", Rect::of(kThrowX - 56, kGround - 214, 112, 214));
  tapArea(movie, scene, s, "jingleSc7GirlCover", Rect::of(kPeekX - 44, kGround - 190, 88, 100));
  arrowHint(scene, s, "jingleSc7Arrow", kThrowX, kGround - 218);
  movie.clip("jingleSc7", scene, kit::Origin::joint);
}

}  // namespace hh::movies
