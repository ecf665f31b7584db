// Scene 7 of Merry Christmas: a toy train puffs across the snowy hills on a bright winter day,
// Santa, a reindeer, a boy in a yellow coat and a wooden doll riding in its open wagons. A
// girl waves from beside the track and a rabbit hops about; houses and fir trees stand on the
// hills behind.
//
// The train is a carrier the player moves: it arrives from the right, stands in the middle of
// the scene until its engine is tapped, and leaves to the left. Its origin is its top-left
// corner, and it is authored where it stands.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/child.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/merry_christmas/movie.h"
#include "tools/assetgen/movies/merry_christmas/scene7_art.h"
#include "tools/assetgen/movies/scene_kit/clouds.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;
using namespace sc7;
namespace motion = kit::motion;

// A wheel turning counter-clockwise, a full turn over the loop at an even speed.
kit::ClipBuilder wheelTurn(const std::string& shape, int frames) {
  Performer p = Performer::thing(shape, frames);
  p.loops().body(
      kit::framed(1, frames + 1, [=](double f) { return kit::turn(-360 * (f - 1) / frames); }), 1,
      frames + 1);
  return p.build();
}

// Puffs of smoke from the funnel, rising behind the engine as it goes along; a loop.
kit::ClipBuilder smoke(int frames) {
  Performer p(
      {{"puff1", "train_puff", {}}, {"puff2", "train_puff", {}}, {"puff3", "train_puff", {}}},
      frames);
  p.loops();
  for (int i = 0; i < 3; ++i) {
    auto t = [=](double f) { return std::fmod((f - 1) / frames + i / 3.0, 1.0); };
    const std::string puff = "puff" + std::to_string(i + 1);
    p.move(puff,
           kit::framed(1, frames,
                       [=](double f) {
                         double u = t(f), k = 0.35 + 0.6 * u;
                         return Offset{46 * u, -64 * u, k, k, 0};
                       }),
           1, frames);
    p.fade(puff, 1, frames, [=](double f) {
      double u = t(f);
      return u < 0.1 ? u / 0.1 : (u < 0.7 ? 1 : (1 - u) / 0.3);
    });
  }
  return p.build();
}

// The boy in the train, in a yellow coat of his own, breathing at rest.
std::vector<kit::Part> trainBoy(const MerryScene& m) {
  const kit::Palette& pal = m.src.palette;
  content::ChildLook look = content::childLook(m.src.looks.at("children").at("boy"), pal);
  look.coat = pal.gold;
  look.skin = pal.skinFair;
  look.hair = pal.hairBrown;
  look.hat = pal.teal;
  look.scarf = pal.holly;
  look.scarfStripe = pal.snow;
  look.mittens = pal.teal;
  kit::Rig rig = content::drawChild(m.movie, pal, "mc_sc7_yellowboy", look);
  kit::ClipBuilder still = rig.clip(48);
  content::breatheIdle(still, m.src.motions.at("child").at("idle"), "body",
                       {"arm_l", "arm_r", "head"});
  m.movie.clip("mc_sc7_yellowboy_idle", still, kit::Origin::feet);
  return kit::partsOf(rig);
}

void addTrain(const MerryScene& m, double ex, double ey) {
  kit::PackBuilder& movie = m.movie;
  const SceneTriggers& t = m.triggers;
  movie.clip("mc_sc7_smoke", smoke(48), kit::Origin::joint);
  const double k = kEngineScale;
  kit::ClipBuilder train(1);
  // The funnel's top, in the engine's own coordinates (its joint sits 70 along, 30 up).
  train.part("mc_sc7_smoke", "smoke", local(ex - 70 * k, ey - 176 * k - 6));
  for (int i = 0; i < 2; ++i) {
    train.part("mc_sc7_wagon" + std::to_string(i + 1) + "_back",
               "wagon" + std::to_string(i + 1) + "back", local(kWagonX[i] + kWagonW / 2, kRail));
  }
  const double w1 = kWagonX[0] + kWagonW / 2, w2 = kWagonX[1] + kWagonW / 2;

  // Santa waves from his wagon with a jolly bounce.
  Performer santa = Performer::of(movie, "santa");
  kit::wave(santa, t.first("sc7santawavinghand"), {.waves = 3, .beat = 13});
  santa.move("arm_l", motion::swing(-6, 2), 2, 42);
  hotspot(movie, train, "sc7santawavinghand", santa.build(), local(w1 - 46, kRail - 70, 0.66));

  // The doll wobbles, then jumps off the floor of its wagon on its trigger, turning a
  // somersault, and lands with a squash.
  Performer doll = Performer::thing("mc_sc7_doll");
  const int jump = t.first("sc7dolljump");
  doll.body(kit::framed(2, jump - 4,
                        [=](double f) { return kit::turn(7 * kit::wobble(f, 1, jump - 4, 2)); }),
            2, jump - 4);
  kit::jump(doll, jump, {.height = 70, .crouch = 4, .air = 16, .turns = -1, .middle = {0, -50}});
  hotspot(movie, train, "sc7dolljump", doll.build(), local(w1 + 58, kRail - 102, 0.95));

  // The boy dances: both arms up and waving, swaying and bobbing.
  Performer boy(trainBoy(m));
  boy.idle("mc_sc7_yellowboy_idle");
  kit::dance(boy, t.first("sc7yellowboydance"), 46, {.arms = 110});
  hotspot(movie, train, "sc7yellowboydance", boy.build(), local(w2 - 58, kRail - 100, 0.72));

  // The reindeer gets ready, nodding to the beat, and from its trigger dances: three hops with
  // a sway, its head tossing, its tail wagging and its front legs kicking out of step.
  Performer deer = Performer::of(movie, "reindeer");
  const int beat = t.first("sc7deerdance"), end = beat + 36;
  kit::nod(deer, 2, beat - 1, 7, 2);
  deer.body(motion::bounce(3, 2), 2, beat - 1);
  kit::dance(deer, beat, end, {.beats = 3, .bounce = 26, .sway = 9, .nod = 14});
  deer.move("leg_fl", motion::swing(26, 3), beat, end);
  deer.move("leg_fr", motion::swing(-26, 3), beat, end);
  hotspot(movie, train, "sc7deerdance", deer.build(), local(w2 + 58, kRail - 94, 0.66, true));

  for (int i = 0; i < 2; ++i) {
    train.part("mc_sc7_wagon" + std::to_string(i + 1), "wagon" + std::to_string(i + 1),
               local(kWagonX[i] + kWagonW / 2, kRail));
  }
  kit::ClipBuilder engine(1);
  engine.part("train_engine", "engine");
  hotspot(movie, train, "enginetap", engine, local(ex, ey, k, true));
  // Wheels left to right: the engine's (from its nose), then two under each wagon. The big
  // ones turn more slowly, so that every wheel rolls the same distance.
  const struct {
    double x, r;
  } wheels[] = {{ex - 106 * k, 20}, {ex - 56 * k, 30}, {ex + 10 * k, 30}, {ex + 80 * k, 20},
                {w1 - 70, 20},      {w1 + 70, 20},     {w2 - 70, 20},     {w2 + 70, 20}};
  int n = 0;
  for (const auto& w : wheels) {
    bool big = w.r > 20;
    hotspot(movie, train, "sc7wheels" + std::to_string(++n),
            wheelTurn(big ? "train_wheel_big" : "train_wheel", big ? 24 : 16),
            local(w.x, kRail - w.r * k, k));
  }
  movie.clip("mc_sc7_train", train, kit::Origin::joint);
}

}  // namespace

