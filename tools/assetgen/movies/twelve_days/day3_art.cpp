/*
 * Draws Day 3's farmyard, the hay and the hens' berets, and registers them by name for day3.cpp to
 * place and move. The backdrop is one picture painted from back to front, with the barn and flag
 * over the hills, yard and fence. The hay is kept out of it so that it can vanish from the loft
 * and leave the dark opening behind. The bale and the falling clumps come from the same
 * hayMound(), at two sizes.
 */
#include "tools/assetgen/movies/twelve_days/day3_art.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day3 {
namespace {

using kit::Pen;

// beret() subtracts this point, so it has to match the joint in the hen figure, or all three
// berets would sit off the head.
constexpr Point kHenNeck{18, -54};  // the library hen's head joint

Rgba straw(const kit::Palette& pal) {
  return kit::mix(pal.gold, pal.cream, 0.3);
}

// The red barn: plank walls under a grey roof, big braced doors, the dark loft door above them.
void barn(Pen& p) {
  const kit::Palette& pal = p.palette();
  // foot repeats the value of kYard, from which hay() in day3.cpp works out how far the clumps
  // fall, so change the two together.
  const double l = 830, r = 1226, eave = 250, peak = 128, foot = 648;
  p.outline()
      .fill(pal.greyDark)
      .roundPolygon({{l - 24, eave + 10},
                     {(l + r) / 2, peak - 14},
                     {r + 24, eave + 10},
                     {r + 6, eave + 24},
                     {(l + r) / 2, peak + 6},
                     {l - 6, eave + 24}},
                    6);
  p.linear(pal.holly, pal.hollyDark, {0, peak}, {0, foot});
  p.polygon({{l, eave + 14}, {(l + r) / 2, peak + 10}, {r, eave + 14}, {r, foot}, {l, foot}});
  p.thinOutline();
  // The planks run down the whole wall, from x 864 to 1204 in steps of 34. The doors and the loft
  // are painted afterwards and cover the planks behind them.
  for (double x = l + 34; x < r; x += 34)
    p.line({{x, std::max(eave + 20, peak + 16 + std::abs(x - (l + r) / 2) * 0.6)}, {x, foot - 4}},
           3, kit::darker(pal.hollyDark, 0.12));
  // The doors, white-framed and braced.
  const double dl = 940, dr = 1126, dt = 470;
  p.outline().fill(pal.hollyDark).rect(dl, dt, dr - dl, foot - dt);
  // The frame is inset by 5, half its 10-unit stroke, to keep it within the door's edge.
  p.noFill().outline(pal.snow, 10).rect(dl + 5, dt + 5, dr - dl - 10, foot - dt - 10);
  p.line({{dl + 10, dt + 10}, {dr - 10, foot - 10}}, 8, pal.snow);
  p.line({{dr - 10, dt + 10}, {dl + 10, foot - 10}}, 8, pal.snow);
  p.line({{(dl + dr) / 2, dt + 8}, {(dl + dr) / 2, foot - 8}}, 6, pal.snow);
  // The loft door: a dark opening framed in white.
  p.outline().fill(kit::darker(pal.cocoa, 0.45)).rect(kLoft.x - 62, kLoft.y - 104, 124, 104);
  p.noFill().outline(pal.snow, 9).rect(kLoft.x - 62, kLoft.y - 104, 124, 104);
  // The sill spans y 350 to 364 around kLoft.y, where day3.cpp puts the origin of the hay, so the
  // bale's base rests on it.
  p.outline().fill(pal.snow).roundRect(kLoft.x - 74, kLoft.y - 6, 148, 14, 5);
  // Snow on the roof.
  p.fill(pal.snow).blob({{l - 20, eave + 6},
                         {(l + r) / 2, peak - 16},
                         {r + 20, eave + 6},
                         {r - 10, eave - 2},
                         {(l + r) / 2, peak - 4},
                         {l + 10, eave - 2}});
}

// A little French flag on its pole by the barn.
void tricolour(Pen& p, double x, double foot) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(pal.cocoa).roundRect(x - 4, foot - 240, 8, 240, 3);
  const double top = foot - 236, w = 34, h = 66;
  // The stripes have no outlines of their own; a single outline round all three, 102 by 66, is
  // drawn after them so that no dark lines part the colours.
  p.noOutline().fill(pal.nightLight).rect(x + 4, top, w, h);
  p.fill(pal.snow).rect(x + 4 + w, top, w, h);
  p.fill(pal.holly).rect(x + 4 + 2 * w, top, w, h);
  p.outline().noFill().rect(x + 4, top, 3 * w, h);
  p.fill(pal.gold).circle(x, foot - 244, 7);
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, 540, pal.sky, kit::mix(pal.skyPale, pal.cream, 0.5));
  tdoc::hills(p, 440, 200, kit::mix(pal.snowShade, pal.sky, 0.3), true, 4);
  tdoc::hills(p, 500, 160, kit::mix(pal.pineLight, pal.skyPale, 0.4), false, 5);
  // The yard: packed earth and straw, a calm band under the lyric line.
  tdoc::meadow(p, s, 560, 10, kit::mix(pal.pineLight, pal.cream, 0.3),
               kit::mix(pal.cocoaLight, pal.cream, 0.55));
  tdoc::fence(p, 24, 800, 600, 76);
  barn(p);
  tricolour(p, 690, 606);
  p.thinOutline().noFill();
  const Rgba strand = kit::darker(straw(pal), 0.1);
  const Point straws[] = {{180, 690}, {420, 700}, {640, 684}, {880, 706}, {1130, 690}, {300, 740}};
  for (Point at : straws) {
    p.line({{at.x - 14, at.y}, {at.x + 12, at.y - 4}}, 3, strand);
    p.line({{at.x - 6, at.y + 6}, {at.x + 16, at.y + 2}}, 3, strand);
  }
  // These all lie at x 720 or less, clear of the barn, whose roof begins at 806.
  tdoc::flakes(p,
               {{80, 60}, {300, 140}, {520, 50}, {720, 120}, {640, 300}, {160, 330}, {420, 380}});
  return p.shape();
}

