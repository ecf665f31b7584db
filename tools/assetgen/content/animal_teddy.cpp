// The teddy bear: a soft toy bear with a bow tie, front view, about 140 units tall; origin
// between its feet. Parts: leg_l, leg_r, body, arm_l, arm_r, head; _l is the viewer's left.
// Clips: teddy (idle), teddy_wave, teddy_bounce.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct TeddyLook {
  Rgba fur, pads, nose, bow;
};

// The left leg; the right one is its mirror image.
void leg(Pen& p, const TeddyLook& l) {
  p.radial(kit::lighter(l.fur, 0.12), l.fur, {-20, -30}, 30).roundRect(-34, -40, 28, 40, 13);
  p.noOutline().fill(l.pads).ellipse(-20, -10, 9, 6.5);
  p.outline();
}

void body(Pen& p, const TeddyLook& l) {
  p.radial(kit::lighter(l.fur, 0.16), l.fur, {-10, -76}, 50).ellipse(0, -58, 33, 34);
  p.noOutline().fill(l.pads).ellipse(0, -52, 19, 20);
  // A stitched seam down the tummy, as on a real toy.
  p.thinOutline().line({{0, -70}, {0, -34}}, 2, kit::darker(l.pads, 0.25));
  p.outline().fill(l.bow);
  p.blob({{0, -88}, {-18, -98}, {-22, -84}, {-16, -78}});
  p.blob({{0, -88}, {18, -98}, {22, -84}, {16, -78}});
  p.fill(kit::darker(l.bow, 0.1)).circle(0, -88, 6);
}

// The left arm, short and round; the right one is its mirror image.
void arm(Pen& p, const TeddyLook& l) {
  p.fill(l.fur).tube({{-26, -78}, {-38, -64}, {-44, -50}}, 20);
  p.noOutline().fill(l.pads).ellipse(-44, -49, 6.5, 6);
  p.outline();
}

void head(Pen& p, const TeddyLook& l) {
  for (int side : {-1, 1}) {
    double s = side;
    p.fill(l.fur).circle(s * 27, -136, 13);
    p.noOutline().fill(l.pads).circle(s * 27, -135, 7);
    p.outline();
  }
  p.radial(kit::lighter(l.fur, 0.2), l.fur, {-10, -128}, 48).ellipse(0, -114, 34, 31);
  p.fill(l.pads).ellipse(0, -101, 18, 13);
  p.fill(l.nose).thinOutline().roundPolygon({{-7, -108}, {7, -108}, {0, -100}}, 3.5);
  const kit::Palette& pal = p.palette();
  p.line({{0, -100}, {0, -96}}, pal.outlineThin);
  p.line({{-7, -95}, {-3.5, -93.5}, {0, -96}, {3.5, -93.5}, {7, -95}}, pal.outlineThin);
  p.outline();
  kit::eye(p, -13, -119, 13);
  kit::eye(p, 13, -119, 13);
  kit::cheek(p, -23, -106, 5.5);
  kit::cheek(p, 23, -106, 5.5);
}

}  // namespace

void addTeddy(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("teddy");
  const kit::Params c = a.at("look");
  TeddyLook look{c.color("fur", pal), c.color("pads", pal), c.color("nose", pal),
                 c.color("bow", pal)};
  kit::Rig rig(pal, "teddy");
  rig.part(pb, "leg_l", {-18, -34}, [&](Pen& p) { leg(p, look); });
  rig.part(pb, "leg_r", {18, -34}, [&](Pen& p) { p.mirrorX(), leg(p, look); });
  rig.part(pb, "body", {0, -26}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "arm_l", {-26, -78}, [&](Pen& p) { arm(p, look); });
  rig.part(pb, "arm_r", {26, -78}, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(pb, "head", {0, -88}, [&](Pen& p) { head(p, look); });

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"arm_l", "arm_r", "head"});
  pb.clip("teddy", still, kit::Origin::feet);

  const kit::Params wave = a.at("wave");
  kit::ClipBuilder waves = rig.clip(wave.integer("frames"));
  breatheIdle(waves, idle, "body", {"arm_l"});
  waves.find("arm_r").motion(
      motion::wave(wave.num("angle"), wave.integer("repeats"), -wave.num("lift")));
  waves.find("head").motion(motion::swing(wave.num("headAngle"), 1));
  pb.clip("teddy_wave", waves, kit::Origin::feet);

  const kit::Params bounce = a.at("bounce");
  pb.clip("teddy_bounce",
          wholeBody("teddy", bounce.integer("frames"),
                    motion::jump(bounce.num("height"), bounce.integer("repeats"))),
          kit::Origin::feet);
}

}  // namespace hh::content
