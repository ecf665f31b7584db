// The horse: a chestnut pony with a pale mane, side view facing right, about 215 units tall to
// its ears; origin between its hooves. Parts: leg_bl, leg_fl (far, shaded), tail, body,
// leg_br, leg_fr, head (with the neck and mane). Clips: horse (idle), horse_walk, horse_nod.
#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct HorseLook {
  Rgba coat, mane, muzzle, hooves;
};

void leg(Pen& p, const HorseLook& l, double x, bool far) {
  p.fill(far ? kit::darker(l.coat, 0.16) : l.coat).tube({{x, -78}, {x + 1, -44}, {x, -14}}, 20);
  p.fill(far ? kit::darker(l.hooves, 0.1) : l.hooves).roundRect(x - 11, -16, 23, 16, 5);
}

void tail(Pen& p, const HorseLook& l) {
  p.linear(l.mane, kit::darker(l.mane, 0.12), {-70, -116}, {-90, -50});
  p.blob({{-62, -118},
          {-84, -112},
          {-98, -86},
          {-98, -58},
          {-88, -42},
          {-82, -64},
          {-76, -90},
          {-60, -106}});
  p.line({{-80, -104}, {-90, -84}, {-90, -62}}, p.palette().outlineThin);
}

void body(Pen& p, const HorseLook& l) {
  p.radial(kit::lighter(l.coat, 0.14), l.coat, {-8, -122}, 80);
  p.blob({{-72, -94},
          {-60, -124},
          {-12, -132},
          {38, -130},
          {64, -114},
          {68, -92},
          {50, -74},
          {-8, -72},
          {-56, -74},
          {-74, -84}});
  p.noOutline().fill(kit::lighter(l.coat, 0.22)).ellipse(0, -80, 36, 6);
}

void head(Pen& p, const HorseLook& l) {
  const kit::Palette& pal = p.palette();
  p.radial(kit::lighter(l.coat, 0.12), l.coat, {60, -140}, 50).tube({{44, -104}, {66, -150}}, 42);
  // The mane falls along the back of the neck in soft locks.
  p.linear(l.mane, kit::darker(l.mane, 0.1), {60, -196}, {30, -100});
  p.blob({{72, -202},
          {52, -198},
          {40, -184},
          {38, -170},
          {26, -160},
          {24, -144},
          {16, -132},
          {16, -116},
          {24, -104},
          {38, -100},
          {42, -118},
          {50, -136},
          {58, -154},
          {66, -170},
          {78, -186}});
  // The head is drawn a little large, the way foals look.
  p.translate(70, -150).scale(1.12).translate(-70, 150);
  p.outline().fill(kit::darker(l.coat, 0.12));
  p.roundPolygon({{66, -186}, {62, -214}, {80, -194}}, 5);  // far ear
  p.radial(kit::lighter(l.coat, 0.18), l.coat, {84, -180}, 60);
  p.blob({{60, -172},
          {70, -192},
          {92, -198},
          {112, -184},
          {128, -164},
          {138, -146},
          {130, -128},
          {108, -124},
          {86, -136},
          {66, -150}});
  p.fill(l.muzzle).ellipse(124, -138, 17, 14);
  p.fill(pal.eye).noOutline().ellipse(131, -143, 3.5, 2.8);
  p.outline();
  p.line({{112, -130}, {121, -127}, {130, -130}}, pal.outlineThin);
  kit::eye(p, 92, -170, 18);
  kit::cheek(p, 104, -152, 6.5);
  p.fill(l.coat).roundPolygon({{78, -190}, {84, -218}, {96, -194}}, 5);
  p.noOutline().fill(l.muzzle).roundPolygon({{82, -194}, {85, -208}, {91, -196}}, 2);
  // A forelock between the ears.
  p.outline().linear(l.mane, kit::darker(l.mane, 0.08), {80, -200}, {100, -184});
  p.blob({{74, -196}, {90, -202}, {102, -190}, {92, -186}, {84, -180}});
}

}  // namespace

void addHorse(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("horse");
  const kit::Params c = a.at("look");
  HorseLook look{c.color("coat", pal), c.color("mane", pal), c.color("muzzle", pal),
                 c.color("hooves", pal)};
  kit::Rig rig(pal, "horse");
  rig.part(pb, "leg_bl", {-36, -78}, [&](Pen& p) { leg(p, look, -36, true); });
  rig.part(pb, "leg_fl", {34, -78}, [&](Pen& p) { leg(p, look, 34, true); });
  rig.part(pb, "tail", {-62, -114}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "body", {0, -74}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "leg_br", {-48, -78}, [&](Pen& p) { leg(p, look, -48, false); });
  rig.part(pb, "leg_fr", {46, -78}, [&](Pen& p) { leg(p, look, 46, false); });
  rig.part(pb, "head", {46, -108}, [&](Pen& p) { head(p, look); });

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"head"});
  still.find("tail").motion(motion::breathe(idle.num("bob"), 0, idle.integer("repeats")) +
                            motion::swing(idle.num("tailAngle"), idle.integer("repeats")));
  pb.clip("horse", still, kit::Origin::feet);

  // Walking on the spot: diagonal legs swing together, the body bobs on every step.
  const kit::Params walk = a.at("walk");
  int steps = walk.integer("steps");
  double bob = walk.num("bob");
  kit::ClipBuilder walks = fourLegWalk(rig, walk);
  walks.find("tail").motion(motion::walk(bob, walk.num("tailAngle"), steps));
  walks.find("head").motion(motion::walk(bob, walk.num("headAngle"), steps));
  pb.clip("horse_walk", walks, kit::Origin::feet);

  // Nodding yes: the head dips about the neck and comes back up.
  const kit::Params nod = a.at("nod");
  kit::ClipBuilder nods = rig.clip(nod.integer("frames"));
  breatheIdle(nods, idle, "body", {});
  nods.find("head").motion(lean(nod.num("angle"), 0, nod.integer("repeats")));
  pb.clip("horse_nod", nods, kit::Origin::feet);
}

}  // namespace hh::content
