// Scene 4 of Jingle Bells: the frozen pond. A boy skates to and fro across the ice, two
// teddies skate their loops, and a sleigh with a dog and a cat drives along the lane behind
// (the player moves them all: the skater and the sleigh turn at each end, mirrored; the
// teddies follow curves through the markers line1..line4 and lineT1..lineT4). On the bank a
// snowman waves, Santa strums his guitar and the tree shines; three homes light up behind.
//
// The scene is centred on the display. The skater, the teddies and the sleigh have their
// origins where the player turns them: under the skater's and the teddies' feet, and in the
// middle of the sleigh, on its runners.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/jingle_bells/children.h"
#include "tools/assetgen/movies/jingle_bells/commons.h"
#include "tools/assetgen/movies/jingle_bells/homes.h"
#include "tools/assetgen/movies/jingle_bells/movie.h"
#include "tools/assetgen/movies/jingle_bells/scene4_art.h"
#include "tools/assetgen/movies/jingle_bells/team.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace jb4;
namespace motion = kit::motion;

// The skater's track: from the marker jingleSc4Line to the pond's left end, and back.
constexpr double kSkateY = 626, kSkateFrom = 1010;
// The teddies' loops on the ice, each through its four markers.
constexpr Point kLoop1[] = {{280, 596}, {370, 560}, {470, 592}, {370, 632}};
constexpr Point kLoop2[] = {{800, 662}, {900, 626}, {1000, 660}, {900, 700}};

std::vector<Held> skates(const std::string& stem) {
  return {{stem + "_l", "skate_l", "leg_l", "leg_l"}, {stem + "_r", "skate_r", "leg_r", "leg_r"}};
}

// The skater loses his balance ("whoops!"), his arms whirling, and sits down hard on the ice
// as the bump sounds; he gets up again and glides on.
kit::ClipBuilder skater(const JingleScene& j, int whoops) {
  const Child boy = holding(j.movie, j.src, child(j.movie, j.src, Kid::goldBoy), "jb_sc4_skater",
                            skates("jb_skate"), {.armL = 48, .armR = -48});
  Performer p = boy.performer();
  const int bump = whoops + 10;
  for (const char* arm : {"arm_l", "arm_r"}) {
    const double side = std::string(arm) == "arm_l" ? 1 : -1;
    p.move(arm,
           kit::framed(whoops, bump,
                       [=](double f) {
                         return kit::turn(side * 40 * std::sin((f - whoops) * 1.2) *
                                          kit::bump(f, whoops - 1, bump));
                       }),
           whoops, bump);
  }
  kit::tumble(p, bump, {.angle = 76, .pivot = {38, 0}, .fall = 5, .lie = 10, .rise = 12});
  kit::showVoice(p, boy.voice, whoops, bump + 8);
  return boy.build(p);
}

// A teddy on skates jumps up with a boing, arms flung out.
kit::ClipBuilder teddyJump(const JingleScene& j, int at) {
  const Child teddy = holding(j.movie, j.src, figure(j.movie, "teddy", "teddy"), "jb_sc4_teddy",
                              skates("jb_teddy_skate"));
  Performer p = teddy.performer();
  kit::jump(p, at, {.height = 64, .crouch = 0, .air = 14, .arms = 100, .legs = 12});
  kit::showVoice(p, teddy.voice, at, at + 16);
  return teddy.build(p);
}

// The snowman waves with his stick arm and calls "oh, hi there!".
kit::ClipBuilder snowman(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "snowman");
  const kit::Voice v = content::voiceOf("snowman");
  kit::wave(p, at,
            {.arm = "arm_r", .lift = -50, .angle = 20, .waves = 3, .beat = 8, .bob = 2, .nod = 8});
  kit::showVoice(p, v, at + 2, at + 20);
  kit::lines(p, v, "hi", at + 3);
  return p.build();
}

// Santa strums his guitar, one stroke a chord, notes rising from it.
kit::ClipBuilder guitarSanta(const JingleScene& j, int at) {
  const Child santa =
      holding(j.movie, j.src, figure(j.movie, "santa", "santa"), "jb_sc4_santa_guitar",
              {{"jb_santa_guitar", "guitar", "body", "body"}}, {.armL = -36, .armR = 28});
  Performer p = santa.performer();
  const std::vector<int> strums = {at, at + 5, at + 10, at + 15, at + 20};
  for (int s : strums) {
    p.move("arm_r",
           kit::framed(s, s + 4,
                       [=](double f) { return kit::turn(-16 * kit::bump(f, s - 0.5, s + 4.5)); }),
           s, s + 4);
  }
  kit::sing(p, {at + 1, at + 8, at + 15}, {"body", "", {20, -30}, -40, 1.2});
  kit::nod(p, at, at + 30, 7, 3);
  p.body(motion::swing(3, 2), at, at + 30);
  return santa.build(p);
}

