// Scene 2 of Merry Christmas: a snowy village street by day. Five walkers (four children and a
// reindeer) march along the road, which the player turns into a parade from left to right;
// the cottage door, the snowy fir and three clouds answer a tap too.
#include <cmath>

#include "tools/assetgen/content/child.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/merry_christmas/movie.h"
#include "tools/assetgen/movies/merry_christmas/scene2_art.h"
#include "tools/assetgen/movies/scene_kit/clouds.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

using kit::Performer;
using kit::motion::Offset;

constexpr int kWalkFrames = 24;  // one stride of each leg: two steps a second

// One child of the parade: its colours, where it stands at rest, and its cheer on a tap, which
// it does with the parts of its walk (frame 1 of its clip).
struct Walker {
  std::string name;  // instance "merrych_<name>_sc2", symbols "mc_sc2_<name>…"
  content::ChildLook look;
  double x;
  std::function<void(Performer&, int trigger)> cheer;
};

content::ChildLook lookOf(const kit::Palette& pal, Rgba skin, Rgba hair, const char* style,
                          Rgba coat, Rgba hat, Rgba pompom, Rgba scarf, Rgba stripe, Rgba mittens,
                          Rgba boots) {
  return content::ChildLook{skin,  hair,   coat,    hat,       pal.snow, pompom,
                            scarf, stripe, mittens, pal.night, boots,    style};
}

kit::ClipBuilder walkerClip(kit::PackBuilder& movie, const kit::Palette& pal, const Walker& w,
                            int trigger) {
  const std::vector<kit::Part> parts =
      kit::partsOf(content::drawChild(movie, pal, "mc_sc2_" + w.name, w.look));
  // Marching on the spot, leaning into the walk: the player moves the walker along.
  Performer walk(parts, kWalkFrames);
  walk.loops();
  kit::march(walk, 1, kWalkFrames + 1, {.steps = 1});
  const std::string loop = "mc_sc2_" + w.name + "_walk";
  movie.clip(loop, walk.build(), kit::Origin::feet);
  Performer child(parts);
  child.idle(loop);
  w.cheer(child, trigger);
  return child.build();
}

// The cottage: its door swings open on the trigger, the windows light up, the house cat comes
// to the door to see who is there, and the door shuts again.
kit::ClipBuilder cottage(int open) {
  Performer p({{"body", "house_dark", {}},
               {"doorway", "mc_sc2_doorway", {}},
               {"door", "mc_sc2_door", local(sc2::kDoorL, sc2::kDoorSill)}});
  p.overlay("mc_sc2_doorglow", "glow", "body").overlay("cat", "cat", "body", "doorway");
  const int shut = open + 20, end = shut + 10;
  kit::houseLight(p, open, shut + 5, {.jump = 0, .puffs = 0});
  p.show("glow", open, shut + 5).show("cat", open + 2, shut + 2);
  const kit::Track door = {{open - 1.0, 1},    {open + 0.0, 0.55}, {open + 2.0, 0.14},
                           {open + 4.0, 0.2},  {shut + 0.0, 0.2},  {shut + 5.0, 1.02},
                           {shut + 7.0, 0.95}, {shut + 9.0, 1}};
  p.move("door",
         kit::framed(open, end,
                     [=](double f) {
                       return Offset{0, 0, kit::trackAt(door, f), 1, 0};
                     }),
         open, end);
  const kit::Track light = {{open + 0.0, 0.4}, {open + 3.0, 1}, {shut + 0.0, 1}, {shut + 5.0, 0.2}};
  p.move("glow",
         kit::framed(open, shut + 5,
                     [=](double f) {
                       double k = kit::trackAt(light, f);
                       return Offset{0, 0, k, k, 0};
                     }),
         open, shut + 5);
  const kit::Track peek = {
      {open + 2.0, 0.2}, {open + 5.0, 1.08}, {open + 7.0, 1}, {shut - 1.0, 1}, {shut + 2.0, 0.3}};
  p.move("cat",
         kit::framed(open + 2, shut + 2,
                     [=](double f) {
                       double k = 0.36 * kit::trackAt(peek, f);
                       return Offset{0, sc2::kDoorSill, k, k, 0};
                     }),
         open + 2, shut + 2);
  return p.build();
}

}  // namespace

