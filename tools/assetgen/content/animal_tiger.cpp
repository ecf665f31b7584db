// The tiger: a striped cub, side view facing right, about 130 units tall to its ears; origin
// between its paws. Parts: leg_bl, leg_fl (far, shaded), tail, body, leg_br, leg_fr, head.
// Clips: tiger (idle), tiger_pounce (crouch, leap, land), tiger_swish (tail and head).
#include <cmath>
#include <utility>

#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// Builds the tiger cub and its three clips. addTiger turns the settings into a TigerLook, and the
// drawing functions use it to paint parts in one shared space, each registered with its own joint.
// The idle and the swish give simple motions to a few named parts. The pounce instead computes one
// path for the whole body with leap, restates it for each part's joint, and adds reach for the
// legs and tail; both are shaped by hump over clip time from 0 to 1.
struct TigerLook {
  Rgba coat, stripes, muzzle, nose;
};

constexpr Point kMiddle{0, -50};  // the body turns about here when it leaps

// The leg hangs from (x, -48), which must match the joint in its rig.part call. Near legs stand 10
// units behind the far ones, so both pairs show.
void leg(Pen& p, const TigerLook& l, double x, bool far) {
  p.fill(far ? kit::darker(l.coat, 0.16) : l.coat).tube({{x, -48}, {x + 1, -14}}, 18);
  p.line({{x - 8, -32}, {x + 2, -30}}, 4, l.stripes);
  p.fill(far ? kit::darker(l.muzzle, 0.12) : l.muzzle).ellipse(x + 4, -7, 12, 7);
}

void tail(Pen& p, const TigerLook& l) {
  p.fill(l.coat).tube({{-52, -62}, {-72, -68}, {-84, -88}, {-80, -108}}, 11);
  // The first pair spells out its type because auto cannot deduce one from nested braces alone.
  for (auto [a, b] : {std::pair<Point, Point>{{-68, -74}, {-72, -62}}, {{-84, -90}, {-74, -86}}}) {
    p.line({a, b}, 4, l.stripes);
  }
  p.fill(l.stripes).circle(-80, -110, 7);
}

void body(Pen& p, const TigerLook& l) {
  p.radial(kit::lighter(l.coat, 0.16), l.coat, {-6, -76}, 60);
  p.blob({{-56, -54}, {-46, -76}, {0, -80}, {40, -76}, {58, -58}, {48, -38}, {0, -34}, {-46, -38}});
  p.noOutline().fill(l.muzzle).ellipse(6, -39, 30, 6);
  for (double x : {-36.0, -18.0, 0.0, 18.0}) {
    p.line({{x, -80}, {x + 5, -68}, {x + 1, -58}}, 5, l.stripes);
  }
  p.outline();
}

void head(Pen& p, const TigerLook& l) {
  const kit::Palette& pal = p.palette();
  for (double x : {46.0, 74.0}) {
    p.fill(l.coat).circle(x, -118, 10);
    p.noOutline().fill(l.muzzle).circle(x, -117, 5);
    // The outline goes back on inside the loop, or the second ear would be drawn without its rim.
    p.outline();
  }
  p.radial(kit::lighter(l.coat, 0.2), l.coat, {52, -106}, 48).circle(62, -92, 32);
  for (double x : {52.0, 62.0, 72.0}) p.line({{x, -122}, {x, -112}}, 4.5, l.stripes);
  p.line({{32, -92}, {40, -90}}, 4.5, l.stripes).line({{32, -80}, {40, -82}}, 4.5, l.stripes);
  p.fill(l.muzzle).ellipse(84, -80, 19, 13);
  p.fill(l.nose).thinOutline().roundPolygon({{92, -92}, {104, -90}, {98, -83}}, 3);
  p.outline();
  p.line({{80, -72}, {88, -70}, {96, -74}}, pal.outlineThin);
  for (double dy : {-4.0, 2.0}) p.line({{96, -80}, {114, -80 + dy * 1.5}}, 2);
  kit::eye(p, 70, -98, 16);
  kit::cheek(p, 66, -80, 6);
}

// A smooth bump that rises from 0 to 1 midway between a and b and falls back to 0, flat at both
// ends so motions start and stop without a jerk. For a = 0 and b = 0.34, u = 0.085 gives 0.5 and u
// = 0.17 gives 1. The early return keeps the cosine from repeating outside the range.
double hump(double u, double a, double b) {
  if (u <= a || u >= b) return 0;
  return (1 - std::cos(2 * M_PI * (u - a) / (b - a))) / 2;
}

