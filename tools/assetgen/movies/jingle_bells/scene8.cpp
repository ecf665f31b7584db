// Scene 8 of Jingle Bells: the animals' Christmas party in the snow, the song's last. A hippo
// brings a present, a squirrel nibbles, a tiger rings a bell, an elephant sprays water, a
// street lamp dances and a fox climbs a ladder up to the roof of the home; and Santa flies in
// with his horse and sleigh, waits over the party and flies off again.
//
// The fox's clip is its climb: from the ladder's foot on frame 1 to the roof on its last
// frame, where the player holds it; the player runs it back down frame by frame. Santa's
// sleigh flies in on its frames 2 to 27, where the player holds it, and off from 28; its frame
// 1, hidden, is where it starts again.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/jingle_bells/children.h"
#include "tools/assetgen/movies/jingle_bells/commons.h"
#include "tools/assetgen/movies/jingle_bells/homes.h"
#include "tools/assetgen/movies/jingle_bells/movie.h"
#include "tools/assetgen/movies/jingle_bells/scene8_art.h"
#include "tools/assetgen/movies/jingle_bells/team.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace jb8;
namespace motion = kit::motion;

constexpr double kLadderX = 336, kFoxScale = 0.85;
constexpr int kClimb = 40;  // the fox's frames, its last at the top
constexpr int kFly = 96;    // Santa's sleigh's frames
constexpr double kAway = 1100;

// The fox climbs: it turns its nose up the ladder, climbs rung by rung and steps out onto the
// roof at the top. Mirrored in the scene: it faces the ladder, on its left.
kit::ClipBuilder climbingFox(const JingleScene& j, int yip) {
  Performer p(kit::partsOf(j.movie, "fox"), kClimb);
  const Point top{-kLadderTop.x / kFoxScale, kLadderTop.y / kFoxScale};  // in its own space
  const int onLadder = 6, atTop = kClimb - 6;
  p.body(kit::framed(2, kClimb,
                     [=](double f) {
                       const double u = kit::ease(f, onLadder, atTop);
                       const double tilt = -62 * kit::held(f, 1.5, onLadder, atTop, kClimb - 1);
                       const double step = 4 * std::abs(std::sin((f - onLadder) * 0.7)) *
                                           kit::held(f, onLadder, onLadder + 2, atTop - 2, atTop);
                       return Offset{top.x * u, top.y * u - step, 1, 1, tilt};
                     }),
         2, kClimb, {0, -40});
  for (const char* leg : {"leg_fl", "leg_fr", "leg_bl", "leg_br"}) {
    const double phase = (leg[4] == 'f') == (leg[5] == 'l') ? 0 : M_PI;
    p.move(leg,
           kit::framed(
               onLadder, atTop,
               [=](double f) { return kit::turn(26 * std::sin((f - onLadder) * 0.7 + phase)); }),
           onLadder, atTop);
  }
  kit::bark(p, {yip, yip + 6}, content::voiceOf("fox"), {.toss = 14, .bounce = 0});
  p.move("tail", motion::swing(18, 4), 2, kClimb);
  return p.build();
}

// The hippo holds up its present and grunts three times, nodding.
kit::ClipBuilder giftHippo(const JingleScene& j, int at) {
  const Child hippo = holding(j.movie, j.src, figure(j.movie, "hippo", ""), "jb_sc8_hippo_gift",
                              {{"jb_hippo_gift", "gift", "arm_r", "arm_r"}});
  Performer p = hippo.performer();
  p.move("arm_r", content::lean(-70, 0.6, 1), at, at + 30);
  for (int g : {at, at + 7, at + 14}) {
    p.move("head",
           kit::framed(g, g + 6,
                       [=](double f) { return kit::turn(8 * kit::bump(f, g - 0.5, g + 6)); }),
           g, g + 6);
  }
  p.body(motion::squash(0.05, 3), at, at + 20);
  return hippo.build(p);
}

