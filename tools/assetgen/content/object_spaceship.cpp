// The spaceship: a round, friendly rocket with fins and a porthole, about 250 units tall with
// its flame; origin at the middle of its body. Parts: flame (behind, its origin at the
// nozzle), body. Clip: spaceship (hovering, the flame flickering).
#include <cmath>

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct ShipLook {
  Rgba hull, shade, nose, fins, window, rim, nozzle, flame, flameCore;
};

constexpr Point kNozzle{0, 86};

void flame(Pen& p, const ShipLook& l) {
  p.save().mirrorY();  // a teardrop pointing down, out of the nozzle
  p.fill(l.flame).teardrop(0, -110, 24, 44);
  p.noOutline().fill(l.flameCore).teardrop(0, -104, 13, 26);
  p.restore();
}

void body(Pen& p, const ShipLook& l) {
  const kit::Palette& pal = p.palette();
  // Fins behind the hull, then the hull with its nose cone, porthole and rivets.
  p.fill(l.fins);
  p.roundPolygon({{-44, 10}, {-78, 56}, {-74, 84}, {-36, 64}}, 8);
  p.roundPolygon({{44, 10}, {78, 56}, {74, 84}, {36, 64}}, 8);
  p.fill(l.nozzle).roundRect(-26, 66, 52, 20, 6);
  p.radial(l.hull, l.shade, {-18, -20}, 110);
  p.moveTo(0, -118)
      .curveTo(36, -96, 60, -40, 56, 10)
      .curveTo(54, 50, 36, 74, 0, 76)
      .curveTo(-36, 74, -54, 50, -56, 10)
      .curveTo(-60, -40, -36, -96, 0, -118)
      .closePath()
      .endPath();
  p.radial(kit::lighter(l.nose, 0.2), l.nose, {-10, -100}, 50);
  p.moveTo(0, -118)
      .curveTo(20, -106, 36, -86, 44, -66)
      .curveTo(20, -58, -20, -58, -44, -66)
      .curveTo(-36, -86, -20, -106, 0, -118)
      .closePath()
      .endPath();
  p.fill(l.rim).circle(0, -14, 28);
  p.radial(kit::lighter(l.window, 0.3), l.window, {-8, -22}, 26).circle(0, -14, 19);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.8)).ellipse(-7, -22, 6, 4).circle(6, -6, 2.5);
  p.outline();
  for (double x : {-30.0, 0.0, 30.0})
    p.fill(l.rim).thinOutline().circle(x, 42 - std::abs(x) * 0.3, 4.5);
}

}  // namespace

void addSpaceship(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params o = src.objects.at("spaceship");
  const kit::Params c = o.at("look");
  ShipLook look{c.color("hull", pal),   c.color("shade", pal),  c.color("nose", pal),
                c.color("fins", pal),   c.color("window", pal), c.color("rim", pal),
                c.color("nozzle", pal), c.color("flame", pal),  c.color("flameCore", pal)};
  kit::Rig rig(pal, "spaceship");
  rig.part(pb, "flame", kNozzle, [&](Pen& p) { flame(p, look); });
  rig.part(pb, "body", {0, 0}, [&](Pen& p) { body(p, look); });

  // Hovering: ship and flame bob together; the flame flickers longer and shorter.
  const kit::Params idle = o.at("idle");
  int repeats = idle.integer("repeats");
  motion::Motion hover = motion::breathe(idle.num("bob"), 0, repeats);
  kit::ClipBuilder ship = rig.clip(idle.integer("frames"));
  ship.find("body").motion(hover + motion::swing(idle.num("rock"), repeats));
  ship.find("flame").motion(hover + motion::squash(-idle.num("flicker"), idle.integer("flickers")) +
                            motion::swing(idle.num("flameSway"), idle.integer("flickers")));
  pb.clip("spaceship", ship, kit::Origin::centre);
}

}  // namespace hh::content
