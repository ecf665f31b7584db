// The reindeer: side view facing right, about 205 units tall to the antlers; origin between
// its hooves. Parts: leg_bl, leg_fl (the far legs, shaded), tail, body, leg_br, leg_fr, head.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// addReindeer fills these by position. All six share one type, so moving a field without moving
// its entry there would swap colours with no complaint from the compiler.
struct DeerLook {
  Rgba coat, belly, antlers, hooves, collar, bell;
};

// Draws a straight leg around x in the figure's coordinates, its hoof ending on the ground at y 0
// (top -14 plus height 14). A far leg gets a darker coat only; its hoof keeps the plain colour.
void leg(Pen& p, const DeerLook& l, double x, bool far) {
  p.fill(far ? kit::darker(l.coat, 0.16) : l.coat).tube({{x, -70}, {x + 1, -40}, {x, -12}}, 13);
  p.fill(l.hooves).roundRect(x - 8, -14, 17, 14, 4);
}

void body(Pen& p, const DeerLook& l) {
  p.radial(kit::lighter(l.coat, 0.12), l.coat, {-6, -100}, 70);
  p.blob({{-60, -88},
          {-48, -106},
          {-10, -110},
          {34, -108},
          {56, -96},
          {60, -72},
          {42, -56},
          {-8, -54},
          {-48, -56},
          {-62, -70}});
  p.noOutline().fill(l.belly).ellipse(0, -62, 34, 7);
}

void tail(Pen& p, const DeerLook& l) {
  // The turn is about (-56, -96), the point addReindeer also gives as the part's origin, so the
  // two must change together.
  p.fill(l.belly).rotateAbout(-35, -56, -96).teardrop(-56, -106, 9, 14);
}

void antler(Pen& p, const DeerLook& l) {
  p.fill(l.antlers).tube({{60, -162}, {54, -188}, {40, -212}}, 8);
  p.tube({{55, -184}, {70, -204}}, 7);
  p.tube({{47, -200}, {32, -206}}, 6);
}

void head(Pen& p, const DeerLook& l) {
  const kit::Palette& pal = p.palette();
  {
    // The far antler is the near one shifted by (12, 2) and drawn first, so that the neck and face
    // cover its foot. The scope ends the shift before the rest of the head is drawn.
    auto s = p.scoped();
    p.translate(12, 2);
    antler(p, l);
  }
  p.fill(l.coat).tube({{42, -96}, {54, -126}}, 28);
  {
    auto s = p.scoped();
    p.fill(l.coat).rotateAbout(-70, 52, -150).teardrop(52, -136, 8, 22);
  }
  antler(p, l);
  p.radial(kit::lighter(l.coat, 0.14), l.coat, {62, -156}, 44);
  p.blob({{44, -150},
          {60, -168},
          {84, -162},
          {108, -146},
          {112, -130},
          {98, -118},
          {70, -120},
          {48, -130}});
  p.noOutline().fill(l.belly).ellipse(98, -128, 12, 8);
  // The outline has to come back on here, since the muzzle patch was filled without one.
  p.outline().fill(pal.eye).ellipse(110, -138, 7, 6);
  kit::eye(p, 74, -146, 15);
  kit::cheek(p, 84, -132, 5.5);
  p.line({{94, -121}, {100, -120}, {105, -123}}, pal.outlineThin);
  // Collar with a bell.
  p.fill(l.collar).tube({{38, -110}, {66, -120}}, 8);
  p.fill(l.bell).circle(52, -104, 7);
  p.line({{49, -101}, {55, -101}}, 2, pal.outline);
}

}  // namespace

void addReindeer(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.looks.at("reindeer");
  DeerLook look{c.color("coat", pal),   c.color("belly", pal),  c.color("antlers", pal),
                c.color("hooves", pal), c.color("collar", pal), c.color("bell", pal)};
  kit::Rig rig(pal, "reindeer");
  // Parts are added from back to front. Each leg's x appears twice, as origin and as drawing
  // position; the two must agree, or the leg would swing about a point beside itself.
  rig.part(pb, "leg_bl", {-30, -66}, [&](Pen& p) { leg(p, look, -30, true); });
  rig.part(pb, "leg_fl", {30, -66}, [&](Pen& p) { leg(p, look, 30, true); });
  rig.part(pb, "tail", {-56, -96}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "body", {0, -60}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "leg_br", {-40, -66}, [&](Pen& p) { leg(p, look, -40, false); });
  rig.part(pb, "leg_fr", {40, -66}, [&](Pen& p) { leg(p, look, 40, false); });
  rig.part(pb, "head", {46, -102}, [&](Pen& p) { head(p, look); });

  const kit::Params m = src.motions.at("reindeer");
  const kit::Params idle = m.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"head", "tail"});
  still.find("tail").motion(motion::swing(idle.num("tailAngle"), 2 * idle.integer("repeats")));
  pb.clip("reindeer", still, kit::Origin::feet);

  // Walking on the spot: diagonal legs swing together, the body bobs on every step.
  const kit::Params walk = m.at("walk");
  // Keep the step count even: a pair of legs makes one swing for two steps, so 4 steps give 2
  // swings, but 5 would also give 2 while the body takes 5.
  int steps = walk.integer("steps");
  double legs = walk.num("legAngle"), bob = walk.num("bob");
  kit::ClipBuilder walks = rig.clip(walk.integer("frames"));
  walks.find("leg_fr").motion(motion::swing(-legs, steps / 2));
  walks.find("leg_bl").motion(motion::swing(-legs, steps / 2));
  walks.find("leg_fl").motion(motion::swing(legs, steps / 2));
  walks.find("leg_br").motion(motion::swing(legs, steps / 2));
  // Body, tail and head share the same bob and step count, so that they rise together; only the
  // head adds an angle.
  for (const char* part : {"body", "tail"}) walks.find(part).motion(motion::walk(bob, 0, steps));
  walks.find("head").motion(motion::walk(bob, walk.num("headAngle"), steps));
  pb.clip("reindeer_walk", walks, kit::Origin::feet);
}

}  // namespace hh::content