// The squirrel nibbles its nut three times, then chatters with its tail flicking.
kit::ClipBuilder nibblingSquirrel(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "squirrel");
  for (int b : {at, at + 5, at + 10}) {
    p.move("head",
           kit::framed(b, b + 4,
                       [=](double f) { return kit::turn(14 * kit::bump(f, b - 0.5, b + 4.5)); }),
           b, b + 4);
  }
  kit::nod(p, at + 17, at + 26, -8, 3);
  kit::nod(p, at + 16, at + 30, 20, 3, "tail");
  kit::hop(p, {at + 24}, {.height = 16, .crouch = 2, .air = 6});
  return p.build();
}

// The tiger rears and swats its bell on the post; the bell rings fast.
kit::ClipBuilder bellTiger(const JingleScene& j, int at) {
  const int frames = at + 34;
  Performer tiger = Performer::of(j.movie, "tiger", frames);
  tiger.body(kit::framed(at, at + 28,
                         [=](double f) {
                           return kit::turn(-14 * kit::held(f, at - 0.5, at + 3, at + 22, at + 28));
                         }),
             at, at + 28, {-40, 0});
  tiger.move("leg_fr",
             kit::framed(at, at + 26,
                         [=](double f) {
                           return kit::turn(-50 * kit::held(f, at - 0.5, at + 2, at + 20, at + 26) +
                                            16 * kit::wobble(f, at + 2, at + 20, 5));
                         }),
             at, at + 26);
  tiger.move("tail", motion::swing(20, 4), at, at + 30);
  Performer bell = Performer::of(j.movie, "bell", frames);
  bell.base(local(110 + kBellHook.x, kBellHook.y, 0.7));
  kit::ring(bell, at, {.swing = 30, .cycles = 6, .frames = 28, .lag = 16});
  kit::ClipBuilder clip(frames);
  clip.part("jb_sc8_post", "post", local(110, 0));
  bell.perform(clip);
  tiger.perform(clip);
  return clip;
}

// The elephant trumpets, raises its trunk and sprays a fountain over itself.
kit::ClipBuilder sprayingElephant(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "elephant");
  const int up = at + 6, splash = at + 17, down = at + 34;
  kit::bark(p, {at + 1}, kit::Voice{"head", "", {80, -40}, -40, 1.2}, {.toss = 10, .bounce = 6});
  p.swap("trunk", "elephant_trunk_up", up, down);
  p.prop("elephant_water", "spray", splash, down, [](double u) {
    Placement pl;
    pl.x = 118;
    pl.y = -236;
    pl.scaleX = 0.6 + 0.5 * std::sin(M_PI * std::min(1.0, u * 1.4));
    pl.scaleY = pl.scaleX;
    pl.alpha = 1 - kit::ease(u, 0.7, 1);
    return pl;
  });
  p.move("ear", motion::swing(14, 4), at, down);
  return p.build();
}

// The street lamp hops twice, swaying, as it bloops.
kit::ClipBuilder dancingLamp(const std::vector<int>& bloops) {
  Performer p = Performer::thing("lamp_lit");
  kit::hop(p, bloops, {.height = 36, .crouch = 3, .air = 8});
  p.body(motion::swing(7, 3), 2, bloops.back() + 8);
  return p.build();
}

// Santa's sleigh in the sky, flying left: hidden on frame 1, in from the right to where it
// waits (27), then, Santa laughing, off to the left and up.
void addFlyingLooks(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  Performer laugh = Performer::of(movie, "santa");
  kit::laugh(laugh, {2, 8, 14, 20}, content::voiceOf("santa"));
  kit::wave(laugh, 30, {.lift = -130, .angle = 20, .waves = 4, .beat = 8, .bob = 2});
  movie.clip("jb_sc8_santa_laugh", laugh.build(), kit::Origin::feet);
  const std::string gallop = gallopingHorse(movie);
  for (const auto& [name, santa] : {std::pair{"jb_sc8_team_fly", "santa"},
                                    std::pair{"jb_sc8_team_off", "jb_sc8_santa_laugh"}}) {
    kit::ClipBuilder clip(1);
    placeAll(clip,
             team({{santa, "santa", local(-30, kTeamFloor, 0.5)}}, "sleigh_bells", gallop, "horse"),
             {.scale = 0.8, .mirrored = true});
    movie.clip(name, clip, kit::Origin::joint);
  }
}

