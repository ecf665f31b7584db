// Scene 1 of Merry Christmas: the living room on Christmas morning. The tree with its presents,
// the window with its curtains, Santa with a hand bell, two children, a dog, a toy doll on the
// shelf and a bell under the garland, each a hotspot acting on the frames its sound starts on.
#include <cmath>

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/voices.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_calls.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/merry_christmas/movie.h"
#include "tools/assetgen/movies/merry_christmas/scene1_art.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;

// Santa lifts his hand bell from the first frame and rings it, the jingle bursting from it on
// his trigger frame.
kit::ClipBuilder santa(const MerryScene& m, int jingle) {
  std::vector<kit::Part> parts = kit::partsOf(m.movie, "santa");
  // At rest he breathes with the bell in his hand.
  std::vector<kit::Part> resting = parts;
  resting.push_back(kit::propLike(parts, "arm_r", "handbell", "mc_sc1_santa_handbell"));
  kit::ClipBuilder idle = kit::rigFrom(resting, 48);
  content::breatheIdle(idle, m.src.motions.at("santa").at("idle"), "body",
                       {"arm_l", "arm_r", "head", "handbell"});
  m.movie.clip("mc_sc1_santa_idle", idle, kit::Origin::feet);

  Performer p(parts);
  p.idle("mc_sc1_santa_idle").overlay("mc_sc1_santa_handbell", "handbell", "arm_r");
  kit::wave(p, 2, {.lift = -118, .angle = 20, .waves = 4, .beat = 5, .bob = 4});
  kit::lines(p, {"handbell", "", {54, 136}, -60, 1.2}, "jingle", jingle);
  p.show("handbell", 2, p.frames() - 1);
  return p.build();
}

// The toy doll claps, its hands meeting on its triggers, rocking its head.
kit::ClipBuilder doll(const MerryScene& m, const std::vector<int>& claps) {
  Performer p(kit::partsOf(sc1::addDoll(m.movie, m.src.palette)));
  const double angle = kit::turnToMeet(sc1::kDollShoulderL, sc1::kDollHandL, -sc1::kDollHandR + 1);
  kit::clap(p, claps, {.angle = -angle, .reach = 4, .bob = 3});
  kit::nod(p, 2, p.frames() - 1, 8, 2);
  return p.build();
}

// The top present tumbles off the pile, lands on the floor on its trigger and hops back up;
// the pile jolts as it lands and again as it comes back.
kit::ClipBuilder gifts(int land) {
  constexpr double kScale = 0.66, kTopX = -2, kTopY = -70, kLandX = 136;
  constexpr double kMid = 30 * kScale;  // from the present's base up to its middle
  Placement left = local(-48, 0, 0.84), right = local(46, 0, 0.8),
            top = local(kTopX, kTopY, kScale);
  Performer p({{"gift_red", "gift", left},
               {"gift_teal", "mc_sc1_gift_teal", right},
               {"gift_plum", "mc_sc1_gift_plum", top}});
  const int off = 2, back = land + 5, home = back + 10, end = home + 4;
  for (const char* pile : {"gift_red", "gift_teal"}) {
    p.move(pile,
           kit::framed(2, end,
                       [=](double f) {
                         double k = 1 - 0.1 * kit::bump(f, land - 0.5, land + 3) -
                                    0.07 * kit::bump(f, home - 0.5, home + 3);
                         return Offset{0, 0, 1 / std::sqrt(k), k, 0};
                       }),
           2, end);
  }
  // The present's middle flies along an arc while it turns about that middle.
  auto flight = [=](double u, double fromX, double fromY, double toX, double toY, double arc,
                    double turn) {
    double cx = fromX + (toX - fromX) * u,
           cy = fromY - kMid + (toY - fromY) * u - 4 * arc * u * (1 - u);
    double a = turn * M_PI / 180;
    return Offset{cx - kMid * std::sin(a) - kTopX, cy + kMid * std::cos(a) - kTopY, 1, 1, turn};
  };
  p.move("gift_plum",
         kit::framed(off, end,
                     [=](double f) {
                       if (f <= land) {
                         double u = kit::progress(int(f), off, land);
                         return flight(u, kTopX, kTopY, kLandX, 0, 90,
                                       360 * (1 - (1 - u) * (1 - u)));
                       }
                       Offset down{kLandX - kTopX, -kTopY, 1, 1, 0};
                       if (f < back) {
                         double k = std::sin(M_PI * (f - land) / (back - land));
                         down.sx = 1 + 0.18 * k, down.sy = 1 - 0.22 * k;
                         return down;
                       }
                       if (f <= home) {
                         double u = kit::progress(int(f), back, home);
                         return flight(u, kLandX, 0, kTopX, kTopY, 80, -24 * std::sin(M_PI * u));
                       }
                       double k = std::sin(M_PI * (f - home) / (end - home));
                       return Offset{0, 0, 1 + 0.12 * k, 1 - 0.15 * k, 0};
                     }),
         off, end);
  return p.build();
}