void addMerrySc2(const MerryScene& m) {
  kit::PackBuilder& movie = m.movie;
  const SceneTriggers& t = m.triggers;
  const kit::Palette& pal = m.src.palette;
  const SceneSpace s = m.space("Merry_Sc2");
  sc2::addPictures(movie, s, m.src);
  kit::ClipBuilder scene(1);
  scene.part("mc_sc2_back", "street");

  clouds(movie, scene, t, s,
         {{"merrych_cloud1_sc2", 150, 172, 0.8},
          {"merrych_cloud2_sc2", 650, 165, 0.7},
          {"merrych_cloud3_sc2", 1090, 172, 0.82}});

  // The fir shakes and the snow tumbles off its branches.
  Performer fir = Performer::thing("mc_sc2_fir");
  kit::shakeWithSnow(
      fir, t.first("merrych_tree5_sc2"),
      {.from = {{-96, -40}, {92, -44}, {-76, -112}, {74, -110}, {-56, -176}, {52, -180}}},
      {.angle = 5});
  hotspot(movie, scene, "merrych_tree5_sc2", fir.build(), s.place(330, sc2::kPavementY));
  hotspot(movie, scene, "merrych_house_sc2", cottage(t.first("merrych_house_sc2")),
          s.place(900, sc2::kPavementY, 1.2));

  // The parade, facing right along the road: the player moves them across from the left.
  const double clap = m.src.motions.at("child").at("clap").num("angle");
  const Walker walkers[] = {
      {"yellowboy",
       lookOf(pal, pal.skinFair, pal.hairBlond, "short", pal.gold, pal.holly, pal.snow, pal.holly,
              pal.snow, pal.holly, pal.cocoa),
       150,
       // A star jump: off the ground on his trigger, arms and legs flung out.
       [](Performer& p, int at) {
         kit::jump(p, at, {.height = 84, .air = 9, .arms = 108, .legs = 16});
       }},
      {"blueboy",
       lookOf(pal, pal.skinTan, pal.hairBrown, "short", pal.sky, pal.nightLight, pal.snow, pal.gold,
              pal.holly, pal.nightLight, pal.cocoa),
       590,
       // A twirl: a jump with a whole turn in the air, upside down on his trigger.
       [](Performer& p, int at) {
         kit::jump(p, at, {.height = 96, .air = 10, .atTop = true, .arms = 110, .turns = 1});
       }},
      {"pinkgirl",
       lookOf(pal, pal.skinDeep, pal.hairBlack, "pigtails", pal.softPink, pal.plum, pal.softPink,
              pal.snow, pal.softPink, pal.plum, pal.holly),
       770,
       // She waves at once, hopping on her toes.
       [](Performer& p, int at) {
         kit::wave(p, at, {.lift = -112, .angle = 16, .waves = 4, .beat = 6, .bob = 0, .nod = 6});
         kit::hop(p, {at + 1, at + 9, at + 17}, {.height = 16, .crouch = 1, .air = 6});
       }},
      {"greenboy",
       lookOf(pal, pal.skinPeach, pal.hairAuburn, "short", pal.pineLight, pal.pine, pal.snow,
              pal.holly, pal.snow, pal.holly, pal.cocoa),
       930,
       // A jump with a clap at its top, on his trigger.
       [clap](Performer& p, int at) {
         kit::jump(p, at, {.height = 66, .air = 8, .atTop = true, .legs = 10});
         kit::clap(p, {at}, {.angle = clap, .reach = 4, .bob = 0});
       }},
  };
  auto walker = [&](const Walker& w) {
    const std::string name = "merrych_" + w.name + "_sc2";
    hotspot(movie, scene, name, walkerClip(movie, pal, w, t.first(name)),
            s.place(w.x, sc2::kRoadY));
  };
  walker(walkers[0]);
  // The reindeer walks second: it prances, two bounding hops, nose in the air.
  Performer deer = Performer::thing("reindeer_walk");
  const int prance = t.first("merrych_reindeer_sc2");
  kit::hop(deer, {prance, prance + 10}, {.height = 44, .crouch = 0, .air = 9, .tilt = 7});
  hotspot(movie, scene, "merrych_reindeer_sc2", deer.build(), s.place(370, sc2::kRoadY, 1.1));
  for (int i = 1; i < 4; ++i) walker(walkers[i]);
  // The parade comes out from behind the hedge on the left and goes behind the one on the
  // right, so no child is ever cut by the edge of the picture.
  scene.part("mc_sc2_hedges", "hedges");

  // Where the parade comes in (the left edge) and where it leaves (the right edge).
  marker(scene, s, "screendot1", 0, 560);
  marker(scene, s, "screendot", kSceneW, 560);
  arrowHint(scene, s, "scene2arrow", 900, 402);
  movie.clip("Merry_Sc2", scene, kit::Origin::joint);
}

}  // namespace hh::movies