// It waits on the frame its scene-file rule stops it on.
kit::ClipBuilder flyingSleigh(int hover) {
  Performer p = Performer::thing("jb_sc8_team_fly", kFly);
  p.fade("body", 1, 1, [](double) { return 0.0; });
  p.body(kit::framed(1, hover,
                     [hover](double f) {
                       const double u = kit::progress(int(f), 1, hover), k = (1 - u) * (1 - u);
                       return Offset{kAway * k, -120 * k, 1, 1, -6 * k};
                     }),
         1, hover);
  p.swap("body", "jb_sc8_team_off", hover + 1, kFly);
  const int go = hover + 14;
  p.body(kit::framed(go, kFly,
                     [go](double f) {
                       const double u = kit::progress(int(f), go, kFly), k = u * u;
                       return Offset{-kAway * k, -160 * k, 1, 1, 8 * k};
                     }),
         go, kFly);
  return p.build();
}

}  // namespace

void addJingleSc8(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  const SceneTriggers& t = j.triggers;
  const SceneSpace s{Registration::topLeft};
  addPictures(movie, j.src.palette);
  addFlyingLooks(j);

  kit::ClipBuilder scene(1);
  scene.part("jb_sc8_back", "back");
  scene.part("moon", "moon", s.place(1160, 96, 0.72));
  hotspot(movie, scene, "jingleSc8Home", lightingUp(3, 40), s.place(182, 630, 0.96));
  scene.part("jb_sc8_ladder", "ladder", s.place(kLadderX, kGround - 4));
  hotspot(movie, scene, "jingleSc8Tree2", shakingFir(t.first("jingleSc8Tree2")),
          s.place(432, 616, 0.74));
  // The fox yips on the first frame its rules name (the way up); the way down is its climb
  // run backwards.
  const int yip = j.scenes.framesUsed("jingleSc8", "jingleSc8Fox").front();
  hotspot(movie, scene, "jingleSc8Fox", climbingFox(j, yip),
          s.place(kLadderX, kGround, kFoxScale, true));

  Performer tree = Performer::of(movie, "tree");
  const int shine = t.first("jingleSc8Tree1");
  kit::spin(tree, "star", shine, shine + 20);
  kit::sparkle(tree, shine + 2, {{-58, -110}, {46, -176}, {-26, -236}, {70, -70}, {-80, -52}});
  hotspot(movie, scene, "jingleSc8Tree1", tree.build(), s.place(530, kGround + 6, 1.15));

  hotspot(movie, scene, "jingleSc8lamp", dancingLamp(t.at("jingleSc8lamp")),
          s.place(1204, kGround + 6, 0.78));
  hotspot(movie, scene, "jingleSc8Hippo", giftHippo(j, t.first("jingleSc8Hippo")),
          s.place(666, kGround + 6, 0.9));
  hotspot(movie, scene, "jingleScSquirrel", nibblingSquirrel(j, t.first("jingleScSquirrel")),
          s.place(790, kGround + 14, 1.05));
  hotspot(movie, scene, "jingleSc8Tiger", bellTiger(j, t.first("jingleSc8Tiger")),
          s.place(874, kGround + 8, 0.76));
  hotspot(movie, scene, "jingleSc8Elephant", sprayingElephant(j, t.first("jingleSc8Elephant")),
          s.place(1112, kGround + 6, 0.74, true));
  hotspot(movie, scene, "jingleSc8SantaHorse",
          flyingSleigh(j.ruleFrame("jingleSc8", "jingleSc8SantaHorse")), s.place(660, 310));
  arrowHint(scene, s, "jingleSc8Arrow", kLadderX + 6, kGround - 124);
  movie.clip("jingleSc8", scene, kit::Origin::joint);
}

}  // namespace hh::movies
