// The house: a snowy cottage, about 235 units tall and 230 wide; origin at the middle of its
// base. house_dark and house_lit are its two looks; the clip house shows them on frames 1 and
// 2 and stops on frame 1, so a tap that plays it lights the windows.
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::content {
namespace {

using kit::Pen;

struct HouseLook {
  Rgba walls, roof, door, wreath;
};

void window(Pen& p, double x, double y, bool lit) {
  const kit::Palette& pal = p.palette();
  double w = 38, h = 34;
  if (lit) {
    p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.7), kit::withAlpha(pal.goldLight, 0),
                         {x + w / 2, y + h / 2}, 40);
    p.circle(x + w / 2, y + h / 2, 40);
    p.outline().radial(pal.goldLight, pal.gold, {x + w / 2, y + h / 2}, 28);
  } else {
    p.linear(pal.nightLight, pal.night, {x, y}, {x, y + h});
  }
  p.roundRect(x, y, w, h, 5);
  p.thinOutline().line({{x + w / 2, y + 2}, {x + w / 2, y + h - 2}}, 4);
  p.line({{x + 2, y + h / 2}, {x + w - 2, y + h / 2}}, 4);
  p.outline().fill(pal.snow).roundRect(x - 5, y + h - 2, w + 10, 9, 4.5);
}

ShapeData house(const kit::Palette& pal, const HouseLook& l, bool lit) {
  Pen p(pal);
  // Chimney behind the roof, with a cap of snow.
  p.fill(pal.hollyDark).rect(38, -214, 26, 60);
  p.fill(pal.snow).roundRect(34, -222, 34, 13, 6.5);
  p.fill(l.walls).rect(-84, -128, 168, 124);
  for (double y : {-104.0, -80.0, -56.0, -32.0}) {
    p.line({{-80, y}, {80, y}}, 2.5, kit::darker(l.walls, 0.18));
  }
  p.fill(l.roof).roundPolygon({{-108, -118}, {0, -206}, {108, -118}}, 8);
  p.fill(pal.snow).roundPolygon({{-116, -114},
                                 {0, -214},
                                 {116, -114},
                                 {100, -108},
                                 {84, -122},
                                 {64, -126},
                                 {34, -152},
                                 {0, -180},
                                 {-34, -152},
                                 {-64, -126},
                                 {-84, -122},
                                 {-100, -108}},
                                10);
  window(p, -70, -104, lit);
  window(p, 32, -104, lit);
  // Door with a wreath.
  p.fill(l.door)
      .moveTo(-20, -4)
      .lineTo(-20, -56)
      .curveTo(-20, -74, 20, -74, 20, -56)
      .lineTo(20, -4)
      .closePath()
      .endPath();
  p.fill(pal.gold).thinOutline().circle(12, -32, 3.5);
  p.outline().fill(l.wreath).beginPath().circle(0, -48, 11).circle(0, -48, 5).endPath(true);
  p.fill(pal.holly).thinOutline().circle(-4, -38, 3).circle(4, -38, 3);
  p.outline();
  // Snow drifts along the base.
  p.fill(pal.snow)
      .moveTo(-118, 0)
      .curveTo(-114, -14, -70, -20, -24, -6)
      .lineTo(24, -6)
      .curveTo(70, -20, 114, -14, 118, 0)
      .closePath()
      .endPath();
  return p.shape();
}

}  // namespace

void addHouse(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.looks.at("house");
  HouseLook look{c.color("walls", pal), c.color("roof", pal), c.color("door", pal),
                 c.color("wreath", pal)};
  pb.shape("house_dark", house(pal, look, false), kit::Origin::feet);
  pb.shape("house_lit", house(pal, look, true), kit::Origin::feet);
  kit::ClipBuilder clip(2);
  int layer = clip.layer();
  clip.span(layer, "house_dark", "dark", 1, 1);
  clip.span(layer, "house_lit", "lit", 2, 2);
  clip.stop(1);
  pb.clip("house", clip, kit::Origin::feet);
}

}  // namespace hh::content
