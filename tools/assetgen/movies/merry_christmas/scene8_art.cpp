#include "tools/assetgen/movies/merry_christmas/scene8_art.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::movies::sc8 {
namespace {

using kit::Pen;

// A row of far-off houses around the square, dark against the dusk, their windows lit.
void farHouses(Pen& p, const kit::Palette& pal) {
  struct House {
    double x, w, wall, roof;  // left edge, width, top of the wall, top of the roof
  };
  const House houses[] = {{0, 120, 380, 330},   {112, 150, 400, 344}, {255, 110, 372, 326},
                          {358, 170, 392, 330}, {520, 120, 384, 340}, {632, 150, 396, 338},
                          {776, 120, 376, 332}, {888, 160, 390, 336}, {1040, 130, 380, 328},
                          {1162, 118, 398, 350}};
  const Rgba body = kit::mix(pal.plum, pal.night, 0.45), edge = kit::mix(pal.plum, pal.night, 0.7);
  auto s = p.scoped();
  for (const House& h : houses) {
    double r = std::min(kSceneW, h.x + h.w);
    p.noOutline().fill(body);
    // Chimney, roof and walls in one outline-free shape; an edge line along the roof.
    p.rect(h.x + h.w * 0.66, h.roof - 4, 16, 40);
    p.polygon({{h.x, h.wall},
               {(h.x + r) / 2, h.roof},
               {r, h.wall},
               {r, kGround + 20},
               {h.x, kGround + 20}});
    p.line({{std::max(3.0, h.x + 2), h.wall},
            {(h.x + r) / 2, h.roof},
            {std::min(kSceneW - 3, r - 2), h.wall}},
           3, edge);
    p.fill(kit::withAlpha(pal.snow, 0.85));
    p.polygon({{h.x + 6, h.wall - 2},
               {(h.x + r) / 2, h.roof + 4},
               {r - 6, h.wall - 2},
               {(h.x + r) / 2, h.roof + 14}});
    // Two lit windows with a soft glow.
    for (double wx : {h.x + h.w * 0.25, h.x + h.w * 0.6}) {
      double wy = h.wall + 26;
      p.radial(kit::withAlpha(pal.goldLight, 0.45), kit::withAlpha(pal.goldLight, 0),
               {wx + 9, wy + 10}, 26);
      p.circle(wx + 9, wy + 10, 26);
      p.fill(kit::mix(pal.goldLight, pal.gold, 0.4)).roundRect(wx, wy, 18, 22, 3);
    }
  }
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  const double top = s.backTop(), bottom = s.backBottom();
  // Dusk: deep blue overhead, plum lower down, a warm glow along the rooftops.
  p.noOutline().linear(pal.night, pal.plum, {0, top}, {0, 430});
  p.rect(0, top, kSceneW, bottom - top);
  p.linear(kit::withAlpha(pal.softPink, 0), kit::withAlpha(pal.orange, 0.6), {0, 170}, {0, 470});
  p.rect(0, 170, kSceneW, 330);
  // The first stars.
  const Point stars[] = {{70, 40},    {180, 190}, {330, 30},  {420, 150},  {520, 70},  {600, -40},
                         {760, 60},   {850, 170}, {930, 20},  {1180, 200}, {1230, 40}, {40, 230},
                         {1140, -30}, {280, -50}, {480, 250}, {800, 250}};
  for (std::size_t i = 0; i < std::size(stars); ++i) {
    double r = 5 + 3 * (i % 3);
    p.radial(kit::withAlpha(pal.goldLight, 0.5), kit::withAlpha(pal.goldLight, 0), stars[i],
             r * 2.6);
    p.circle(stars[i].x, stars[i].y, r * 2.6);
    p.fill(i % 2 ? pal.goldLight : pal.glint).star(stars[i].x, stars[i].y, 4, r, r * 0.38, 1);
  }
  farHouses(p, pal);

  // The snowy square, with a trodden round in the middle.
  p.linear(pal.snow, pal.snowShade, {0, kGround}, {0, bottom});
  p.rect(0, kGround, kSceneW, bottom - kGround);
  p.line({{3, kGround}, {kSceneW - 3, kGround}}, 3, kit::mix(pal.snowShade, pal.plum, 0.35));
  p.fill(kit::withAlpha(pal.snowShade, 0.75)).ellipse(640, 640, 560, 104);
  p.fill(kit::withAlpha(pal.snow, 0.9)).ellipse(640, 634, 520, 88);
  p.fill(kit::withAlpha(kit::mix(pal.snowShade, pal.plum, 0.15), 0.5));
  p.ellipse(150, 540, 130, 14).ellipse(1130, 544, 140, 14).ellipse(640, 528, 170, 12);
  // Calm drifts under the lyrics.
  p.fill(kit::withAlpha(pal.snow, 0.95));
  p.ellipse(210, 820, 190, 30).ellipse(660, 842, 260, 28).ellipse(1080, 816, 180, 30);

  // The squirrel's tree stump, to the right of the tree.
  p.outline();
  p.linear(pal.cocoaLight, pal.cocoa, {1050, 0}, {1112, 0}).roundRect(1050, 596, 62, 46, 8);
  p.fill(kit::mix(pal.cocoaLight, pal.cream, 0.45)).ellipse(1081, 598, 31, 9);
  p.fill(pal.snow).blob({{1046, 598},
                         {1060, 586},
                         {1082, 583},
                         {1104, 587},
                         {1116, 598},
                         {1096, 596},
                         {1080, 600},
                         {1062, 597}});

  // Poles at the edges and the string of lights between them.
  p.linear(pal.cocoaLight, pal.cocoa, {kPoleL - 8, 0}, {kPoleL + 8, 0});
  p.roundRect(kPoleL - 8, kWireTop - 22, 16, kGround + 40 - kWireTop, 6);
  p.roundRect(kPoleR - 8, kWireTop - 22, 16, kGround + 40 - kWireTop, 6);
  p.fill(pal.snow)
      .roundRect(kPoleL - 10, kWireTop - 30, 20, 12, 6)
      .roundRect(kPoleR - 10, kWireTop - 30, 20, 12, 6);
  std::vector<Point> wire;
  for (double x = kPoleL; x <= kPoleR + 0.5; x += 32) wire.push_back({x, wireY(x)});
  p.line(wire, 4, pal.outline);
  const Rgba bulbs[] = {pal.holly, pal.gold, pal.teal, pal.softPink, pal.pineLight};
  int i = 0;
  for (double x = kPoleL + 50; x < kPoleR - 30; x += 56, ++i) {
    double y = wireY(x) + 4;
    Rgba c = bulbs[i % 5];
    p.noOutline()
        .radial(kit::withAlpha(c, 0.5), kit::withAlpha(c, 0), {x, y + 12}, 22)
        .circle(x, y + 12, 22);
    p.thinOutline().fill(pal.greyDark).roundRect(x - 4, y - 2, 8, 7, 2);
    p.radial(kit::lighter(c, 0.45), c, {x - 2, y + 9}, 10).ellipse(x, y + 13, 6.5, 9);
  }
  return p.shape();
}

// The little red aeroplane, a biplane facing left, about 170 units long; origin at its middle.
ShapeData plane(const kit::Palette& pal) {
  Pen p(pal);
  // Tail and the far wing first, the fuselage over them.
  p.fill(pal.hollyDark).roundPolygon({{48, -8}, {64, -52}, {86, -54}, {84, -8}}, 8);
  p.fill(pal.hollyDark).roundRect(52, -4, 40, 12, 6);
  p.fill(pal.hollyDark).roundRect(-44, -46, 92, 13, 6.5);  // the upper wing
  p.line({{-26, -34}, {-26, 4}}, 5, pal.gold).line({{30, -34}, {30, 4}}, 5, pal.gold);
  p.radial(kit::lighter(pal.holly, 0.28), pal.holly, {-20, -12}, 70);
  p.blob({{-66, -16},
          {-30, -24},
          {20, -20},
          {70, -10},
          {84, 2},
          {60, 12},
          {0, 18},
          {-50, 16},
          {-70, 4}});
  p.line({{-44, 2}, {60, 2}}, 4, pal.gold);
  // The pilot: a little bear in a flying cap, its goggles pushed up, looking ahead.
  p.fill(pal.cocoaLight).circle(-12, -50, 5.5).circle(9, -50, 5.5);
  p.radial(kit::lighter(pal.cocoaLight, 0.2), pal.cocoaLight, {-6, -42}, 18).circle(-2, -36, 15);
  p.fill(pal.cocoa).moveTo(-17, -40).curveTo(-17, -56, 13, -56, 13, -40).closePath().endPath();
  p.fill(pal.goldLight).thinOutline().circle(-9, -45, 4.5).circle(2, -45, 4.5);
  p.fill(pal.cream).ellipse(-13, -29, 6.5, 4.5);
  p.outline();
  kit::eye(p, -8, -35, 6);
  p.noOutline().fill(pal.eye).circle(-18, -30, 2.2);
  p.outline();
  p.fill(pal.skyPale).roundPolygon({{-36, -20}, {-29, -36}, {-23, -21}}, 3);  // windscreen
  // Nose cone, lower wing and wheels.
  p.radial(pal.goldLight, pal.gold, {-70, -4}, 16).circle(-70, 0, 13);
  p.fill(pal.holly).roundRect(-40, 2, 84, 12, 6);
  p.line({{-22, 12}, {-30, 30}}, 5, pal.greyDark).line({{-2, 12}, {4, 30}}, 5, pal.greyDark);
  p.fill(pal.night).circle(-32, 32, 9).circle(6, 32, 9);
  p.fill(pal.grey).thinOutline().circle(-32, 32, 3).circle(6, 32, 3);
  return p.shape();
}

// The propeller, whirring: its blade seen edge-on, shortening and lengthening as it turns.
ShapeData propBlade(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().fill(kit::withAlpha(pal.skyPale, 0.35)).ellipse(0, 0, 6, 30);
  p.outline().fill(pal.greyDark).roundRect(-3.5, -30, 7, 60, 3.5);
  return p.shape();
}

}  // namespace

double wireY(double x) {
  double t = (x - kSceneW / 2) / (kSceneW / 2 - kPoleL);
  return kWireTop + kWireSag * (1 - t * t);
}

void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal) {
  movie.shape("mc_sc8_back", backdrop(s, pal), kit::Origin::joint);
  movie.shape("mc_sc8_plane_body", plane(pal), kit::Origin::joint);
  movie.shape("mc_sc8_prop_blade", propBlade(pal), kit::Origin::centre);
}

}  // namespace hh::movies::sc8
