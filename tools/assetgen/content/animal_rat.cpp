// The rat: a little grey rat, side view facing right, about 80 units tall to its ears and 180
// long with the tail; origin between its paws. Parts: leg_bl, leg_fl (far, shaded), tail,
// body, leg_br, leg_fr, head. Clips: rat (idle, sniffing), rat_walk (a scurry on the spot).
#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct RatLook {
  Rgba coat, belly, pink;
};

// Drawn small and then enlarged, so that it stands beside the others at a readable size.
constexpr double kSize = 1.35;

Point at(double x, double y) {
  return {x * kSize, y * kSize};
}

void leg(Pen& p, const RatLook& l, double x, bool far) {
  p.scale(kSize);
  p.fill(far ? kit::darker(l.coat, 0.18) : l.coat).tube({{x, -16}, {x, -5}}, 9);
  p.fill(far ? kit::darker(l.pink, 0.12) : l.pink).ellipse(x + 3, -3, 6.5, 3);
}

void tail(Pen& p, const RatLook& l) {
  p.scale(kSize);
  p.fill(l.pink).tube({{-32, -18}, {-52, -10}, {-70, -16}, {-78, -32}, {-74, -44}}, 5);
}

void body(Pen& p, const RatLook& l) {
  p.scale(kSize);
  p.radial(kit::lighter(l.coat, 0.2), l.coat, {-8, -38}, 44);
  p.blob(
      {{-36, -20}, {-28, -38}, {-4, -45}, {18, -38}, {28, -24}, {20, -10}, {-4, -8}, {-30, -10}});
  p.noOutline().fill(l.belly).ellipse(0, -13, 20, 5);
  p.outline();
}

void head(Pen& p, const RatLook& l) {
  p.fill(kit::darker(l.coat, 0.15)).circle(14, -47, 10);  // far ear
  p.radial(kit::lighter(l.coat, 0.22), l.coat, {22, -40}, 34);
  p.blob({{12, -42}, {28, -46}, {44, -36}, {55, -26}, {46, -18}, {26, -15}, {12, -24}});
  p.fill(l.pink).circle(55, -26, 4.5);
  p.fill(l.coat).circle(22, -48, 12);
  p.noOutline().fill(l.pink).circle(23, -48, 6.5);
  p.outline();
  kit::eye(p, 37, -33, 11);
  kit::cheek(p, 41, -23, 4);
  for (double dy : {-5.0, 1.0}) p.line({{50, -24}, {64, -24 + dy * 1.6}}, 1.8);
}

}  // namespace

void addRat(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("rat");
  const kit::Params c = a.at("look");
  RatLook look{c.color("coat", pal), c.color("belly", pal), c.color("pink", pal)};
  kit::Rig rig(pal, "rat");
  rig.part(pb, "leg_bl", at(-16, -16), [&](Pen& p) { leg(p, look, -16, true); });
  rig.part(pb, "leg_fl", at(18, -16), [&](Pen& p) { leg(p, look, 18, true); });
  rig.part(pb, "tail", at(-32, -18), [&](Pen& p) { tail(p, look); });
  rig.part(pb, "body", at(0, -9), [&](Pen& p) { body(p, look); });
  rig.part(pb, "leg_br", at(-22, -16), [&](Pen& p) { leg(p, look, -22, false); });
  rig.part(pb, "leg_fr", at(12, -16), [&](Pen& p) { leg(p, look, 12, false); });
  rig.part(pb, "head", at(16, -28), [&](Pen& p) { head(p, look); });

  // Idle: breathing, a sniffing nod and a lazy tail.
  const kit::Params idle = a.at("idle");
  int repeats = idle.integer("repeats");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  motion::Motion carried = motion::breathe(idle.num("bob"), 0, repeats);
  breatheIdle(still, idle, "body", {});
  still.find("head").motion(carried + motion::shake(idle.num("sniffAngle"), 2 * repeats));
  still.find("tail").motion(carried + motion::swing(idle.num("tailAngle"), 1));
  pb.clip("rat", still, kit::Origin::feet);

  // Scurrying: quick little steps, diagonal legs together, the tail streaming.
  const kit::Params walk = a.at("walk");
  int steps = walk.integer("steps");
  double bob = walk.num("bob");
  kit::ClipBuilder walks = fourLegWalk(rig, walk);
  walks.find("head").motion(motion::walk(bob, walk.num("headAngle"), steps));
  walks.find("tail").motion(motion::walk(bob, 0, steps) +
                            motion::swing(walk.num("tailAngle"), steps / 2));
  pb.clip("rat_walk", walks, kit::Origin::feet);
}

}  // namespace hh::content
