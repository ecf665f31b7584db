// The hippo: big, round and happy, front view, about 160 units tall; origin between its feet.
// Parts: leg_l, leg_r, body, arm_l, arm_r, head; _l is the viewer's left. Clips: hippo
// (idle), hippo_squash, hippo_wave.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct HippoLook {
  Rgba skin, belly, muzzle, nails;
};

// The left leg; the right one is its mirror image.
void leg(Pen& p, const HippoLook& l) {
  p.radial(kit::lighter(l.skin, 0.1), l.skin, {-30, -30}, 34).roundRect(-46, -40, 36, 40, 14);
  p.noOutline().fill(l.nails);
  for (double x : {-38.0, -28.0, -18.0}) p.ellipse(x, -5, 3.5, 3);
  p.outline();
}

void body(Pen& p, const HippoLook& l) {
  p.radial(kit::lighter(l.skin, 0.16), l.skin, {-16, -90}, 74);
  p.blob(
      {{0, -112}, {36, -104}, {52, -72}, {46, -38}, {0, -26}, {-46, -38}, {-52, -72}, {-36, -104}});
  p.noOutline().fill(l.belly).ellipse(0, -62, 30, 28);
  p.outline();
}

// The left arm, short and stout; the right one is its mirror image.
void arm(Pen& p, const HippoLook& l) {
  p.fill(l.skin).tube({{-40, -96}, {-56, -80}, {-60, -64}}, 22);
  p.noOutline().fill(l.nails).ellipse(-62, -57, 3, 2.5).ellipse(-55, -56, 3, 2.5);
  p.outline();
}

void head(Pen& p, const HippoLook& l) {
  const kit::Palette& pal = p.palette();
  for (int side : {-1, 1}) {
    double s = side;
    p.fill(l.skin).ellipse(s * 26, -166, 8, 10);
    p.noOutline().fill(l.muzzle).ellipse(s * 26, -165, 4, 6);
    p.outline();
  }
  p.radial(kit::lighter(l.skin, 0.2), l.skin, {-10, -160}, 50).ellipse(0, -146, 34, 24);
  kit::eye(p, -14, -152, 15);
  kit::eye(p, 14, -152, 15);
  // The big muzzle, with nostrils, a wide smile and two little teeth.
  p.radial(kit::lighter(l.muzzle, 0.2), l.muzzle, {-12, -130}, 56).ellipse(0, -118, 44, 24);
  p.noOutline().fill(kit::darker(l.muzzle, 0.35)).ellipse(-12, -128, 4, 3).ellipse(12, -128, 4, 3);
  p.outline();
  p.fill(pal.snow).thinOutline().roundRect(-12, -112, 8, 8, 2).roundRect(4, -112, 8, 8, 2);
  p.outline();
  kit::smile(p, 0, -114, 44, 9);
  kit::cheek(p, -32, -116, 7);
  kit::cheek(p, 32, -116, 7);
}

}  // namespace

void addHippo(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("hippo");
  const kit::Params c = a.at("look");
  HippoLook look{c.color("skin", pal), c.color("belly", pal), c.color("muzzle", pal),
                 c.color("nails", pal)};
  kit::Rig rig(pal, "hippo");
  rig.part(pb, "leg_l", {-28, -34}, [&](Pen& p) { leg(p, look); });
  rig.part(pb, "leg_r", {28, -34}, [&](Pen& p) { p.mirrorX(), leg(p, look); });
  rig.part(pb, "body", {0, -28}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "arm_l", {-40, -96}, [&](Pen& p) { arm(p, look); });
  rig.part(pb, "arm_r", {40, -96}, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(pb, "head", {0, -108}, [&](Pen& p) { head(p, look); });

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"arm_l", "arm_r", "head"});
  pb.clip("hippo", still, kit::Origin::feet);

  const kit::Params squash = a.at("squash");
  pb.clip("hippo_squash",
          wholeBody("hippo", squash.integer("frames"),
                    motion::squash(squash.num("amount"), squash.integer("repeats"))),
          kit::Origin::feet);

  const kit::Params wave = a.at("wave");
  kit::ClipBuilder waves = rig.clip(wave.integer("frames"));
  breatheIdle(waves, idle, "body", {"arm_l", "head"});
  waves.find("arm_r").motion(
      motion::wave(wave.num("angle"), wave.integer("repeats"), -wave.num("lift")));
  pb.clip("hippo_wave", waves, kit::Origin::feet);
}

}  // namespace hh::content