// The curtains draw open from the first trigger and close again from the second.
kit::ClipBuilder curtains(int open, int close) {
  constexpr double kOpen = 0.3;
  Performer p({{"curtain_l", "mc_sc1_curtain_l", local(sc1::kCurtainL, sc1::kRodY)},
               {"curtain_r", "mc_sc1_curtain_r", local(sc1::kCurtainR, sc1::kRodY)}});
  const kit::Track width = {{open - 1.0, 1},      {open + 0.0, 0.86},   {open + 8.0, kOpen - 0.04},
                            {open + 11.0, kOpen}, {close - 1.0, kOpen}, {close + 0.0, 0.4},
                            {close + 7.0, 1.02},  {close + 9.0, 1}};
  const kit::Track sway = {{open - 1.0, 0},  {open + 3.0, 3},  {open + 9.0, -1.5},
                           {open + 13.0, 0}, {close - 1.0, 0}, {close + 3.0, -2},
                           {close + 8.0, 1}, {close + 10.0, 0}};
  const int to = close + 10;
  for (int side : {1, -1}) {
    p.move(
        side > 0 ? "curtain_l" : "curtain_r",
        kit::framed(2, to,
                    [=](double f) {
                      return Offset{0, 0, kit::trackAt(width, f), 1, side * kit::trackAt(sway, f)};
                    }),
        2, to);
  }
  return p.build();
}

}  // namespace

void addMerrySc1(const MerryScene& m) {
  kit::PackBuilder& movie = m.movie;
  const SceneTriggers& t = m.triggers;
  const SceneSpace s = m.space("Merry_Sc1");
  sc1::addPictures(movie, s, m.src);
  kit::ClipBuilder scene(1);
  scene.part("mc_sc1_back", "room");

  const std::vector<int>& curtain = t.at("merrych_curtain_sc1");
  hotspot(movie, scene, "merrych_curtain_sc1", curtains(curtain[0], curtain[1]), s.place(0, 0));
  scene.part("mc_sc1_rod", "rod", s.place(0, 0));

  Performer bell = Performer::of(movie, "bell");
  kit::ring(bell, t.first("merrych_bell_sc1"), {.swing = 18, .cycles = 3, .frames = 22});
  hotspot(movie, scene, "merrych_bell_sc1", bell.build(),
          s.place(sc1::kBellX, sc1::kBellHookY, 1.1));

  // The tree gathers itself, shakes hardest from its trigger and sparkles all over.
  Performer tree = Performer::of(movie, "tree");
  const int shakeAt = t.first("merrych_tree_sc1");
  kit::shake(tree, shakeAt, {.angle = 6, .times = 3, .gather = 8});
  kit::sparkle(tree, shakeAt - 2,
               {{-58, -110}, {46, -176}, {-26, -236}, {70, -70}, {-80, -52}, {20, -90}});
  hotspot(movie, scene, "merrych_tree_sc1", tree.build(), s.place(172, 604, 1.3));

  hotspot(movie, scene, "merrych_gifts_sc1", gifts(t.first("merrych_gifts_sc1")),
          s.place(352, 660));
  hotspot(movie, scene, "merrych_doll_sc1", doll(m, t.at("merrych_doll_sc1")),
          s.place(sc1::kShelfX, sc1::kShelfY + 2));
  hotspot(movie, scene, "merrych_santa_sc1", santa(m, t.first("merrych_santa_sc1")),
          s.place(1060, 648, 1.0));

  Performer boy = Performer::of(movie, "boy");
  kit::clap(boy, t.at("merrych_boy_sc1"),
            {.angle = m.src.motions.at("child").at("clap").num("angle"), .bob = 4});
  hotspot(movie, scene, "merrych_boy_sc1", boy.build(), s.place(548, 672, 1.1));

  // The girl leaps for joy, arms and legs flung out, at the top of her jump on her trigger.
  Performer girl = Performer::of(movie, "girl");
  kit::jump(girl, t.first("merrych_girl_sc1"),
            {.height = 88, .air = 18, .atTop = true, .arms = 80, .legs = 14});
  hotspot(movie, scene, "merrych_girl_sc1", girl.build(), s.place(752, 672, 1.1));

  Performer dog = Performer::of(movie, "dog");
  kit::bark(dog, t.at("merrych_dog_sc1"), content::voiceOf("dog"));
  hotspot(movie, scene, "merrych_dog_sc1", dog.build(), s.place(876, 676, 1.1));

  arrowHint(scene, s, "scene1arrow", 548, 428);
  movie.clip("Merry_Sc1", scene, kit::Origin::joint);
}

}  // namespace hh::movies
