// The cow: black and white with a bell, side view facing right, about 180 units tall to her
// horns; origin between her hooves. Parts: leg_bl, leg_fl (far, shaded), tail, head (with the
// neck, behind the body), body, leg_br, leg_fr; cow_head_moo is the head mooing. Clips: cow
// (idle, the tail swishing), cow_moo (the head lifts to moo, then nods).
#include <algorithm>
#include <cmath>

#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct CowLook {
  Rgba coat, patches, muzzle, horns, hooves, collar, bell;
};

constexpr Point kNeck{54, -116};

void leg(Pen& p, const CowLook& l, double x, bool far) {
  p.fill(far ? kit::darker(l.coat, 0.14) : l.coat).tube({{x, -80}, {x + 1, -44}, {x, -14}}, 19);
  p.fill(far ? kit::darker(l.hooves, 0.1) : l.hooves).roundRect(x - 11, -16, 23, 16, 5);
}

void tail(Pen& p, const CowLook& l) {
  p.fill(l.coat).tube({{-72, -120}, {-84, -100}, {-86, -76}}, 6);
  p.fill(l.patches).teardrop(-86, -70, 6, 12);
}

void body(Pen& p, const CowLook& l) {
  p.radial(l.coat, kit::darker(l.coat, 0.08), {-10, -120}, 90);
  p.blob({{-74, -96},
          {-64, -126},
          {-10, -134},
          {44, -130},
          {68, -112},
          {70, -88},
          {52, -72},
          {-8, -70},
          {-58, -72},
          {-76, -82}});
  // Patches lie well inside the outline.
  p.noOutline().fill(l.patches);
  p.blob({{-52, -118}, {-30, -124}, {-18, -108}, {-26, -90}, {-48, -92}, {-58, -104}});
  p.blob({{10, -112}, {30, -118}, {42, -102}, {32, -86}, {12, -88}});
  p.blob({{-6, -130}, {8, -130}, {4, -122}, {-8, -122}});
  p.outline();
}

void head(Pen& p, const CowLook& l, bool moo) {
  const kit::Palette& pal = p.palette();
  p.fill(l.coat).tube({{46, -112}, {70, -140}}, 44);
  p.fill(l.collar).tube({{44, -142}, {78, -116}}, 9);
  p.fill(l.bell).roundPolygon({{74, -114}, {82, -114}, {88, -96}, {68, -96}}, 4);
  p.fill(kit::darker(l.bell, 0.2)).thinOutline().circle(78, -94, 3);
  p.outline();
  // The head is drawn a little large, the way calves look.
  p.translate(88, -140).scale(1.15).translate(-88, 140);
  // Horns and ears behind the head.
  p.fill(l.horns).roundPolygon({{70, -162}, {68, -184}, {82, -166}}, 4);
  p.fill(l.coat).roundPolygon({{62, -156}, {36, -164}, {52, -146}}, 6);
  p.noOutline().fill(l.muzzle).roundPolygon({{58, -155}, {44, -160}, {54, -150}}, 3);
  p.outline();
  p.radial(l.coat, kit::darker(l.coat, 0.06), {80, -160}, 50);
  p.blob({{64, -148}, {72, -168}, {94, -172}, {112, -156}, {118, -132}, {104, -118}, {76, -124}});
  p.noOutline().fill(l.patches).blob({{78, -170}, {94, -172}, {96, -158}, {84, -152}});
  p.outline();
  p.fill(l.horns).roundPolygon({{90, -168}, {98, -190}, {104, -164}}, 4);
  // The muzzle, with nostrils, and the mouth shut or open to moo.
  p.fill(l.muzzle).ellipse(112, -122, 22, 17);
  p.noOutline()
      .fill(kit::darker(l.muzzle, 0.3))
      .ellipse(108, -128, 3, 2.5)
      .ellipse(122, -128, 3, 2.5);
  p.outline();
  if (moo) {
    p.fill(kit::darker(pal.hollyDark, 0.35)).thinOutline().ellipse(114, -114, 7, 6);
    p.outline();
    kit::happyEye(p, 92, -150, 16);
  } else {
    p.line({{104, -114}, {112, -112}, {122, -116}}, pal.outlineThin);
    kit::eye(p, 92, -150, 16);
  }
  kit::cheek(p, 90, -134, 6);
}

}  // namespace

void addCow(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("cow");
  const kit::Params c = a.at("look");
  CowLook look{c.color("coat", pal),  c.color("patches", pal), c.color("muzzle", pal),
               c.color("horns", pal), c.color("hooves", pal),  c.color("collar", pal),
               c.color("bell", pal)};
  kit::Rig rig(pal, "cow");
  rig.part(pb, "leg_bl", {-36, -80}, [&](Pen& p) { leg(p, look, -36, true); });
  rig.part(pb, "leg_fl", {36, -80}, [&](Pen& p) { leg(p, look, 36, true); });
  rig.part(pb, "tail", {-72, -120}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "head", kNeck, [&](Pen& p) { head(p, look, false); });
  rig.part(pb, "body", {0, -72}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "leg_br", {-48, -80}, [&](Pen& p) { leg(p, look, -48, false); });
  rig.part(pb, "leg_fr", {48, -80}, [&](Pen& p) { leg(p, look, 48, false); });
  {
    Pen p(pal);
    p.translate(-kNeck.x, -kNeck.y);
    head(p, look, true);
    pb.shape("cow_head_moo", p.shape(), kit::Origin::joint);
  }

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = swingingIdle(rig, idle, {"head"}, "tail", "tailAngle", 0);
  pb.clip("cow", still, kit::Origin::feet);

  // Mooing: the head lifts with the mouth open, then nods down and back to rest.
  const kit::Params moo = a.at("moo");
  int frames = moo.integer("frames"), openTo = moo.integer("openTo");
  double lift = moo.num("liftAngle"), nod = moo.num("nodAngle");
  double split = double(openTo) / frames;
  motion::Motion head{
      [=](double u) {
        // Up and held while the moo lasts, then one nod.
        double t = u < split ? u / split : 0, n = u < split ? 0 : (u - split) / (1 - split);
        double up = t > 0 ? std::min({t / 0.25, (1 - t) / 0.25, 1.0}) : 0;
        up = up * up * (3 - 2 * up);
        return motion::Offset{0, 0, 1, 1, lift * up + nod * (1 - std::cos(2 * M_PI * n)) / 2};
      },
      6};
  kit::ClipBuilder moos =
      swapClip(rig, frames, "head", "cow_head_moo", moo.integer("openFrom"), openTo, head);
  breatheIdle(moos, idle, "body", {});
  moos.find("tail").motion(motion::swing(idle.num("tailAngle"), 2));
  pb.clip("cow_moo", moos, kit::Origin::feet);
}

}  // namespace hh::content
