// Santa: round and jolly, about 270 units tall with his hat; origin between the feet.
// Parts: leg_l, leg_r, body, arm_l, arm_r, head.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// addSanta fills these by position, so a new colour needs its entry at the same place in that
// list.
struct SantaLook {
  Rgba skin, suit, fur, beard, boots, belt, buckle, mittens;
};

// Draws the left leg, at negative x; addSanta mirrors it for the right. The fur cuff comes last to
// hide the seam where the trouser (down to -20) overlaps the boot (top near -28).
void leg(Pen& p, const SantaLook& l) {
  p.fill(l.suit).roundRect(-38, -70, 32, 50, 12);
  p.fill(l.boots).blob({{-46, -4}, {-41, -22}, {-22, -28}, {-6, -20}, {-6, -3}, {-26, 0}});
  p.fill(l.fur).roundRect(-42, -38, 38, 13, 6.5);
}

void body(Pen& p, const SantaLook& l) {
  p.radial(kit::lighter(l.suit, 0.14), l.suit, {-18, -132}, 80);
  p.blob({{-40, -174},
          {0, -178},
          {40, -174},
          {60, -132},
          {64, -96},
          {52, -60},
          {0, -54},
          {-52, -60},
          {-64, -96},
          {-60, -132}});
  p.fill(l.fur).roundRect(-10, -170, 20, 108, 10);
  p.fill(l.belt).roundRect(-63, -114, 126, 18, 6);
  p.fill(l.buckle).roundRect(-15, -118, 30, 26, 6);
  // A patch in the belt's colour makes the buckle look like an open frame: 14 by 10 inside 30 by
  // 26 leaves a rim of 8 on every side.
  p.fill(l.belt).roundRect(-7, -110, 14, 10, 3);
  p.fill(l.fur).roundRect(-58, -72, 116, 20, 10);
}

void arm(Pen& p, const SantaLook& l) {
  p.fill(l.suit).tube({{-42, -164}, {-62, -136}, {-70, -108}}, 26);
  p.fill(l.mittens).ellipse(-60, -96, 6, 8).circle(-72, -90, 13);
  p.fill(l.fur).ellipse(-71, -104, 18, 8);
}

void head(Pen& p, const SantaLook& l) {
  const kit::Palette& pal = p.palette();
  // The ears go first: their centres lie on the face's edge, 36 from its middle, so the face hides
  // their inner halves.
  p.fill(l.skin).circle(-36, -200, 7).circle(36, -200, 7);
  p.radial(kit::lighter(l.skin, 0.2), l.skin, {-10, -214}, 46).circle(0, -202, 36);
  // Beard and moustache.
  p.radial(pal.snow, l.beard, {0, -176}, 50);
  p.blob({{-38, -206},
          {-44, -178},
          {-34, -150},
          {-16, -134},
          {0, -130},
          {16, -134},
          {34, -150},
          {44, -178},
          {38, -206},
          {22, -186},
          {0, -182},
          {-22, -186}});
  kit::openSmile(p, 0, -170, 18, 12);
  p.fill(l.beard);
  // The moustache halves are the same points with x negated, so a change to one belongs in the
  // other too. They meet at (0, -186), under the nose drawn next.
  p.blob({{0, -186}, {-10, -192}, {-26, -190}, {-30, -178}, {-18, -180}, {-6, -178}});
  p.blob({{0, -186}, {10, -192}, {26, -190}, {30, -178}, {18, -180}, {6, -178}});
  p.fill(kit::mix(l.skin, pal.blush, 0.55)).circle(0, -192, 8);
  kit::eye(p, -14, -206, 14);
  kit::eye(p, 14, -206, 14);
  kit::cheek(p, -24, -194, 7);
  kit::cheek(p, 24, -194, 7);
  p.line({{-22, -220}, {-14, -224}, {-6, -221}}, 5, l.beard);
  p.line({{22, -220}, {14, -224}, {6, -221}}, 5, l.beard);
  // The hat flops over to the right.
  p.fill(l.suit)
      .moveTo(-38, -226)
      .curveTo(-36, -262, 10, -282, 40, -262)
      .curveTo(52, -254, 52, -244, 50, -236)
      .curveTo(40, -246, 30, -250, 24, -246)
      .lineTo(38, -226)
      .closePath()
      .endPath();
  // The brim spans -238 to -218 and so covers the hat's lower edge at -226.
  p.fill(l.fur).roundRect(-44, -238, 88, 20, 10);
  p.radial(pal.snow, pal.snowShade, {46, -240}, 16).circle(50, -234, 12);
}

}  // namespace

void addSanta(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.looks.at("santa");
  SantaLook look{c.color("skin", pal),   c.color("suit", pal),   c.color("fur", pal),
                 c.color("beard", pal),  c.color("boots", pal),  c.color("belt", pal),
                 c.color("buckle", pal), c.color("mittens", pal)};
  kit::Rig rig(pal, "santa");
  rig.part(pb, "leg_l", {-22, -62}, [&](Pen& p) { leg(p, look); });
  // The mirror must be set before the leg is drawn. It flips about x 0, so the origin is the left
  // leg's with its sign changed, 22 for -22.
  rig.part(pb, "leg_r", {22, -62}, [&](Pen& p) { p.mirrorX(), leg(p, look); });
  rig.part(pb, "body", {0, -60}, [&](Pen& p) { body(p, look); });
  // The origin is the first point of the sleeve, so that the arm turns at the shoulder.
  rig.part(pb, "arm_l", {-42, -164}, [&](Pen& p) { arm(p, look); });
  rig.part(pb, "arm_r", {42, -164}, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(pb, "head", {0, -172}, [&](Pen& p) { head(p, look); });

  const kit::Params m = src.motions.at("santa");
  const kit::Params idle = m.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"arm_l", "arm_r", "head"});
  pb.clip("santa", still, kit::Origin::feet);

  const kit::Params wave = m.at("wave");
  kit::ClipBuilder waves = rig.clip(wave.integer("frames"));
  // The breathing reuses the idle settings, though the clip's length comes from the wave's. The
  // right arm is left out of the list because the wave below drives it.
  breatheIdle(waves, idle, "body", {"arm_l", "head"});
  waves.find("arm_r").motion(
      motion::wave(wave.num("angle"), wave.integer("repeats"), -wave.num("lift")));
  pb.clip("santa_wave", waves, kit::Origin::feet);
}

}  // namespace hh::content
