// The cat: sitting, front view, about 140 units tall to the ear tips; origin between its
// paws. Parts: tail (behind), body, head.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// addCat fills these fields by position, and all four are Rgba, so reordering them still compiles
// but swaps colours on the finished cat.
struct CatLook {
  Rgba coat, stripes, muzzle, nose;
};

void tail(Pen& p, const CatLook& l) {
  p.fill(l.coat).tube({{24, -10}, {50, -16}, {60, -40}, {52, -62}}, 12);
  p.line({{56, -28}, {64, -30}}, 4, l.stripes).line({{59, -44}, {67, -42}}, 4, l.stripes);
}

void body(Pen& p, const CatLook& l) {
  p.radial(kit::lighter(l.coat, 0.14), l.coat, {-8, -50}, 60);
  // Left and right points mirror each other about x = 0. The base curve sags slightly: at its
  // middle y is (-2 + 3 + 3 - 2) / 8 = 0.25, so the cat rests on the ground line.
  p.moveTo(-32, -2)
      .curveTo(-42, -24, -36, -52, -22, -64)
      .lineTo(22, -64)
      .curveTo(36, -52, 42, -24, 32, -2)
      .curveTo(12, 1, -12, 1, -32, -2)
      .closePath()
      .endPath();
  p.noOutline().fill(l.muzzle).ellipse(0, -30, 15, 22);
  for (double y : {-40.0, -26.0}) {
    p.line({{-36, y}, {-28, y + 2}}, 4, l.stripes).line({{36, y}, {28, y + 2}}, 4, l.stripes);
  }
  p.outline().fill(l.muzzle).ellipse(-14, -5, 12, 7).ellipse(14, -5, 12, 7);
}

void head(Pen& p, const CatLook& l) {
  const kit::Palette& pal = p.palette();
  for (int side : {-1, 1}) {
    // The scope confines the mirroring to one ear. If it leaked out, everything drawn later would
    // be flipped, including the highlight placed left of centre.
    auto s = p.scoped();
    if (side > 0) p.mirrorX();
    p.fill(l.coat).roundPolygon({{-40, -100}, {-34, -140}, {-8, -118}}, 6);
    p.noOutline().fill(l.nose).roundPolygon({{-32, -108}, {-30, -130}, {-16, -118}}, 4);
    p.outline();
  }
  // Drawn after the ears so that it hides their lower corners: the ellipse spans y from -127 to
  // -61, and the ears reach down to -100.
  p.radial(kit::lighter(l.coat, 0.16), l.coat, {-12, -108}, 50).ellipse(0, -94, 42, 33);
  for (double x : {-8.0, 0.0, 8.0}) p.line({{x, -126}, {x * 1.2, -116}}, 4, l.stripes);
  p.fill(l.muzzle).noOutline().ellipse(-9, -80, 11, 8.5).ellipse(9, -80, 11, 8.5);
  p.outline();
  p.fill(l.nose).thinOutline().roundPolygon({{-5, -88}, {5, -88}, {0, -83}}, 2);
  p.line({{-8, -78}, {-4, -76}, {0, -80}, {4, -76}, {8, -78}}, pal.outlineThin);
  kit::eye(p, -17, -98, 17);
  kit::eye(p, 17, -98, 17);
  kit::cheek(p, -27, -84, 6);
  kit::cheek(p, 27, -84, 6);
  for (int side : {-1, 1}) {
    // The sign has to be a double: a computed int inside a braced Point would be a narrowing
    // conversion, which does not compile.
    double s = side;
    p.line({{s * 20, -84}, {s * 50, -90}}, 2.5).line({{s * 20, -80}, {s * 50, -78}}, 2.5);
  }
}

}  // namespace

void addCat(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.looks.at("cat");
  CatLook look{c.color("coat", pal), c.color("stripes", pal), c.color("muzzle", pal),
               c.color("nose", pal)};
  kit::Rig rig(pal, "cat");
  // The joint repeats the first point of the tail's tube, so a swing turns the tail about its
  // root. Move both together.
  rig.part(pb, "tail", {24, -10}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "body", {0, -2}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "head", {0, -64}, [&](Pen& p) { head(p, look); });

  const kit::Params m = src.motions.at("cat");
  const kit::Params idle = m.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  // The tail is left out of the carried parts because its root lies near the ground; it only
  // swings, with the same repeat count as the breathing.
  breatheIdle(still, idle, "body", {"head"});
  still.find("tail").motion(motion::swing(idle.num("tailAngle"), idle.integer("repeats")));
  pb.clip("cat", still, kit::Origin::feet);

  // A happy swish of the tail with a tilt of the head.
  const kit::Params swish = m.at("swish");
  // The body gets no motion in this clip. Tail and head share one repeat count, which keeps the
  // tilt in step with the swish.
  kit::ClipBuilder swishes = rig.clip(swish.integer("frames"));
  int repeats = swish.integer("repeats");
  swishes.find("tail").motion(motion::swing(swish.num("tailAngle"), repeats));
  swishes.find("head").motion(motion::swing(swish.num("headAngle"), repeats));
  pb.clip("cat_swish", swishes, kit::Origin::feet);
}

}  // namespace hh::content
