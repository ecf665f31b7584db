// Scene 2 of Merry Christmas: a snowy village street by day. Five walkers (four children and a
// reindeer) march along the road, which the player turns into a parade from left to right;
// the cottage door, the snowy fir and three clouds answer a tap too.
#include <algorithm>
#include <cmath>

#include "tools/assetgen/content/child.h"
#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_keys.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_sc2_art.h"
#include "tools/assetgen/movies/merry_timing.h"

namespace hh::movies {
namespace {

constexpr double kLeg = 48;      // the children's legs, hip to sole
constexpr int kWalkFrames = 24;  // one stride of each leg: two steps a second

// One child of the parade: its colours and where it stands at rest.
struct Walker {
  std::string name;  // instance "merrych_<name>_sc2", symbols "mc_sc2_<name>…"
  content::ChildLook look;
  double x;  // where it stands at rest, on the road line
};

content::ChildLook lookOf(const kit::Palette& pal, Rgba skin, Rgba hair, const char* style,
                          Rgba coat, Rgba hat, Rgba pompom, Rgba scarf, Rgba stripe, Rgba mittens,
                          Rgba boots) {
  return content::ChildLook{skin,  hair,   coat,    hat,       pal.snow, pompom,
                            scarf, stripe, mittens, pal.night, boots,    style};
}

// Bending the knees: everything above the legs drops by `bend`; the legs shorten to match, so
// the boots stay on the ground.
Offset legBend(double bend, double turn) {
  return Offset{0, bend, 1, (kLeg - bend) / kLeg, turn};
}

// Marching on the spot: each leg lifts in turn, the body bobs on every step and leans a
// little into the walk, to the right; the head nods along.
kit::ClipBuilder walkLoop(const std::vector<Part>& parts) {
  auto step = [](int f) { return std::sin(2 * M_PI * (f - 1) / kWalkFrames); };
  auto bob = [step](int f) { return -3.0 * std::abs(step(f)); };
  auto lift = [](double s) { return std::max(0.0, s); };
  Performer walk(parts, kWalkFrames);
  walk.whole([](int) { return turn(2); });
  walk.part("leg_l", [=](int f) {
    double s = step(f);
    return Offset{0, -9 * lift(s), 1, 1 - 0.16 * lift(s), -7 * s};
  });
  walk.part("leg_r", [=](int f) {
    double s = step(f);
    return Offset{0, -9 * lift(-s), 1, 1 - 0.16 * lift(-s), -7 * s};
  });
  walk.part("body", [=](int f) { return Offset{0, bob(f), 1, 1, 0}; });
  walk.part("arm_l", [=](int f) { return Offset{0, bob(f), 1, 1, 12 * step(f)}; });
  walk.part("arm_r", [=](int f) { return Offset{0, bob(f), 1, 1, 12 * step(f)}; });
  walk.part("head", [=](int f) { return Offset{0, bob(f), 1, 1, 3 * step(f)}; });
  return walk.build();
}

// What each child does when tapped, on frames 2.. of its clip (frame 1 is its walk).
struct Cheer {
  int frames;
  Move whole;
  Track bend, armL, armR, legs, head;
};

// The yellow boy's star jump: off the ground on frame 6, arms and legs flung out by frame 7.
Cheer starJump() {
  return {30,
          [](int f) {
            return Offset{0, arc(f, 6, 15, 84), 1, 1, 0};
          },
          {{2, 0}, {4, 9}, {6, 0}, {15, 0}, {17, 8}, {20, 0}},
          {{2, 0}, {5, 20}, {7, 108}, {10, 100}, {13, 110}, {17, 60}, {23, 0}},
          {},
          {{5, 0}, {7, 16}, {12, 16}, {15, 0}},
          {{5, 0}, {10, -5}, {15, 3}, {20, 0}}};
}

// The blue boy's twirl: a jump with a whole turn in the air, upside down on frame 10.
Cheer twirl() {
  auto spin = [](int f) { return trackAt({{6, 0}, {14, 360}}, f); };
  return {32,
          [spin](int f) {
            // Turning about his middle, 100 units above his feet.
            double a = spin(f) * M_PI / 180;
            return Offset{-100 * std::sin(a), arc(f, 5, 15, 96) - 100 + 100 * std::cos(a), 1, 1,
                          spin(f)};
          },
          {{2, 0}, {4, 9}, {5, 0}, {15, 0}, {17, 9}, {20, 0}},
          {{2, 0}, {5, 60}, {8, 110}, {13, 110}, {18, 40}, {21, 80}, {24, 40}, {28, 0}},
          {},
          {{5, 0}, {8, 8}, {13, 8}, {15, 0}},
          {}};
}

// The pink girl waves at once, hopping on her toes.
Cheer waveHello() {
  return {34,
          [](int f) {
            return Offset{0, arc(f, 3, 9, 16) + arc(f, 11, 17, 16), 1, 1, 0};
          },
          {{2, 0}, {3, 4}, {4, 0}, {9, 0}, {10, 4}, {11, 0}, {17, 0}, {18, 4}, {20, 0}},
          {{2, 0}, {8, 14}, {20, 14}, {26, 0}},
          {{1, 0},
           {2, -66},
           {5, -88},
           {8, -62},
           {11, -88},
           {14, -62},
           {17, -88},
           {20, -64},
           {23, -84},
           {30, 0}},
          {},
          {{2, 0}, {5, 6}, {11, -6}, {17, 6}, {23, -4}, {28, 0}}};
}

// The green boy's jump with a clap at its top, on frame 9.
Cheer clapJump(double clap) {
  return {26,
          [](int f) {
            return Offset{0, arc(f, 5, 13, 66), 1, 1, 0};
          },
          {{2, 0}, {4, 8}, {5, 0}, {13, 0}, {15, 8}, {18, 0}},
          {{2, 0}, {6, 40}, {9, -clap}, {12, 36}, {15, 20}, {20, 0}},
          {},
          {{5, 0}, {8, 10}, {11, 10}, {13, 0}},
          {{5, 0}, {9, -4}, {13, 0}}};
}

// A child's hotspot: its walk on frame 1, then the cheer with the same parts; its last frame
// is its rest pose.
kit::ClipBuilder childClip(kit::PackBuilder& movie, const kit::Palette& pal, const Walker& w,
                           const Cheer& c) {
  kit::Rig rig = content::drawChild(movie, pal, "mc_sc2_" + w.name, w.look);
  const std::vector<Part> parts = partsOf(rig);
  const std::string walk = "mc_sc2_" + w.name + "_walk";
  movie.clip(walk, walkLoop(parts), kit::Origin::feet);
  Performer child(parts, c.frames);
  child.idle(walk);
  Track armR = c.armR;
  if (armR.empty()) {
    for (auto [f, v] : c.armL) armR.push_back({f, -v});
  }
  auto up = [c](int f) { return trackAt(c.bend, f); };
  child.whole(c.whole);
  child.part("body", [up](int f) { return Offset{0, up(f), 1, 1, 0}; });
  child.part("head", [up, c](int f) { return Offset{0, up(f), 1, 1, trackAt(c.head, f)}; });
  child.part("arm_l", [up, c](int f) { return Offset{0, up(f), 1, 1, trackAt(c.armL, f)}; });
  child.part("arm_r", [up, armR](int f) { return Offset{0, up(f), 1, 1, trackAt(armR, f)}; });
  child.part("leg_l", [up, c](int f) { return legBend(up(f), trackAt(c.legs, f)); });
  child.part("leg_r", [up, c](int f) { return legBend(up(f), -trackAt(c.legs, f)); });
  return child.build();
}

// The reindeer prances: two bounding hops, nose up, straight away on frame 2.
kit::ClipBuilder reindeer() {
  constexpr int kFrames = 24;
  kit::ClipBuilder clip(kFrames);
  kit::SpanRef deer = clip.part("reindeer_walk", "reindeer");
  keyEach(deer, 1, kFrames, [](int f) {
    Offset o;
    if (f > 21) return o;
    double t = (f - 1) / 10.0, phase = t - std::floor(t);
    double up = std::sin(M_PI * phase);
    o.dy = -44 * up;
    o.rot = -7 * up;
    // Landing squash at the end of each hop.
    if (phase > 0.85 || (f > 1 && phase < 0.05)) o.sy = 0.93, o.sx = 1.04;
    return o;
  });
  return clip;
}

// The cottage: its door swings open on frame 2, the windows light up, and it shuts again.
kit::ClipBuilder house() {
  constexpr int kFrames = 32;
  kit::ClipBuilder clip(kFrames);
  int walls = clip.layer();
  clip.span(walls, "house_dark", "dark", 1, 1);
  clip.span(walls, "house_lit", "lit", 2, 27);
  clip.span(walls, "house_dark", "shut", 28, kFrames);
  kit::SpanRef glow = clip.span(clip.layer(), "mc_sc2_doorglow", "glow", 2, 27, {});
  clip.part("mc_sc2_doorway", "doorway");
  // The house cat comes to the door to see who is there.
  Placement cat;
  cat.y = sc2::kDoorSill, cat.scaleX = cat.scaleY = 0.36;
  kit::SpanRef puss = clip.span(clip.layer(), "cat", "cat", 4, 24, cat);
  const Track peek = {{4, 0.2}, {7, 1.08}, {9, 1}, {21, 1}, {24, 0.3}};
  keyEach(puss, 4, 24, [peek](int f) {
    double k = trackAt(peek, f);
    return Offset{0, 0, k, k, 0};
  });
  Placement hinge;
  hinge.x = sc2::kDoorL, hinge.y = sc2::kDoorSill;
  kit::SpanRef door = clip.part("mc_sc2_door", "door", hinge);
  const Track open = {{1, 1},     {2, 0.55},  {4, 0.14}, {6, 0.2}, {22, 0.2},
                      {27, 1.02}, {29, 0.95}, {31, 1},   {32, 1}};
  keyEach(door, 1, kFrames, [open](int f) { return Offset{0, 0, trackAt(open, f), 1, 0}; });
  const Track light = {{2, 0.4}, {5, 1}, {22, 1}, {27, 0.2}};
  keyEach(glow, 2, 27, [light](int f) {
    double k = trackAt(light, f);
    return Offset{0, 0, k, k, 0};
  });
  return clip;
}

// The fir shakes and snow tumbles off its branches, bursting into puffs on the ground.
kit::ClipBuilder fir() {
  constexpr int kFrames = 28;
  kit::ClipBuilder clip(kFrames);
  kit::SpanRef tree = clip.part("mc_sc2_fir", "fir");
  const Track shake = {{1, 0}, {2, -5}, {4, 5}, {6, -4}, {8, 3}, {10, -2}, {12, 1}, {14, 0}};
  keyEach(tree, 1, kFrames, [shake](int f) { return Offset{0, 0, 1, 1, trackAt(shake, f)}; });
  struct Fall {
    Point from;
    int start;
  };
  const Fall falls[] = {{{-96, -40}, 2}, {{92, -44}, 2},   {{-76, -112}, 3},
                        {{74, -110}, 4}, {{-56, -176}, 3}, {{52, -180}, 5}};
  int i = 0;
  for (const Fall& fall : falls) {
    // Falling under gravity from the branch tip to the ground, drifting outwards.
    int frames = int(std::lround(std::sqrt(-fall.from.y / 6.0) * 2.2)) + 1;
    int land = fall.start + frames;
    Placement at;
    at.x = fall.from.x, at.y = fall.from.y;
    kit::SpanRef c = clip.span(clip.layer(), "mc_sc2_snowclump", "clump" + std::to_string(i),
                               fall.start, land, at);
    double out = fall.from.x > 0 ? 1 : -1;
    keyEach(c, fall.start, land, [=](int f) {
      double u = double(f - fall.start) / (land - fall.start);
      return Offset{out * 18 * u, (-fall.from.y - 8) * u * u - 10 * std::sin(M_PI * u), 1, 1,
                    out * 25 * u};
    });
    Placement ground;
    ground.x = fall.from.x + out * 18;
    int last = std::min(kFrames - 1, land + 7);
    kit::SpanRef puff =
        clip.span(clip.layer(), "mc_sc2_snowpuff", "puff" + std::to_string(i), land, last, ground);
    auto grow = [=](int f) { return double(f - land) / std::max(1, last - land); };
    placeEach(puff, land, last, [grow](int f, const Placement& rest) {
      Placement p =
          kit::motion::apply(rest, Offset{0, 0, 0.6 + 0.7 * grow(f), 0.6 + 0.5 * grow(f), 0});
      p.alpha = std::clamp(1.2 - grow(f), 0.0, 1.0);
      return p;
    });
    ++i;
  }
  return clip;
}

// A cloud squashes flat, springs up and wobbles back, straight away on frame 2.
kit::ClipBuilder cloud(double lean) {
  constexpr int kFrames = 22;
  kit::ClipBuilder clip(kFrames);
  kit::SpanRef body = clip.part("cloud", "cloud");
  const Track squash = {{1, 1}, {2, 0.84}, {3, 0.8}, {7, 1.14}, {11, 0.92}, {15, 1.05}, {19, 1}};
  const Track rise = {{1, 0}, {3, 8}, {7, -18}, {11, 3}, {15, -4}, {19, 0}};
  const Track tilt = {{1, 0}, {3, -lean}, {7, lean}, {12, -lean / 2}, {17, 0}};
  keyEach(body, 1, kFrames, [=](int f) {
    double k = trackAt(squash, f);
    return Offset{0, trackAt(rise, f), 1 / std::sqrt(k), k, trackAt(tilt, f)};
  });
  return clip;
}

}  // namespace

void addMerrySc2(kit::PackBuilder& movie, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  SceneSpace s{Registration::centred};
  sc2::addPictures(movie, src);
  kit::ClipBuilder scene(1);
  scene.part("mc_sc2_back", "street");
  hotspot(movie, scene, "merrych_cloud1_sc2", cloud(4), s.place(150, 172, 0.8));
  hotspot(movie, scene, "merrych_cloud2_sc2", cloud(-3), s.place(650, 165, 0.7));
  hotspot(movie, scene, "merrych_cloud3_sc2", cloud(3), s.place(1090, 172, 0.82));
  hotspot(movie, scene, "merrych_tree5_sc2", fir(), s.place(300, sc2::kPavementY));
  hotspot(movie, scene, "merrych_house_sc2", house(), s.place(1040, sc2::kPavementY, 1.2));

  // The parade, facing right along the road: the player moves them across from the left.
  const double clap = src.motions.at("child").at("clap").num("angle");
  const Walker yellow{"yellowboy",
                      lookOf(pal, pal.skinFair, pal.hairBlond, "short", pal.gold, pal.holly,
                             pal.snow, pal.holly, pal.snow, pal.holly, pal.cocoa),
                      150};
  const Walker blue{"blueboy",
                    lookOf(pal, pal.skinTan, pal.hairBrown, "short", pal.sky, pal.nightLight,
                           pal.snow, pal.gold, pal.holly, pal.nightLight, pal.cocoa),
                    590};
  const Walker pink{"pinkgirl",
                    lookOf(pal, pal.skinDeep, pal.hairBlack, "pigtails", pal.softPink, pal.plum,
                           pal.softPink, pal.snow, pal.softPink, pal.plum, pal.holly),
                    770};
  const Walker green{"greenboy",
                     lookOf(pal, pal.skinPeach, pal.hairAuburn, "short", pal.pineLight, pal.pine,
                            pal.snow, pal.holly, pal.snow, pal.holly, pal.cocoa),
                     930};
  hotspot(movie, scene, "merrych_yellowboy_sc2", childClip(movie, pal, yellow, starJump()),
          s.place(yellow.x, sc2::kRoadY));
  hotspot(movie, scene, "merrych_reindeer_sc2", reindeer(), s.place(370, sc2::kRoadY, 1.1));
  hotspot(movie, scene, "merrych_blueboy_sc2", childClip(movie, pal, blue, twirl()),
          s.place(blue.x, sc2::kRoadY));
  hotspot(movie, scene, "merrych_pinkgirl_sc2", childClip(movie, pal, pink, waveHello()),
          s.place(pink.x, sc2::kRoadY));
  hotspot(movie, scene, "merrych_greenboy_sc2", childClip(movie, pal, green, clapJump(clap)),
          s.place(green.x, sc2::kRoadY));

  // Where the parade comes in (the left edge) and where it leaves (the right edge).
  marker(scene, s, "screendot1", 0, 560);
  marker(scene, s, "screendot", kSceneW, 560);
  arrowHint(scene, s, "scene2arrow", 1040, 402);
  movie.clip("Merry_Sc2", scene, kit::Origin::joint);
}

}  // namespace hh::movies