// The dog in the sleigh barks, then turns to the cat as it meows.
kit::ClipBuilder sleighDog(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "dog");
  kit::bark(p, {at}, content::voiceOf("dog"), {.toss = 22, .bounce = 8});
  kit::nod(p, at + 8, at + 22, 10, 2);
  kit::nod(p, 2, at + 22, 24, 4, "tail");
  return p.build();
}

// The cat meows back, stretching up (its meow comes 11 frames after the bark).
kit::ClipBuilder sleighCat(const JingleScene& j, int at) {
  Performer p = Performer::of(j.movie, "cat");
  kit::nod(p, at, at + 8, 8, 1);
  kit::meow(p, {at + 11}, content::voiceOf("cat"));
  return p.build();
}

}  // namespace

void addJingleSc4(const JingleScene& j) {
  kit::PackBuilder& movie = j.movie;
  const SceneTriggers& t = j.triggers;
  const SceneSpace s{Registration::centred};
  addPictures(movie, j.src.palette);

  kit::ClipBuilder scene(1);
  scene.part("jb_sc4_back", "back");
  scene.part("moon", "moon", s.place(1130, 96, 0.7));
  const double homes[] = {240, 640, 1040};
  for (int i = 0; i < 3; ++i) {
    hotspot(movie, scene, "jingleSc4Home" + std::to_string(i + 1), lightSwitch(),
            s.place(homes[i], kHomes, 0.56));
  }

  // The sleigh on the lane, its origin in its middle, on its runners.
  const Child driver = child(movie, j.src, Kid::redGirl);
  movie.clip("hotspot_jingleSc4Dog", sleighDog(j, t.first("jingleSc4Dog")), kit::Origin::joint);
  movie.clip("hotspot_jingleSc4Cat", sleighCat(j, t.first("jingleSc4Cat")), kit::Origin::joint);
  kit::ClipBuilder horse(1);
  horse.part(gallopingHorse(movie), "gallop");
  movie.clip("hotspot_jingleSc4HorseRun", horse, kit::Origin::joint);
  const std::vector<Piece> pieces =
      team({{driver.idle, "driver", local(-70, kTeamFloor, 0.46)},
            {"hotspot_jingleSc4Dog", "jingleSc4Dog", local(6, kTeamFloor + 4, 0.5)},
            {"hotspot_jingleSc4Cat", "jingleSc4Cat", local(70, kTeamFloor + 2, 0.5)}},
           "sleigh_bells", "hotspot_jingleSc4HorseRun", "jingleSc4HorseRun");
  GroupPlace g{.scale = 0.82};
  const Rect box = groupBounds(movie, pieces, g);
  g.at = {-(box.x + box.w / 2), 0};
  kit::ClipBuilder sleigh(1);
  placeAll(sleigh, pieces, g);
  movie.clip("jb_sc4_sleigh", sleigh, kit::Origin::joint);
  scene.part("jb_sc4_sleigh", "jingleSc4Sleigh", s.place(640, kLane));

  // The bank: the snowman, Santa and the tree.
  hotspot(movie, scene, "jingleSc4SnowMan", snowman(j, t.first("jingleSc4SnowMan")),
          s.place(200, kBank, 0.7));
  hotspot(movie, scene, "jingleSc4Santa", guitarSanta(j, t.first("jingleSc4Santa")),
          s.place(820, kBank + 4, 0.62));
  Performer tree = Performer::of(movie, "tree");
  const int shine = t.first("jingleSc4Tree");
  kit::spin(tree, "star", shine, shine + 20);
  kit::sparkle(tree, shine + 2, {{-58, -110}, {46, -176}, {-26, -236}, {70, -70}, {-80, -52}});
  hotspot(movie, scene, "jingleSc4Tree", tree.build(), s.place(1110, kBank, 0.78));

  // On the ice: the teddies at the start of their loops, the skater at his marker, facing
  // left, the way he sets off.
  hotspot(movie, scene, "jingleSc4Teddy1", teddyJump(j, t.first("jingleSc4Teddy1")),
          s.place(kLoop1[0].x, kLoop1[0].y, 0.56));
  hotspot(movie, scene, "jingleSc4Teddy2", teddyJump(j, t.first("jingleSc4Teddy1")),
          s.place(kLoop2[0].x, kLoop2[0].y, 0.56));
  hotspot(movie, scene, "jingleSc4Boy", skater(j, t.first("jingleSc4Boy")),
          s.place(kSkateFrom, kSkateY, 0.8, true));

  marker(scene, s, "jingleSc4Line", kSkateFrom, kSkateY);
  for (int i = 0; i < 4; ++i) {
    marker(scene, s, "line" + std::to_string(i + 1), kLoop1[i].x, kLoop1[i].y);
    marker(scene, s, "lineT" + std::to_string(i + 1), kLoop2[i].x, kLoop2[i].y);
  }
  arrowHint(scene, s, "jingleSc4Arrow", 200, kBank - 190);
  movie.clip("jingleSc4", scene, kit::Origin::joint);
}

}  // namespace hh::movies
