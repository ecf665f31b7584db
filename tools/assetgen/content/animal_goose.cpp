// The goose: a white farm goose with a red bow, side view facing right, about 125 units tall;
// origin between her feet. Parts: leg_l (far), leg_r, head (neck and head, with the bow;
// behind the body), body, wing; goose_head_honk is the head with its beak open. Clips: goose
// (idle), goose_walk (a waddle on the spot), goose_honk (head up, beak open).
#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct GooseLook {
  Rgba feathers, shade, beak, legs, bow;
};

constexpr Point kHips{0, -34}, kNeck{16, -68};

void leg(Pen& p, const GooseLook& l, double x, bool far) {
  Rgba c = far ? kit::darker(l.legs, 0.15) : l.legs;
  p.line({{x, -36}, {x + 1, -6}}, 6, c);
  p.fill(c).roundPolygon({{x - 6, 0}, {x - 2, -8}, {x + 4, -8}, {x + 16, 0}}, 3);
}

void body(Pen& p, const GooseLook& l) {
  p.radial(l.feathers, l.shade, {-6, -72}, 70);
  p.blob({{-40, -50},
          {-56, -72},
          {-38, -72},
          {-8, -76},
          {18, -70},
          {32, -52},
          {22, -36},
          {-4, -30},
          {-28, -36}});
}

void wing(Pen& p, const GooseLook& l) {
  p.radial(l.feathers, l.shade, {-12, -66}, 44);
  p.blob({{6, -66}, {-14, -70}, {-42, -66}, {-48, -56}, {-28, -46}, {0, -48}});
  p.thinOutline().line({{-38, -58}, {-22, -56}}, 2.5).line({{-28, -64}, {-10, -60}}, 2.5);
}

void head(Pen& p, const GooseLook& l, bool honk) {
  p.radial(l.feathers, l.shade, {24, -110}, 50).tube({{16, -60}, {20, -88}, {26, -104}}, 26);
  p.radial(l.feathers, l.shade, {20, -122}, 34).circle(30, -112, 19);
  if (honk) {
    // Beak open wide: the dark mouth between the upper and lower halves.
    p.fill(kit::darker(l.bow, 0.35));
    p.roundPolygon({{42, -118}, {68, -124}, {64, -96}, {42, -104}}, 4);
    p.fill(l.beak).roundPolygon({{40, -124}, {72, -126}, {70, -116}, {42, -110}}, 5);
    p.roundPolygon({{42, -106}, {66, -98}, {62, -90}, {40, -98}}, 5);
    kit::happyEye(p, 30, -117, 14);
  } else {
    p.fill(l.beak).roundPolygon({{40, -124}, {72, -112}, {70, -104}, {40, -98}}, 6);
    kit::eye(p, 30, -117, 14);
  }
  kit::cheek(p, 33, -101, 5);
  // A red bow at the throat.
  p.fill(l.bow);
  p.blob({{20, -78}, {6, -88}, {0, -78}, {6, -70}});
  p.blob({{20, -78}, {34, -88}, {40, -78}, {34, -70}});
  p.fill(kit::darker(l.bow, 0.1)).circle(20, -78, 5.5);
}

}  // namespace

void addGoose(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("goose");
  const kit::Params c = a.at("look");
  GooseLook look{c.color("feathers", pal), c.color("shade", pal), c.color("beak", pal),
                 c.color("legs", pal), c.color("bow", pal)};
  kit::Rig rig(pal, "goose");
  rig.part(pb, "leg_l", {-8, -36}, [&](Pen& p) { leg(p, look, -8, true); });
  rig.part(pb, "leg_r", {6, -36}, [&](Pen& p) { leg(p, look, 6, false); });
  rig.part(pb, "head", kNeck, [&](Pen& p) { head(p, look, false); });
  rig.part(pb, "body", kHips, [&](Pen& p) { body(p, look); });
  rig.part(pb, "wing", {6, -64}, [&](Pen& p) { wing(p, look); });
  {
    Pen p(pal);
    p.translate(-kNeck.x, -kNeck.y);
    head(p, look, true);
    pb.shape("goose_head_honk", p.shape(), kit::Origin::joint);
  }

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = swingingIdle(rig, idle, {"wing"}, "head", "headAngle", 1);
  pb.clip("goose", still, kit::Origin::feet);

  // Waddling: the feet step in turn and the body rocks over them, forward and back.
  const kit::Params walk = a.at("walk");
  int steps = walk.integer("steps");
  double legs = walk.num("legAngle");
  motion::Motion rock =
      motion::walk(walk.num("bob"), 0, steps) + motion::swing(walk.num("rock"), steps / 2);
  kit::ClipBuilder walks = rig.clip(walk.integer("frames"));
  walks.find("leg_l").motion(motion::swing(legs, steps / 2));
  walks.find("leg_r").motion(motion::swing(-legs, steps / 2));
  turnGroup(walks, rig, {"body", "wing", "head"}, rock, kHips);
  pb.clip("goose_walk", walks, kit::Origin::feet);

  // Honking: the head goes up and back, the beak opens wide, and it settles again.
  const kit::Params honk = a.at("honk");
  motion::Motion back = lean(honk.num("bodyAngle"), 0.5, 1);
  kit::ClipBuilder honks = swapClip(
      rig, honk.integer("frames"), "head", "goose_head_honk", honk.integer("openFrom"),
      honk.integer("openTo"), turnAbout(back, kHips, kNeck) + lean(honk.num("headAngle"), 0.5, 1));
  turnGroup(honks, rig, {"body", "wing"}, back, kHips);
  pb.clip("goose_honk", honks, kit::Origin::feet);
}

}  // namespace hh::content
