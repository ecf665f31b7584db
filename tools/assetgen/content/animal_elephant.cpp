// The elephant: side view facing right, about 190 units tall; origin between its feet.
// Parts: leg_bl, leg_fl (far, shaded), tail, body, leg_br, leg_fr, trunk (its root under the
// head), head, ear; elephant_trunk_up is the trunk raised high and elephant_water the water
// it blows. Clips: elephant (idle, the ear fanning), elephant_wave (a trunk wave),
// elephant_spray (trunk up, spraying).
#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct ElephantLook {
  Rgba skin, ear, nails, water;
};

// The joint shared by both trunk drawings, and the place of the water, 6 units above the end of
// the raised trunk's path. Up is negative y and the ground is 0.
constexpr Point kTrunkRoot{118, -128}, kSprayAt{118, -236};

// x is the middle of the leg, which reaches from 76 units up down to the ground. A far leg takes
// no highlight and a darker edge, so it recedes behind the body.
void leg(Pen& p, const ElephantLook& l, double x, bool far) {
  p.radial(kit::lighter(l.skin, far ? 0 : 0.1), far ? kit::darker(l.skin, 0.16) : l.skin,
           {x - 6, -60}, 40);
  p.roundRect(x - 17, -76, 34, 76, 14);
  p.noOutline().fill(l.nails);
  // The nails centre on x + 2, a little forward, as the elephant faces right.
  for (double dx : {-8.0, 2.0, 12.0}) p.ellipse(x + dx, -5, 4, 3.5);
  p.outline();
}

void tail(Pen& p, const ElephantLook& l) {
  p.fill(l.skin).tube({{-74, -112}, {-86, -94}, {-88, -74}}, 6);
  // The tuft overlaps the end of the tube at (-88, -74), so no gap shows between them.
  p.fill(kit::darker(l.skin, 0.3)).teardrop(-88, -70, 5, 10);
}

void body(Pen& p, const ElephantLook& l) {
  p.radial(kit::lighter(l.skin, 0.16), l.skin, {-10, -136}, 90);
  p.blob({{-78, -92},
          {-66, -134},
          {-10, -148},
          {42, -142},
          {72, -118},
          {76, -86},
          {58, -66},
          {-8, -62},
          {-60, -66},
          {-80, -78}});
}

void trunk(Pen& p, const ElephantLook& l) {
  p.radial(kit::lighter(l.skin, 0.12), l.skin, {120, -110}, 50);
  // Starts about 23 units from the centre of the head's circle, which has a radius of 40, so the
  // head drawn later hides the root.
  p.tube({{114, -136}, {128, -112}, {130, -86}, {138, -68}, {150, -66}}, 20);
  p.noOutline().fill(kit::darker(l.skin, 0.22)).ellipse(150, -66, 5, 7);
  p.outline();
  for (double y : {-104.0, -92.0}) p.line({{122, y}, {136, y - 2}}, 2.5);
}

void trunkUp(Pen& p, const ElephantLook& l) {
  p.radial(kit::lighter(l.skin, 0.12), l.skin, {120, -180}, 60);
  // Starts under the head as well, and so can stand in for the hanging trunk without showing a
  // loose end.
  p.tube({{114, -126}, {134, -146}, {140, -180}, {132, -214}, {118, -230}}, 20);
  p.noOutline().fill(kit::darker(l.skin, 0.22)).ellipse(117, -232, 7, 5);
  p.outline();
  for (double y : {-166.0, -182.0}) p.line({{130, y}, {146, y}}, 2.5);
}

// A fountain of drops from the trunk tip; origin at the tip.
ShapeData spray(const kit::Palette& pal, const ElephantLook& l) {
  // Unlike the body parts, the drops are drawn around (0, 0), and the clip places them.
  Pen p(pal);
  p.thinOutline();
  // In the table below, turn has the sign of x, so drops to the left lean left, drops to the right
  // lean right, and the fountain fans out.
  const struct {
    double x, y, r, turn;
  } drops[] = {{-4, -22, 7, 0},    {-22, -30, 6, -40}, {14, -30, 6, 40},
               {-36, -18, 5, -70}, {28, -16, 5, 70},   {-8, -44, 5, -10},
               {10, -48, 4.5, 20}, {-28, -46, 4, -45}, {30, -40, 4, 50}};
  for (const auto& d : drops) {
    // Restores the pen after each drop; otherwise the rotations would pile up and the missing
    // outline would carry over to the next drop.
    auto s = p.scoped();
    p.rotateAbout(d.turn, d.x, d.y).fill(l.water).teardrop(d.x, d.y, d.r, d.r * 2.2);
    // The glint sits up and to the left within the drop's own tilt: for a radius of 7 it is 2.1
    // across and 1.4 up, with a radius of 2.1.
    p.noOutline()
        .fill(kit::withAlpha(pal.glint, 0.8))
        .circle(d.x - d.r * 0.3, d.y - d.r * 0.2, d.r * 0.3);
  }
  return p.shape();
}

