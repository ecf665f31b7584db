// The fireplace: a brick hearth under a wooden mantel, about 255 units wide and 225 tall;
// origin at the middle of its hearth stone. The clip fire (lit) has parts place (the hearth
// and its dark opening), glow, flame_l, flame_r, flame_c and logs; the flames show
// fire_flame_small and fire_flame, each with its origin at its base. fire_out is the hearth
// with the fire gone out and a wisp of smoke rising from the logs.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct FireLook {
  Rgba bricks, mortar, mantel, opening, logs, flame, flameMid, flameCore, holly, berries;
};

void hearth(Pen& p, const FireLook& l) {
  const kit::Palette& pal = p.palette();
  p.fill(l.bricks).roundRect(-112, -196, 224, 196, 8);
  // Rows of bricks, each row set half a brick along from the one below.
  for (int row = 0; row < 9; ++row) {
    double y = -14 - row * 20.5;
    p.line({{-106, y}, {106, y}}, 2.5, l.mortar);
    for (double x = -96 + (row % 2) * 18; x < 106; x += 36) {
      p.line({{x, y}, {x, y - 20}}, 2.5, l.mortar);
    }
  }
  p.outline().noFill().roundRect(-112, -196, 224, 196, 8);
  // The opening, an arch, dark inside.
  p.linear(kit::lighter(l.opening, 0.12), l.opening, {0, -130}, {0, 0});
  p.moveTo(-70, -2)
      .lineTo(-70, -96)
      .curveTo(-70, -150, 70, -150, 70, -96)
      .lineTo(70, -2)
      .closePath()
      .endPath();
  p.fill(pal.grey).roundRect(-124, -14, 248, 14, 6);  // the hearth stone
  p.radial(kit::lighter(l.mantel, 0.15), l.mantel, {-60, -210}, 160);
  p.roundRect(-128, -214, 256, 24, 8);
  // A sprig of holly on the mantel.
  for (double turn : {-30.0, 30.0}) {
    auto s = p.scoped();
    p.rotateAbout(turn, 70, -214).fill(l.holly).ellipse(70 + turn * 0.5, -218, 14, 6);
  }
  p.fill(l.berries).thinOutline().circle(66, -220, 4).circle(74, -222, 4);
  p.outline();
}

void glow(Pen& p, const FireLook& l) {
  p.noOutline().radial(kit::withAlpha(l.flameMid, 0.55), kit::withAlpha(l.flameMid, 0), {0, -40},
                       76);
  p.moveTo(-64, -6)
      .lineTo(-64, -94)
      .curveTo(-64, -140, 64, -140, 64, -94)
      .lineTo(64, -6)
      .closePath()
      .endPath();
}

void logs(Pen& p, const FireLook& l) {
  for (double turn : {-10.0, 10.0}) {
    auto s = p.scoped();
    p.rotateAbout(turn, 0, -22).fill(l.logs).roundRect(-54, -32, 108, 20, 10);
    p.fill(kit::lighter(l.logs, 0.35)).thinOutline().ellipse(turn > 0 ? 46 : -46, -22, 6, 8);
    p.outline();
  }
}

ShapeData flame(const kit::Palette& pal, const FireLook& l, double size) {
  Pen p(pal);
  p.scale(size).fill(l.flame).teardrop(0, -26, 26, 60);
  p.noOutline().fill(l.flameMid).teardrop(0, -20, 17, 40);
  p.fill(l.flameCore).teardrop(0, -14, 9, 20);
  return p.shape();
}

void wisp(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.line({{0, -30}, {-10, -60}, {6, -88}, {-6, -116}}, 7, kit::withAlpha(pal.grey, 0.6));
  p.line({{14, -34}, {22, -58}, {12, -80}}, 5, kit::withAlpha(pal.grey, 0.45));
}

}  // namespace

void addFire(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params o = src.objects.at("fire");
  const kit::Params c = o.at("look");
  FireLook look{c.color("bricks", pal),   c.color("mortar", pal),    c.color("mantel", pal),
                c.color("opening", pal),  c.color("logs", pal),      c.color("flame", pal),
                c.color("flameMid", pal), c.color("flameCore", pal), c.color("holly", pal),
                c.color("berries", pal)};
  pb.shape("fire_flame", flame(pal, look, 1), kit::Origin::joint);
  pb.shape("fire_flame_small", flame(pal, look, 0.75), kit::Origin::joint);
  kit::Rig rig(pal, "fire");
  rig.part(pb, "place", {0, 0}, [&](Pen& p) { hearth(p, look); });
  rig.part(pb, "glow", {0, -20}, [&](Pen& p) { glow(p, look); });
  rig.partSymbol("flame_l", {-26, -24}, "fire_flame_small");
  rig.partSymbol("flame_r", {28, -24}, "fire_flame_small");
  rig.partSymbol("flame_c", {0, -24}, "fire_flame");
  rig.part(pb, "logs", {0, -22}, [&](Pen& p) { logs(p, look); });

  // Lit: each flame flickers at its own pace; the glow breathes with them.
  const kit::Params lit = o.at("lit");
  int frames = lit.integer("frames");
  double flicker = lit.num("flicker"), sway = lit.num("sway");
  kit::ClipBuilder fire = rig.clip(frames);
  const struct {
    const char* name;
    double sway;
    int beats;
  } flames[] = {{"flame_l", -1, 3}, {"flame_r", 1, 4}, {"flame_c", 0.6, 5}};
  for (const auto& f : flames) {
    fire.find(f.name).motion(
        motion::squash(flicker, f.beats) + motion::swing(sway * f.sway, f.beats - 1), 1, frames, 3);
  }
  fire.find("glow").motion(motion::breathe(0, lit.num("glow"), 3));
  pb.clip("fire", fire, kit::Origin::feet);

  Pen out(pal);
  hearth(out, look);
  logs(out, look);
  wisp(out);
  pb.shape("fire_out", out.shape(), kit::Origin::feet);
}

}  // namespace hh::content