void addMerrySc7(const MerryScene& m) {
  kit::PackBuilder& movie = m.movie;
  const SceneTriggers& t = m.triggers;
  const SceneSpace s = m.space("Merry_Sc7");
  addPictures(movie, s, m.src.palette);
  // The library's engine faces right: mirrored, its nose is at the train's left end.
  const double k = kEngineScale, ex = shapeBounds(movie, "train_engine").right() * k,
               ey = kRail - 30 * k;
  addTrain(m, ex, ey);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc7_back", "back");
  clouds(movie, scene, t, s,
         {{"merrych_cloud1_sc7", 300, 152, 0.75}, {"merrych_cloud2_sc7", 1000, 160, 0.8}});
  auto onHill = [](const Hill& h, double x) { return hillY(h, x) + 6; };
  // The firs shake and snow drops off their branches.
  const struct {
    const char* name;
    const Hill& hill;
    double x, scale;
  } firs[] = {{"sc7tree1", kLeftHill, 84, 0.78},
              {"sc7tree2", kMidHill, 470, 0.9},
              {"sc7tree4", kMidHill2, 830, 0.9}};
  for (const auto& f : firs) {
    Performer fir = Performer::thing("mc_sc7_fir");
    kit::shakeWithSnow(fir, t.first(f.name),
                       {.from = {{-62, -40}, {52, -92}, {-38, -144}, {30, -186}, {64, -34}}},
                       {.angle = 5});
    hotspot(movie, scene, f.name, fir.build(), s.place(f.x, onHill(f.hill, f.x), f.scale));
  }
  const struct {
    const char* name;
    const Hill& hill;
    double x, scale;
  } houses[] = {{"sc7house1", kLeftHill, 172, 0.62}, {"sc7house2", kRightHill, 1128, 0.58}};
  for (const auto& h : houses) {
    Performer house = Performer::thing("house_dark");
    const int on = t.first(h.name);
    kit::houseLight(house, on, on + 32);
    hotspot(movie, scene, h.name, house.build(), s.place(h.x, onHill(h.hill, h.x), h.scale));
  }

  // The girl waves to the train with her arm nearest it, rising on her toes.
  Performer girl = Performer::of(movie, "girl");
  kit::wave(girl, t.first("sc7girlwavinghand"),
            {.arm = "arm_l", .lift = 118, .waves = 3, .beat = 13});
  hotspot(movie, scene, "sc7girlwavinghand", girl.build(), s.place(1150, nearY(1150) + 40, 0.92));

  // The rabbit hops out to the right, looks about with its ears twitching, and hops back.
  Performer rabbit = Performer::of(movie, "rabbit");
  const std::vector<int>& hops = t.at("merrych_bunny_sc7");
  kit::hop(rabbit, hops, {.height = 50, .crouch = 4, .air = 12, .travel = 46});
  kit::nod(rabbit, hops[0] + 18, hops[1] - 6, -12, 2, "ear_l");
  kit::nod(rabbit, hops[0] + 20, hops[1] - 5, 12, 2, "ear_r");
  kit::nod(rabbit, hops[0] + 18, hops[1] - 6, 7, 1);
  hotspot(movie, scene, "merrych_bunny_sc7", rabbit.build(), s.place(124, nearY(124) + 42, 0.86));

  scene.part("mc_sc7_train", "merrych_train_sc7", s.place(kTrainX, kTrainY));
  // The arrow points down at the engine's cab roof.
  arrowHint(scene, s, "scene7arrow", kTrainX + ex + 62 * k, kTrainY + ey - 158 * k);
  marker(scene, s, "merrych_dotstart_sc7", 1290, kTrainY);
  marker(scene, s, "merrych_line_sc7", kTrainX, kTrainY);
  marker(scene, s, "merrych_dotend_sc7", 0, kTrainY);
  movie.clip("Merry_Sc7", scene, kit::Origin::joint);
}

}  // namespace hh::movies
