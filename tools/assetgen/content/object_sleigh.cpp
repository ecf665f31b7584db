// The sleigh: a red sleigh with a tall back, a curled front and golden runners, side view
// facing right, about 290 units long and 150 tall; origin under its middle, on the snow.
// Parts: runners, body. The variant with a strap of bells adds strap and bell_1..bell_3
// (each a sleigh_bell, hanging from its top). Clips: sleigh (resting, a gentle bob),
// sleigh_bells (the bells jingle).
#include <string>

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct SleighLook {
  Rgba body, trim, runners, seat, strap, bells;
};

void runners(Pen& p, const SleighLook& l) {
  p.fill(l.runners);
  for (double x : {-84.0, -10.0, 62.0}) p.tube({{x, -34}, {x + 4, -12}}, 8);
  p.tube(
      {{-132, -18}, {-120, -9}, {0, -9}, {110, -9}, {138, -22}, {146, -48}, {134, -60}, {124, -50}},
      9);
}

void body(Pen& p, const SleighLook& l) {
  const kit::Palette& pal = p.palette();
  // The cushion shows above the side, behind the back rest.
  p.fill(l.seat).roundRect(-112, -96, 130, 26, 12);
  p.radial(kit::lighter(l.body, 0.16), l.body, {-60, -110}, 170);
  p.moveTo(-122, -30)
      .curveTo(-132, -70, -136, -120, -116, -140)
      .curveTo(-104, -150, -86, -144, -84, -126)
      .curveTo(-82, -104, -70, -84, -40, -80)
      .lineTo(40, -80)
      .curveTo(70, -80, 86, -96, 96, -116)
      .curveTo(104, -134, 128, -132, 130, -114)
      .curveTo(132, -94, 116, -62, 96, -44)
      .curveTo(80, -30, 60, -28, 40, -28)
      .lineTo(-100, -28)
      .curveTo(-112, -28, -120, -28, -122, -30)
      .closePath()
      .endPath();
  // Gold trim: a band along the side and scrolls at the back and the front.
  p.line({{-112, -44}, {-40, -46}, {40, -46}, {88, -54}}, 6, l.trim);
  p.line({{-116, -60}, {-118, -100}, {-110, -126}, {-98, -128}}, 5, l.trim);
  p.line({{104, -110}, {114, -122}, {122, -114}, {116, -100}}, 5, l.trim);
  p.fill(l.trim).star(-20, -62, 5, 11, 5, 2);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.35)).ellipse(-10, -72, 60, 4);
  p.outline();
}

void strap(Pen& p, const SleighLook& l) {
  p.fill(l.strap).tube({{-108, -62}, {-50, -52}, {10, -50}, {70, -54}, {90, -64}}, 7);
}

ShapeData bell(const kit::Palette& pal, const SleighLook& l) {
  Pen p(pal);
  p.fill(l.strap).thinOutline().circle(0, 3, 3.5);
  p.outline().radial(kit::lighter(l.bells, 0.35), l.bells, {-4, 10}, 14).circle(0, 14, 10);
  p.line({{-5, 16}, {5, 16}}, 2.5).fill(kit::darker(l.bells, 0.3)).noOutline().circle(0, 20, 2.5);
  return p.shape();
}

}  // namespace

void addSleigh(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params o = src.objects.at("sleigh");
  const kit::Params c = o.at("look");
  SleighLook look{c.color("body", pal), c.color("trim", pal),  c.color("runners", pal),
                  c.color("seat", pal), c.color("strap", pal), c.color("bells", pal)};
  kit::Rig rig(pal, "sleigh");
  rig.part(pb, "runners", {0, 0}, [&](Pen& p) { runners(p, look); });
  rig.part(pb, "body", {0, -30}, [&](Pen& p) { body(p, look); });

  // Resting on the snow: the body rides a little on its runners.
  const kit::Params idle = o.at("idle");
  int repeats = idle.integer("repeats");
  motion::Motion ride = motion::breathe(idle.num("bob"), 0, repeats);
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  still.find("body").motion(ride);
  pb.clip("sleigh", still, kit::Origin::feet);

  // With bells: a strap along the side, three bells jingling out of step.
  rig.part(pb, "strap", {0, -56}, [&](Pen& p) { strap(p, look); });
  pb.shape("sleigh_bell", bell(pal, look), kit::Origin::top);
  const double bellsAt[] = {-76, -20, 40};
  for (int i = 0; i < 3; ++i) {
    rig.partSymbol("bell_" + std::to_string(i + 1), {bellsAt[i], -54}, "sleigh_bell");
  }
  const kit::Params jingle = o.at("jingle");
  kit::ClipBuilder bells = rig.clip(jingle.integer("frames"));
  int shakes = jingle.integer("repeats");
  for (const char* part : {"body", "strap"}) bells.find(part).motion(ride);
  for (int i = 0; i < 3; ++i) {
    bells.find("bell_" + std::to_string(i + 1))
        .motion(ride + motion::shake((i % 2 ? -1 : 1) * jingle.num("angle"), shakes + i));
  }
  pb.clip("sleigh_bells", bells, kit::Origin::feet);
}

}  // namespace hh::content
