// The bell: a golden bell under a holly bow, about 110 units tall; origin at the top of the
// bow, where it hangs. Parts: clapper (behind), body; both turn about the hook.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct BellLook {
  Rgba metal, bow, leaves, berries;
};

void clapper(Pen& p, const BellLook& l) {
  p.fill(kit::darker(l.metal, 0.25)).tube({{0, 40}, {0, 86}}, 6);
  p.fill(kit::darker(l.metal, 0.1)).circle(0, 92, 9);
}

void body(Pen& p, const BellLook& l) {
  const kit::Palette& pal = p.palette();
  // Leaves behind the bow.
  for (double side : {-1.0, 1.0}) {
    auto s = p.scoped();
    p.rotateAbout(side * 24, side * 26, 22).fill(l.leaves).ellipse(side * 26, 22, 17, 8);
    p.line({{side * 14, 22}, {side * 38, 22}}, 2.5, kit::darker(l.leaves, 0.3));
  }
  p.linear(pal.goldLight, l.metal, {-30, 0}, {10, 0});
  p.moveTo(-16, 24)
      .curveTo(-16, 22, 16, 22, 16, 24)
      .curveTo(30, 30, 28, 64, 50, 80)
      .lineTo(-50, 80)
      .curveTo(-28, 64, -30, 30, -16, 24)
      .closePath()
      .endPath();
  p.linear(l.metal, kit::darker(l.metal, 0.12), {0, 74}, {0, 90}).roundRect(-54, 74, 108, 14, 7);
  p.line({{-14, 36}, {-20, 56}, {-30, 70}}, 5, kit::withAlpha(pal.snow, 0.7));
  // The bow: two loops, two tails and a knot.
  p.fill(l.bow);
  p.roundPolygon({{-2, 16}, {-22, 42}, {-9, 46}, {5, 20}}, 2);
  p.roundPolygon({{2, 16}, {22, 42}, {9, 46}, {-5, 20}}, 2);
  p.blob({{0, 14}, {-14, 4}, {-26, 6}, {-28, 18}, {-18, 24}});
  p.blob({{0, 14}, {14, 4}, {26, 6}, {28, 18}, {18, 24}});
  p.fill(kit::darker(l.bow, 0.1)).circle(0, 15, 7);
  p.fill(l.berries).thinOutline().circle(-8, 24, 4).circle(7, 25, 4);
}

}  // namespace

void addBell(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.looks.at("bell");
  BellLook look{c.color("metal", pal), c.color("bow", pal), c.color("leaves", pal),
                c.color("berries", pal)};
  kit::Rig rig(pal, "bell");
  rig.part(pb, "clapper", {0, 0}, [&](Pen& p) { clapper(p, look); });
  rig.part(pb, "body", {0, 0}, [&](Pen& p) { body(p, look); });

  const kit::Params m = src.motions.at("bell");
  const kit::Params idle = m.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  for (const char* part : {"clapper", "body"}) {
    still.find(part).motion(motion::swing(idle.num("angle"), idle.integer("repeats")));
  }
  pb.clip("bell", still, kit::Origin::top);

  // Ringing: the bell rattles and its clapper swings wider.
  const kit::Params shake = m.at("shake");
  int repeats = shake.integer("repeats");
  kit::ClipBuilder rings = rig.clip(shake.integer("frames"));
  rings.find("body").motion(motion::shake(shake.num("angle"), repeats));
  rings.find("clapper").motion(motion::shake(shake.num("clapper"), repeats));
  pb.clip("bell_shake", rings, kit::Origin::top);
}

}  // namespace hh::content