// The pounce of the whole body: crouch with the front low, leap with the nose up, tip
// forward coming down, land with a little dip.
motion::Motion leap(double height) {
  return {[=](double u) {
            motion::Offset o;
            double air = u > 0.22 && u < 0.8 ? (u - 0.22) / 0.58 : 0;
            // Up is negative. The middle term is a parabola that peaks at exactly height when air
            // is 0.5, at u = 0.51, where both dips are 0. The crouch sinks 8 at u = 0.17 and the
            // landing 5 at u = 0.87. Every term is 0 at both ends, so the cub starts and finishes
            // at rest.
            o.dy = 8 * hump(u, 0, 0.34) - height * 4 * air * (1 - air) + 5 * hump(u, 0.74, 1);
            o.dx = 14 * hump(u, 0.2, 1);
            // The peaks fall clear of one another: 7 at u = 0.17, -12 at 0.38 and 10 at 0.65.
            o.rot = 7 * hump(u, 0, 0.34) - 12 * hump(u, 0.2, 0.56) + 10 * hump(u, 0.44, 0.86);
            return o;
          },
          8};
}

// A leg stretched out in the air: forward for the front legs (negative), back for the hind.
motion::Motion reach(double angle) {
  // The stretch is fullest at u = 0.52, almost at the top of the leap, and is gone by 0.86, before
  // the clip ends.
  return {[=](double u) { return motion::Offset{0, 0, 1, 1, angle * hump(u, 0.18, 0.86)}; }, 4};
}

}  // namespace

void addTiger(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("tiger");
  const kit::Params c = a.at("look");
  TigerLook look{c.color("coat", pal), c.color("stripes", pal), c.color("muzzle", pal),
                 c.color("nose", pal)};
  kit::Rig rig(pal, "tiger");
  rig.part(pb, "leg_bl", {-30, -48}, [&](Pen& p) { leg(p, look, -30, true); });
  rig.part(pb, "leg_fl", {38, -48}, [&](Pen& p) { leg(p, look, 38, true); });
  rig.part(pb, "tail", {-52, -62}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "body", {0, -36}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "leg_br", {-40, -48}, [&](Pen& p) { leg(p, look, -40, false); });
  rig.part(pb, "leg_fr", {28, -48}, [&](Pen& p) { leg(p, look, 28, false); });
  rig.part(pb, "head", {40, -66}, [&](Pen& p) { head(p, look); });

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"head"});
  // The tail is not passed to breatheIdle, so its breathing is added here.
  still.find("tail").motion(motion::breathe(idle.num("bob"), 0, idle.integer("repeats")) +
                            motion::swing(idle.num("tailAngle"), idle.integer("repeats")));
  pb.clip("tiger", still, kit::Origin::feet);

  const kit::Params pounce = a.at("pounce");
  motion::Motion body = leap(pounce.num("height"));
  double legs = pounce.num("legAngle");
  kit::ClipBuilder pounces = rig.clip(pounce.integer("frames"));
  for (const kit::RigPart& part : rig.parts()) {
    Placement rest = rig.rest(part.name);
    // Each part turns about its own joint, so the leap is converted for that joint; applied
    // unchanged, it would pull the parts away from each other as the body rotates.
    motion::Motion m = turnAbout(body, kMiddle, {rest.x, rest.y});
    if (part.name == "leg_fl" || part.name == "leg_fr") m = m + reach(-legs);
    if (part.name == "leg_bl" || part.name == "leg_br") m = m + reach(legs);
    // With legAngle 30, the front legs reach -30, the hind legs 30 and the tail -15.
    if (part.name == "tail") m = m + reach(-legs * 0.5);
    pounces.find(part.name).motion(m, 1, pounce.integer("frames"), 3);
  }
  pb.clip("tiger_pounce", pounces, kit::Origin::feet);

  const kit::Params swish = a.at("swish");
  int repeats = swish.integer("repeats");
  kit::ClipBuilder swishes = rig.clip(swish.integer("frames"));
  // Tail and head share one repeat count, so they keep time with each other.
  swishes.find("tail").motion(motion::swing(swish.num("tailAngle"), repeats));
  swishes.find("head").motion(motion::swing(swish.num("headAngle"), repeats));
  pb.clip("tiger_swish", swishes, kit::Origin::feet);
}

}  // namespace hh::content