void head(Pen& p, const ElephantLook& l) {
  p.radial(kit::lighter(l.skin, 0.2), l.skin, {80, -166}, 60).circle(92, -144, 40);
  kit::eye(p, 106, -152, 17);
  kit::cheek(p, 108, -130, 7);
  kit::smile(p, 100, -118, 14, 4);
}

void ear(Pen& p, const ElephantLook& l) {
  p.radial(kit::lighter(l.skin, 0.1), l.skin, {70, -150}, 50);
  p.blob({{76, -172}, {56, -176}, {40, -156}, {40, -126}, {54, -106}, {74, -112}, {82, -140}});
  p.noOutline().fill(l.ear);
  // The inner colour stays inside the ear's edge, reaching left to 48 where the ear reaches 40, so
  // the outline is left clear.
  p.blob({{72, -164}, {58, -166}, {48, -152}, {48, -130}, {58, -116}, {70, -120}, {74, -142}});
  p.outline();
}

}  // namespace

void addElephant(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("elephant");
  const kit::Params c = a.at("look");
  ElephantLook look{c.color("skin", pal), c.color("ear", pal), c.color("nails", pal),
                    c.color("water", pal)};
  kit::Rig rig(pal, "elephant");
  // Parts are added from back to front, and this order decides what covers what: the body hides
  // the tops of the far legs, and the head hides the trunk's root.
  rig.part(pb, "leg_bl", {-38, -72}, [&](Pen& p) { leg(p, look, -38, true); });
  rig.part(pb, "leg_fl", {40, -72}, [&](Pen& p) { leg(p, look, 40, true); });
  rig.part(pb, "tail", {-74, -112}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "body", {0, -64}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "leg_br", {-52, -72}, [&](Pen& p) { leg(p, look, -52, false); });
  rig.part(pb, "leg_fr", {54, -72}, [&](Pen& p) { leg(p, look, 54, false); });
  rig.part(pb, "trunk", kTrunkRoot, [&](Pen& p) { trunk(p, look); });
  rig.part(pb, "head", {70, -112}, [&](Pen& p) { head(p, look); });
  rig.part(pb, "ear", {72, -166}, [&](Pen& p) { ear(p, look); });
  {
    Pen p(pal);
    // Not a part of the rig, so its root is moved to the origin by hand. swapClip puts this shape
    // where the trunk rests, and any other origin would make the trunk jump off the head.
    p.translate(-kTrunkRoot.x, -kTrunkRoot.y);
    trunkUp(p, look);
    pb.shape("elephant_trunk_up", p.shape(), kit::Origin::joint);
  }
  pb.shape("elephant_water", spray(pal, look), kit::Origin::joint);

  const kit::Params idle = a.at("idle");
  int repeats = idle.integer("repeats");
  // The same bob and repeats that breatheIdle reads from idle, added to the ear and trunk so that
  // they rise with the head. It is used again for the ear in the wave.
  motion::Motion carried = motion::breathe(idle.num("bob"), 0, repeats);
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"head"});
  still.find("ear").motion(carried + motion::swing(idle.num("earAngle"), repeats));
  // One slow swing over the whole loop, while the ear and tail swing once per breath.
  still.find("trunk").motion(carried + motion::swing(idle.num("trunkAngle"), 1));
  still.find("tail").motion(motion::swing(idle.num("tailAngle"), repeats));
  pb.clip("elephant", still, kit::Origin::feet);

  // The trunk lifts forward and waves hello.
  const kit::Params wave = a.at("trunk");
  kit::ClipBuilder waves = rig.clip(wave.integer("frames"));
  breatheIdle(waves, idle, "body", {"head"});
  waves.find("ear").motion(carried + motion::swing(idle.num("earAngle"), repeats));
  // Positive angles turn clockwise on screen, so the negated lift brings the tip of the hanging
  // trunk forward.
  waves.find("trunk").motion(
      motion::wave(wave.num("angle"), wave.integer("repeats"), -wave.num("lift")));
  pb.clip("elephant_wave", waves, kit::Origin::feet);

  // Spraying: the trunk held high, drops bursting from its tip again and again.
  const kit::Params spraying = a.at("spray");
  int frames = spraying.integer("frames"), bursts = spraying.integer("repeats");
  // The swap covers frames 1 to the last, so the spans before and after it are empty and the
  // hanging trunk never shows.
  kit::ClipBuilder sprays =
      swapClip(rig, frames, "trunk", "elephant_trunk_up", 1, frames, motion::still());
  sprays.find("ear").motion(motion::swing(idle.num("earAngle"), bursts));
  // The water is placed in figure coordinates and does not follow the trunk. Head, body and trunk
  // are therefore left at rest in this clip; moving them would part the tip from the water.
  Placement tip;
  tip.x = kSprayAt.x, tip.y = kSprayAt.y;
  // The shape's origin is the tip, so the squash makes the drops spread from there, once for each
  // burst and in time with the ear.
  sprays.part("elephant_water", "spray", tip)
      .motion(motion::squash(spraying.num("amount"), bursts) + motion::swing(4, bursts));
  pb.clip("elephant_spray", sprays, kit::Origin::feet);
}

}  // namespace hh::content