// A bundle of hay: a mound of strands, origin at the middle of its base.
void hayMound(Pen& p, double w, double h) {
  const kit::Palette& pal = p.palette();
  p.outline().radial(kit::lighter(straw(pal), 0.3), straw(pal), {-w * 0.2, -h * 0.7}, w);
  p.blob({{-w / 2, 0},
          {-w * 0.42, -h * 0.6},
          {-w * 0.15, -h},
          {w * 0.2, -h * 0.95},
          {w * 0.45, -h * 0.55},
          {w / 2, 0}});
  p.noFill();
  const Rgba strand = kit::darker(straw(pal), 0.15);
  for (int i = 0; i < 7; ++i) {
    // Seven strands spread evenly from -0.36 w to 0.36 w, and i % 3 varies their tops between 0.5,
    // 0.56 and 0.62 of the height so they don't end in a row.
    double x = -w * 0.36 + w * 0.12 * i;
    p.line({{x, -h * 0.15}, {x + 6, -h * (0.5 + 0.06 * (i % 3))}}, 3, strand);
  }
  // The loose straws reach 0.66 w to each side, so the picture is wider than w: about 148 for the
  // bale's 112.
  p.line({{-w * 0.5, -h * 0.1}, {-w * 0.66, -h * 0.3}}, 3.5, straw(pal));
  p.line({{w * 0.48, -h * 0.1}, {w * 0.66, -h * 0.26}}, 3.5, straw(pal));
}

ShapeData hay(const kit::Palette& pal) {
  Pen p(pal);
  hayMound(p, 112, 80);
  return p.shape();
}

ShapeData clump(const kit::Palette& pal) {
  Pen p(pal);
  // The mound stands on its base, from -44 to 0. Moving it down by half its height centres it on
  // the origin, so a clump turns about its middle as it falls. hay() takes the same 22 off the
  // drop, so change both together.
  p.translate(0, 22);
  hayMound(p, 56, 44);
  return p.shape();
}

// A beret tipped over the hen's comb, with its little stalk.
ShapeData beret(const kit::Palette& pal, Rgba felt) {
  Pen p(pal);
  // The beret is drawn in the hen's own coordinates and shifted so that her head joint becomes the
  // origin: its middle at (24, -92) ends up at (6, -38). It is tipped about that same middle, so
  // the tilt doesn't move it off the comb.
  p.translate(-kHenNeck.x, -kHenNeck.y);
  p.rotateAbout(-12, 24, -92);
  p.outline().radial(kit::lighter(felt, 0.25), felt, {16, -98}, 30).ellipse(24, -92, 24, 10);
  p.line({{24, -102}, {26, -110}}, 4);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc3_back", backdrop(s, pal), kit::Origin::topLeft);
  movie.shape("tdoc_sc3_hay", hay(pal), kit::Origin::joint);
  movie.shape("tdoc_sc3_clump", clump(pal), kit::Origin::centre);
  // henIn() in day3.cpp builds these names by adding "blue", "red" or "plum" to a common prefix,
  // so the endings have to match its colours.
  movie.shape("tdoc_sc3_beret_blue", beret(pal, pal.nightLight), kit::Origin::joint);
  movie.shape("tdoc_sc3_beret_red", beret(pal, pal.holly), kit::Origin::joint);
  movie.shape("tdoc_sc3_beret_plum", beret(pal, pal.plum), kit::Origin::joint);
}

}  // namespace hh::movies::day3
