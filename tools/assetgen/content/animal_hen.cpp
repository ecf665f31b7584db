// The hen: a plump brown hen with a red comb, side view facing right, about 100 units tall;
// origin between her feet. Parts: legs, body (with the tail), wing, head. Clips: hen (idle),
// hen_peck (bends to peck at the ground), hen_flap.
#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// Draws the hen from four parts and builds her idle, pecking and flapping clips. addHen turns the
// "hen" entry into a HenLook for the drawing functions, then adds legs, body, wing and head from
// back to front. Each clip then gives motions to those same parts, and parts that must travel
// together are given a shared motion, with any movement of their own added on top.
struct HenLook {
  Rgba feathers, wing, tail, comb, beak, legs;
};

// The body's joint, and also the point that the wing and head turn about when she bends, so the
// three tip as one.
constexpr Point kHip{0, -24};

void legs(Pen& p, const HenLook& l) {
  // Both legs belong to one part, so they can only move together.
  for (double x : {-8.0, 6.0}) {
    p.line({{x, -26}, {x + 1, -4}}, 5, l.legs);
    p.line({{x - 7, -1.5}, {x + 1, -4}, {x + 10, -1.5}}, 4.5, l.legs);
  }
}

void body(Pen& p, const HenLook& l) {
  // Tail feathers stand up behind.
  for (double turn : {-62.0, -36.0, -10.0}) {
    // Undoes the turn after each feather. Without it the angles would add up: -62, then -98, then
    // -108.
    auto s = p.scoped();
    // The turning point (-26, -52) is the feather's lower end, since -76 + 24 = -52, so the three
    // fan out from one root. Only the -62 feather, the lowest, passes the -40 test and is
    // darkened.
    p.rotateAbout(turn, -26, -52).fill(turn < -40 ? kit::darker(l.tail, 0.1) : l.tail);
    p.ellipse(-26, -76, 11, 24);
  }
  // Painted after the tail so that the body covers the feather roots.
  p.radial(kit::lighter(l.feathers, 0.18), l.feathers, {-4, -58}, 56);
  p.blob({{-36, -44},
          {-34, -62},
          {-14, -62},
          {8, -60},
          {26, -58},
          {34, -40},
          {22, -24},
          {0, -18},
          {-24, -24}});
  p.noOutline().fill(kit::lighter(l.feathers, 0.22)).ellipse(14, -30, 14, 7);
  p.outline();
}

void wing(Pen& p, const HenLook& l) {
  p.radial(kit::lighter(l.wing, 0.15), l.wing, {-6, -48}, 30);
  p.blob({{-2, -52}, {-24, -50}, {-32, -36}, {-20, -28}, {0, -32}, {8, -42}});
  p.thinOutline().line({{-24, -38}, {-14, -34}}, 2.5).line({{-18, -44}, {-6, -40}}, 2.5);
}

void head(Pen& p, const HenLook& l) {
  // The comb comes first so that the head hides the lower part of its three circles.
  p.fill(l.comb).circle(18, -90, 5.5).circle(26, -93, 6).circle(34, -89, 5);
  p.radial(kit::lighter(l.feathers, 0.2), l.feathers, {20, -82}, 30);
  p.blob({{8, -58}, {10, -78}, {22, -88}, {36, -84}, {42, -70}, {36, -56}, {22, -50}});
  p.fill(l.comb).teardrop(39, -56, 5, 9);
  p.fill(l.beak).roundPolygon({{34, -80}, {56, -71}, {34, -62}}, 4);
  kit::eye(p, 28, -75, 12);
  kit::cheek(p, 30, -63, 4);
}

}  // namespace

void addHen(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("hen");
  const kit::Params c = a.at("look");
  HenLook look{c.color("feathers", pal), c.color("wing", pal), c.color("tail", pal),
               c.color("comb", pal),     c.color("beak", pal), c.color("legs", pal)};
  kit::Rig rig(pal, "hen");
  rig.part(pb, "legs", {0, -26}, [&](Pen& p) { legs(p, look); });
  rig.part(pb, "body", kHip, [&](Pen& p) { body(p, look); });
  rig.part(pb, "wing", {0, -50}, [&](Pen& p) { wing(p, look); });
  rig.part(pb, "head", {18, -54}, [&](Pen& p) { head(p, look); });

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = swingingIdle(rig, idle, {"wing"}, "head", "headAngle", 1);
  pb.clip("hen", still, kit::Origin::feet);

  // Pecking: she tips forward from the hips and her head dips further to the ground.
  const kit::Params peck = a.at("peck");
  int pecks = peck.integer("repeats");
  motion::Motion bend = lean(peck.num("bodyAngle"), 0.2, pecks);
  kit::ClipBuilder pecking = rig.clip(peck.integer("frames"));
  // The legs are left out, so her feet stay planted while the rest tips.
  turnGroup(pecking, rig, {"body", "wing"}, bend, kHip);
  Placement neck = rig.rest("head");
  // The head needs both motions: turnAbout carries the neck along with the body's tilt about the
  // hip, and the extra lean dips the head about its own joint. With the lean alone it would come
  // away from the body. Both leans use the same 0.2 and peck count to stay in time.
  pecking.find("head").motion(turnAbout(bend, kHip, {neck.x, neck.y}) +
                              lean(peck.num("headAngle"), 0.2, pecks));
  pb.clip("hen_peck", pecking, kit::Origin::feet);

  // Flapping with a little hop.
  const kit::Params flap = a.at("flap");
  int beats = flap.integer("repeats");
  motion::Motion lift = motion::bounce(flap.num("lift"), beats);
  kit::ClipBuilder flaps = rig.clip(flap.integer("frames"));
  // Every part gets the same lift, the wing's being added to its beat below; a part without it
  // would stay behind during the hop.
  for (const char* part : {"legs", "body", "head"}) flaps.find(part).motion(lift);
  flaps.find("wing").motion(lift + motion::flap(flap.num("angle"), beats));
  pb.clip("hen_flap", flaps, kit::Origin::feet);
}

}  // namespace hh::content
