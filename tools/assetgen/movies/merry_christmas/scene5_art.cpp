/*
 * Draws the still pictures of an indoor Christmas scene with vector pen calls and registers each
 * one by name with a pack builder. The room is built by several helpers that share one Pen, so
 * later calls paint over earlier ones and fill and outline settings carry over from one step to
 * the next. The separate props are drawn on Pens of their own around a local origin, with y
 * growing downwards, so heights above a foot are negative. The dark bulbs and their glows take
 * positions and colours from the same two helpers, which keeps them lined up when overlaid.
 */
#include "tools/assetgen/movies/merry_christmas/scene5_art.h"

#include <cmath>
#include <vector>

#include "tools/assetgen/content/gift.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"

namespace hh::movies::sc5 {
namespace {

using kit::Pen;

// --- The room --------------------------------------------------------------------------------

// The garland swags between its pins along the top of the wall.
constexpr double kPins[] = {44, 240, 440, 640, 884, 1060, 1236};

// Paints from back to front: base colour, stripes and diamonds, then the panelling, whose opaque
// fill covers the stripes' lower part.
void wall(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.noOutline();
  // The gradient is centred on kFireX, so the wall is warmest around the fireplace and cools
  // towards the sides.
  p.radial(kit::mix(pal.cream, pal.goldLight, 0.35), kit::mix(pal.cream, pal.cocoaLight, 0.5),
           {kFireX, 420}, 900);
  p.rect(0, s.backTop(), kSceneW, kFloor - s.backTop());
  // Wallpaper: soft stripes with a row of little gold diamonds.
  for (double x = 20; x < kSceneW; x += 80) {
    p.fill(kit::withAlpha(pal.snow, 0.22)).rect(x, s.backTop(), 30, kFloor - s.backTop());
  }
  // Stripes cover x 20 to 50, 100 to 130 and so on, so diamonds at 60, 140 and onwards, 6 wide to
  // either side, fall in the gaps between them. Changing one step of 80 without the other makes
  // them drift into each other.
  for (double x = 60; x < kSceneW; x += 80) {
    // Gives rows at y 120, 240 and 360; the next, 480, would land on the panelling.
    for (double y = 120; y < 420; y += 120) {
      p.fill(kit::withAlpha(pal.gold, 0.35))
          .polygon({{x, y - 9}, {x + 6, y}, {x, y + 9}, {x - 6, y}});
    }
  }
  // Wooden panelling below a rail.
  p.linear(pal.cocoaLight, kit::mix(pal.cocoaLight, pal.cocoa, 0.5), {0, 430}, {0, kFloor});
  p.rect(0, 436, kSceneW, kFloor - 436);
  // The test uses the panel's right edge, so a panel that would cross kSceneW is left out rather
  // than cut. A step of 154 with a width of 120 leaves 34 between panels.
  for (double x = 25; x + 120 < kSceneW; x += 154) {
    p.fill(kit::withAlpha(pal.cocoa, 0.35)).roundRect(x, 452, 120, 62, 6);
  }
  edgedBand(p, 426, 16, pal.cocoa);
}

void window(Pen& p) {
  const kit::Palette& pal = p.palette();
  // The glass rectangle. Frame, view, bars, sill, curtains and rod are placed relative to it, so
  // the window can be moved by changing x and y here.
  const double x = 226, y = 120, w = 190, h = 250;
  p.fill(pal.cream).roundRect(x - 14, y - 14, w + 28, h + 28, 10);
  p.linear(pal.night, pal.nightLight, {0, y}, {0, y + h}).rect(x, y, w, h);
  // Outside: a crescent moon, stars and falling snow over a snowy hill.
  p.noOutline().fill(pal.goldLight);
  p.beginPath().circle(x + 140, y + 58, 26).endPath();
  // A second disc in the sky's lower colour bites the crescent out of the moon. Its centre is
  // about 14.4 away and its radius is 22 against 26, so it runs over the upper right edge and
  // leaves about 18.4 at the thickest part.
  p.fill(pal.nightLight).circle(x + 152, y + 50, 22);
  p.fill(pal.snow);
  for (const Point& f : {Point{40, 40}, Point{90, 80}, Point{30, 130}, Point{120, 150},
                         Point{170, 120}, Point{70, 190}, Point{150, 200}, Point{20, 210}}) {
    p.circle(x + f.x, y + f.y, 3.5);
  }
  // The hill comes after the flakes, so it hides those below its crest, and it runs 2 past the
  // glass on both sides so that no sky shows at its ends.
  p.fill(pal.snowShade)
      .blob({{x - 2, y + h},
             {x - 2, y + 205},
             {x + 80, y + 190},
             {x + w + 2, y + 215},
             {x + w + 2, y + h}});
  // The outline is drawn again without a fill, because the sky, snow and hill were painted over
  // the edge of the glass.
  p.outline().noFill().rect(x, y, w, h);
  p.fill(pal.cream).rect(x + w / 2 - 6, y, 12, h).rect(x, y + h / 2 - 6, w, 12);
  p.fill(pal.snow).roundRect(x - 24, y + h + 6, w + 48, 18, 8);
  // Curtains, tied back.
  for (int side : {-1, 1}) {
    double cx = side < 0 ? x - 6 : x + w + 6;
    // Undoes the translate and mirror at the end of each pass; without it the second curtain would
    // be placed relative to the first.
    auto sc = p.scoped();
    p.translate(cx, 0);
    // Mirroring lets one outline serve both sides: local +x points towards the middle of the
    // glass, so the 40 wide top reaches inwards and the -34 edge hangs outside.
    if (side > 0) p.mirrorX();
    p.linear(pal.plum, kit::darker(pal.plum, 0.25), {-30, 0}, {40, 0});
    p.moveTo(-34, y - 40)
        .lineTo(40, y - 40)
        .curveTo(30, y + 80, 0, y + 150, 14, y + 170)
        .curveTo(4, y + 220, -6, y + 260, -26, y + 300)
        .lineTo(-34, y + 300)
        .closePath()
        .endPath();
    p.line({{-22, y - 20}, {-18, y + 150}}, 3, kit::darker(pal.plum, 0.3));
    p.fill(pal.gold).roundRect(-30, y + 158, 44, 12, 6);
  }
  // The rod is last and reaches down to y - 38, which covers the curtains' top edge at y - 40.
  p.fill(pal.cocoa).roundRect(x - 60, y - 52, w + 120, 14, 7);
}

void garland(Pen& p) {
  const kit::Palette& pal = p.palette();
  // Neighbouring pins are taken in pairs, so seven pins give six swags; the pins must stay in
  // ascending order.
  for (std::size_t i = 0; i + 1 < std::size(kPins); ++i) {
    // Wider gaps hang lower: the first, 44 to 240, is 196 wide and sags 30 + 15.68 = 45.68.
    double a = kPins[i], b = kPins[i + 1], sag = 30 + (b - a) * 0.08;
    std::vector<Point> swag;
    for (int k = 0; k <= 8; ++k) {
      double t = k / 8.0;
      // Half a sine wave gives no sag at either pin and the full sag at k = 4, so adjacent swags
      // meet at pin height.
      swag.push_back({a + (b - a) * t, kPinY + sag * std::sin(M_PI * t)});
    }
    p.fill(pal.pine).tube(swag, 26);
    p.line(swag, 5, kit::withAlpha(pal.pineLight, 0.9));
    // Baubles hanging from the lowest point.
    Point low{(a + b) / 2, kPinY + sag + 10};
    // The string starts on the swag's centre line and ends 1 inside the bauble, whose top is at
    // low.y + 3, so no gap shows between them.
    p.thinOutline().line({{low.x, low.y - 10}, {low.x, low.y + 4}}, 2.5);
    p.outline()
        .radial(pal.goldLight, pal.gold, {low.x - 4, low.y + 8}, 16)
        .circle(low.x, low.y + 14, 11);
    p.outline();
  }
  // The bows wait until the swags are finished, so that they cover the joins at the pins.
  for (double x : kPins) {
    // Exact comparison works because kPins contains the same 884 as kBellX. If only one of them is
    // changed, a bow appears here as well as the one on the bell's ribbon.
    if (x == kBellX) continue;  // the hanging bell's own bow is there
    p.fill(pal.holly);
    p.blob({{x, kPinY}, {x - 18, kPinY - 12}, {x - 28, kPinY - 2}, {x - 20, kPinY + 10}});
    p.blob({{x, kPinY}, {x + 18, kPinY - 12}, {x + 28, kPinY - 2}, {x + 20, kPinY + 10}});
    p.fill(pal.hollyDark).circle(x, kPinY, 7);
  }
}

void floor(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.linear(kit::mix(pal.cocoaLight, pal.cocoa, 0.2), kit::darker(pal.cocoa, 0.2), {0, kFloor},
           {0, s.backBottom()});
  p.noOutline().rect(0, kFloor, kSceneW, s.backBottom() - kFloor);
  // Boards: seams running into the room, spreading as they come forward.
  for (int i = -8; i <= 8; ++i) {
    // Seams are 90 apart at the wall and 170 apart at the front, which gives the perspective. For
    // i = 3 the seam runs from x 910 to x 1150; i = 0 is vertical under the fire.
    double top = kFireX + i * 90, bottom = kFireX + i * 170;
    auto seam = withinWidth({top, kFloor}, {bottom, s.backBottom() - 2}, 2);
    // A seam can come back with no points once it is limited to the picture's width, and is then
    // skipped.
    if (!seam.empty()) p.line(seam, 2.5, kit::withAlpha(pal.cocoa, 0.7));
  }
  // The steps between the cross lines grow, 70, 90 then 100, to match the spreading seams.
  for (double y : {580.0, 650.0, 740.0, 840.0}) {
    p.fill(kit::withAlpha(pal.cocoa, 0.35)).rect(0, y - 1, kSceneW, 2);
  }
  // Skirting board.
  edgedBand(p, kFloor - 6, 16, kit::darker(pal.cocoa, 0.1));
  // The fire's warm light on the floor.
  p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.5), kit::withAlpha(pal.goldLight, 0),
                       {kFireX, 600}, 420);
  p.ellipse(kFireX, 610, 460, 140);
  // The rug: an oval with a gold border and a ring of dots.
  p.outline().fill(pal.holly).ellipse(kFireX, 648, 420, 64);
  // The rug is three stacked ovals. This one shows only as a ring outside the 372 by 45 field
  // painted next, 16 wide at the sides and 7 at top and bottom.
  p.fill(pal.gold).thinOutline().ellipse(kFireX, 648, 388, 52);
  p.outline().radial(kit::lighter(pal.holly, 0.12), pal.hollyDark, {kFireX, 630}, 360);
  p.ellipse(kFireX, 648, 372, 45);
  p.noOutline().fill(kit::withAlpha(pal.goldLight, 0.8));
  // One dot every 15 degrees on an oval of 340 by 36, which keeps them inside the rug's inner
  // field.
  for (int i = 0; i < 24; ++i) {
    double a = 2 * M_PI * i / 24;
    p.circle(kFireX + 340 * std::cos(a), 648 + 36 * std::sin(a), 4);
  }
  // Fringe at both ends.
  for (int side : {-1, 1}) {
    for (int k = -3; k <= 3; ++k) {
      double y = 648 + k * 12;
      // Solves the rug's outer ellipse, 420 by 64, for x at this height, so each thread starts on
      // the edge. At k = 3 the offset is 36, the root about 0.827 and x about 347 from the centre.
      // The offset must stay within 64, or the root is taken of a negative number.
      double x = kFireX + side * 420 * std::sqrt(1 - std::pow(k * 12 / 64.0, 2));
      p.line({{x, y}, {x + side * 16, y}}, 3, pal.goldLight);
    }
  }
}

// A framed picture of a snowy cottage, on the wall right of the fireplace.
void picture(Pen& p) {
  const kit::Palette& pal = p.palette();
  const double x = 826, y = 268, w = 96, h = 76;
  p.fill(pal.gold).roundRect(x - 10, y - 10, w + 20, h + 20, 6);
  p.linear(pal.skyPale, pal.sky, {0, y}, {0, y + h}).rect(x, y, w, h);
  // The snow's upper edge is a single curve; the tree and cottage are painted afterwards with
  // their bases at y + 56, so they stand in the snow rather than behind it.
  p.noOutline().fill(pal.snow).moveTo(x, y + h).lineTo(x, y + 52);
  p.quadTo(x + 40, y + 36, x + w, y + 56).lineTo(x + w, y + h).closePath().endPath();
  p.fill(pal.pine).polygon({{x + 20, y + 56}, {x + 32, y + 22}, {x + 44, y + 56}});
  p.fill(pal.holly).rect(x + 56, y + 36, 26, 20);
  p.fill(pal.hollyDark).polygon({{x + 52, y + 38}, {x + 69, y + 24}, {x + 86, y + 38}});
  p.outline().noFill().rect(x, y, w, h);
}

// Wall, window and picture come first because the floor's skirting must lie over the foot of the
// wall. The wreath's ribbon ends at y 96, from 62 plus a length of 34.
ShapeData backdrop(const kit::Palette& pal, const SceneSpace& s) {
  Pen p = s.pen(pal);
  wall(p, s);
  window(p);
  picture(p);
  // The wreath's ribbon up to the garland.
  p.fill(pal.holly).roundRect(kFireX - 5, kPinY, 10, kWreathY - kPinY - 56, 5);
  floor(p, s);
  // Comes after the ribbon so that the bow on the pin at 640, which is also kFireX, covers the
  // ribbon's top end.
  garland(p);
  return p.shape();
}

// --- The wreath

ShapeData wreathShape(const kit::Palette& pal) {
  Pen p(pal);
  // With radii 70 and 42 the middle of the ring is at 56 and half its thickness is 14.
  double mid = (kWreathR + kWreathInner) / 2, half = (kWreathR - kWreathInner) / 2;
  // Both circles go into one path so that the inner one becomes a hole; filled separately they
  // would make a solid disc.
  p.fill(pal.pineDark).beginPath().circle(0, 0, kWreathR).circle(0, 0, kWreathInner).endPath(true);
  // Sprigs of needles all round, in two greens, each laid along the ring.
  const int n = 18;
  for (int i = 0; i < n; ++i) {
    double a = 360.0 * i / n;
    for (int k = 0; k < 2; ++k) {
      auto s = p.scoped();
      // The first sprig sits at radius 51.1 and the second at 62.3, so the two greens form an
      // inner and an outer row.
      double r = mid + (k ? half * 0.45 : -half * 0.35);
      // The order matters: turn to the place on the ring, move out by r, then tilt the sprig 60
      // degrees from the radius. The extra 10 degrees puts the outer row halfway between the inner
      // row's 20 degree steps.
      p.rotate(a + k * 10).translate(r, 0).rotate(k ? 60 : -60);
      p.fill(k ? pal.pineLight : pal.pine).thinOutline().ellipse(0, 0, 15, 7);
    }
  }
  // Berries and pine cones.
  for (int i = 0; i < 6; ++i) {
    double a = (60.0 * i + 15) * M_PI / 180;
    double x = mid * std::cos(a), y = mid * std::sin(a);
    // Of the angles 15, 75, 135, 195, 255 and 315, only 75 is dropped, with y about 54. At 135 y
    // is about 39.6, just inside the limit, so a slightly larger ring would lose that cluster too.
    if (y > 40) continue;  // the bow covers the bottom
    p.fill(pal.holly).thinOutline().circle(x - 5, y, 5.5).circle(x + 4, y - 3, 5.5);
    p.noOutline().fill(kit::withAlpha(pal.glint, 0.8)).circle(x - 6.5, y - 1.5, 1.6);
    p.outline();
  }
  // The bow at the bottom.
  p.fill(pal.holly);
  // Tails first, then loops, then the knot, so that each layer hides the ends of the one before.
  p.roundPolygon({{-4, 60}, {-26, 98}, {-12, 102}, {4, 66}}, 3);
  p.roundPolygon({{4, 60}, {26, 98}, {12, 102}, {-4, 66}}, 3);
  p.blob({{0, 62}, {-22, 46}, {-40, 50}, {-40, 70}, {-22, 74}});
  p.blob({{0, 62}, {22, 46}, {40, 50}, {40, 70}, {22, 74}});
  p.fill(pal.hollyDark).circle(0, 62, 9);
  return p.shape();
}

// --- The hanging bell's ribbon: from the garland's pin (origin) down to the hook.

ShapeData ribbon(const kit::Palette& pal, double drop) {
  Pen p(pal);
  // Runs 6 past the drop so that the ribbon overlaps the hook; with kBellDrop at 72 it is 78 long.
  p.fill(pal.holly).roundRect(-5, 0, 10, drop + 6, 5);
  p.blob({{0, 8}, {-16, -4}, {-26, 2}, {-22, 14}, {-10, 14}});
  p.blob({{0, 8}, {16, -4}, {26, 2}, {22, 14}, {10, 14}});
  p.fill(pal.hollyDark).circle(0, 8, 6);
  return p.shape();
}

// --- The tree's string of lights, along the library tree's three gold garlands.

std::vector<Point> garlandPoints() {
  // In the tree's own coordinates. These lines have to follow the garlands drawn on the library
  // tree, or the bulbs will float beside them.
  const std::vector<std::vector<Point>> garlands = {{{-66, -78}, {-20, -62}, {30, -66}, {72, -84}},
                                                    {{-50, -136}, {0, -118}, {52, -132}},
                                                    {{-32, -190}, {0, -178}, {34, -188}}};
  // Bulbs per garland, matched by index, 14 in total; a new garland needs an entry here as well.
  const int counts[] = {6, 5, 3};
  std::vector<Point> out;
  for (std::size_t g = 0; g < garlands.size(); ++g) {
    const auto& pts = garlands[g];
    for (int i = 0; i < counts[g]; ++i) {
      // Spreads the bulbs evenly over the garland's segments, with half a step free at both ends.
      // For the first garland, i = 0 gives 0.5 / 6 * 3 = 0.25, a quarter along the first segment:
      // x -54.5 and y -74, then -69 after the drop of 5.
      double t = (i + 0.5) / counts[g] * (pts.size() - 1);
      // Keeps k + 1 a valid index even if t reached the last point. Each garland needs at least
      // two points, since the subtraction is unsigned.
      std::size_t k = std::min<std::size_t>(std::size_t(t), pts.size() - 2);
      double f = t - k;
      out.push_back(
          {pts[k].x + (pts[k + 1].x - pts[k].x) * f, pts[k].y + (pts[k + 1].y - pts[k].y) * f + 5});
    }
  }
  return out;
}

// Colours repeat along the whole string by bulb index. Because five is odd, taking every other
// bulb still passes through all five; an even number would split the colours between the two
// halves.
std::vector<Rgba> bulbColours(const kit::Palette& pal) {
  return {pal.holly, pal.gold, pal.sky, pal.softPink, pal.orange};
}

ShapeData bulbs(const kit::Palette& pal) {
  Pen p(pal);
  std::vector<Point> at = garlandPoints();
  std::vector<Rgba> colours = bulbColours(pal);
  for (std::size_t i = 0; i < at.size(); ++i) {
    // Darkened so that the bulb looks unlit until its glow picture is laid over it.
    Rgba c = kit::darker(colours[i % colours.size()], 0.15);
    p.fill(pal.greyDark).thinOutline().roundRect(at[i].x - 3, at[i].y - 4, 6, 5, 2);
    p.fill(c).ellipse(at[i].x, at[i].y + 5, 4.5, 6);
  }
  return p.shape();
}

// The lit bulbs of one half of the string (every other bulb), each with a halo.
ShapeData bulbGlow(const kit::Palette& pal, int half) {
  Pen p(pal);
  std::vector<Point> at = garlandPoints();
  std::vector<Rgba> colours = bulbColours(pal);
  // Half 0 takes bulbs 0, 2 and up to 12, half 1 takes 1, 3 and up to 13. The index still counts
  // the whole string, so each glow gets the colour of the dark bulb beneath it.
  for (std::size_t i = half; i < at.size(); i += 2) {
    Rgba c = colours[i % colours.size()];
    // The same offset of 5 and the same 4.5 by 6 oval as in bulbs(), so the lit glass covers the
    // dark glass exactly.
    Point b{at[i].x, at[i].y + 5};
    // The halo reaches zero alpha at 21, the radius of its circle, so it has no visible rim.
    p.noOutline().radial(kit::withAlpha(kit::lighter(c, 0.5), 0.95), kit::withAlpha(c, 0), b, 21);
    p.circle(b.x, b.y, 21);
    p.thinOutline().radial(pal.snow, kit::lighter(c, 0.3), {b.x - 1, b.y - 2}, 7);
    p.ellipse(b.x, b.y, 4.5, 6);
  }
  return p.shape();
}

// --- The cake on its table

ShapeData table(const kit::Palette& pal) {
  Pen p(pal);
  p.radial(kit::lighter(pal.cocoa, 0.2), pal.cocoa, {-10, -40}, 80);
  p.roundPolygon({{-10, -90}, {10, -90}, {8, -16}, {-8, -16}}, 4);
  p.roundPolygon({{-48, 0}, {48, 0}, {30, -12}, {-30, -12}}, 6);
  p.ellipse(0, -16, 16, 6);
  // A cloth with a scalloped hem over the round top.
  p.linear(pal.snow, pal.snowShade, {0, -126}, {0, -72});
  // The outline goes along the top and down the right side, then the loop adds the hem from right
  // to left, and the last point closes the left side.
  std::vector<Point> cloth = {{-84, -114}, {84, -114}, {90, -84}};
  for (int i = 0; i <= 8; ++i) {
    double x = 90 - 180.0 * i / 8;
    // Odd points hang 6 lower than even ones, which makes four scallops across the nine points.
    cloth.push_back({x, i % 2 ? -74.0 : -80.0});
  }
  cloth.push_back({-90, -84});
  p.roundPolygon(cloth, 6);
  // The top's oval is as wide as the cloth's upper edge and spans y -130 to -106, so it hides the
  // straight line at -114.
  p.fill(pal.snow).ellipse(0, kTableTop, 84, 12);
  for (double x : {-60.0, -20.0, 20.0, 60.0}) {
    p.noOutline().fill(kit::withAlpha(pal.holly, 0.7)).circle(x, -90, 4);
  }
  return p.shape();
}

ShapeData cakeShape(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.gold).ellipse(0, 0, 70, 10);  // the gold board
  p.radial(kit::lighter(pal.cocoa, 0.3), pal.cocoa, {-20, -30}, 70);
  p.moveTo(-56, kCakeTop)
      .lineTo(-56, -4)
      .curveTo(-40, 4, 40, 4, 56, -4)
      .lineTo(56, kCakeTop)
      .closePath()
      .endPath();
  // White icing over the top, running down the sides in drips.
  p.fill(pal.snow);
  // Traces the top from left to right; the drips are then added from right to left so that the
  // outline does not cross itself.
  std::vector<Point> icing = {{-58, kCakeTop},
                              {-50, kCakeTop - 11},
                              {0, kCakeTop - 14},
                              {50, kCakeTop - 11},
                              {58, kCakeTop}};
  // Drip lengths, one for each pass of the loop below; the 8 there must match this list.
  const double drips[] = {16, 8, 22, 10, 18, 7, 20, 12};
  for (int i = 0; i < 8; ++i) {
    // Drips are 14.5 apart, from x 50.75 to -50.75. Each is 10 wide at the top, which leaves 4.5
    // of level icing between neighbours.
    double x = 58 - 116.0 * (i + 0.5) / 8;
    icing.push_back({x + 5, kCakeTop + 2});
    icing.push_back({x, kCakeTop + drips[i]});
    icing.push_back({x - 5, kCakeTop + 2});
  }
  p.roundPolygon(icing, 4);
  // Holly on top.
  for (double turn : {-28.0, 28.0}) {
    auto s = p.scoped();
    // The turn serves both as angle and as offset: the leaves are centred 12.6 to either side of x
    // 24 and tilt opposite ways, and the berries drawn next cover the place where they meet.
    p.rotateAbout(turn, 24, kCakeTop - 8)
        .fill(pal.pine)
        .ellipse(24 + turn * 0.45, kCakeTop - 10, 13, 6);
  }
  p.fill(pal.holly).thinOutline().circle(20, kCakeTop - 12, 4.5).circle(28, kCakeTop - 13, 4.5);
  p.outline();
  p.noOutline().fill(kit::withAlpha(pal.gold, 0.8)).circle(-30, -34, 3).circle(-6, -26, 2.5);
  p.circle(22, -38, 3).circle(40, -22, 2.5);
  return p.shape();
}

ShapeData candle(const kit::Palette& pal) {
  Pen p(pal);
  // The body goes 2 below the origin, so a candle placed on a surface sinks in slightly instead of
  // showing a gap.
  p.fill(pal.snow).roundRect(-7, -kCandleH, 14, kCandleH + 2, 4);
  for (double y : {-36.0, -24.0, -12.0}) {
    p.noOutline().fill(pal.holly).polygon({{-6, y}, {6, y - 6}, {6, y}, {-6, y + 6}});
  }
  // Repeats the body's outline on top, since the stripes were painted over the first one.
  p.outline().noFill().roundRect(-7, -kCandleH, 14, kCandleH + 2, 4);
  p.line({{0, -kCandleH}, {0, -kCandleH - 6}}, 2.5);
  return p.shape();
}

ShapeData candleFlame(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.6), kit::withAlpha(pal.goldLight, 0),
                       {0, -10}, 24);
  p.circle(0, -10, 24);
  p.outline().fill(pal.orange).thinOutline().teardrop(0, -6, 6, 16);
  p.noOutline().fill(pal.goldLight).teardrop(0, -5, 3, 8);
  return p.shape();
}

// --- Gifts in the library's wrapping, in other colours.

ShapeData giftIn(const kit::Palette& pal, Rgba box, Rgba ribbon) {
  Pen p(pal);
  // The dots that follow are at fixed places in the gift's own coordinates, so they rely on the
  // size and position that drawGift uses.
  content::drawGift(p, box, ribbon);
  // Dots on the paper.
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.45));
  for (double x : {-28.0, 24.0}) p.circle(x, -44, 4).circle(x + 6, -20, 3.5);
  return p.shape();
}

// --- The fire

ShapeData embers(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().radial(kit::withAlpha(pal.orange, 0.8), kit::withAlpha(pal.holly, 0), {0, -20}, 62);
  p.ellipse(0, -20, 62, 22);
  // Cracks glowing in the bark, and hot spots where the logs cross.
  for (double side : {-1.0, 1.0}) {
    auto s = p.scoped();
    // Tilts the two sets of cracks 10 degrees in opposite directions about (0, -22), the same
    // point where the central hot spot is drawn.
    p.rotateAbout(side * -10, 0, -22);
    p.line({{side * 40, -24}, {side * 28, -20}, {side * 16, -24}}, 3.5, pal.orange);
    p.line({{side * 34, -16}, {side * 22, -14}}, 3, pal.gold);
  }
  p.radial(pal.goldLight, kit::withAlpha(pal.orange, 0.6), {0, -22}, 12).ellipse(0, -22, 14, 8);
  p.fill(pal.gold).circle(-30, -10, 3.5).circle(24, -9, 3).circle(6, -6, 2.5);
  p.fill(pal.orange).circle(-14, -6, 3).circle(40, -7, 2.5).circle(-44, -8, 2.5);
  return p.shape();
}

// A curl of smoke, its foot at the origin.
ShapeData smoke(const kit::Palette& pal) {
  Pen p(pal);
  p.line({{0, 0}, {-10, -24}, {6, -48}, {-6, -74}}, 9, kit::withAlpha(pal.grey, 0.7));
  p.line({{12, -6}, {20, -26}, {10, -46}}, 6, kit::withAlpha(pal.grey, 0.5));
  return p.shape();
}

// Two stockings hanging under the mantel, either side of the opening.
ShapeData stockings(const kit::Palette& pal) {
  Pen p(pal);
  // The toe value mirrors one sock outline. Multiplying by -1 on the left and 1 on the right makes
  // both toes point inwards, with tips at x -64 and 64.
  const struct {
    double x, toe;
    Rgba sock;
  } socks[] = {{-92, -1, pal.holly}, {92, 1, pal.pine}};
  for (const auto& s : socks) {
    double x = s.x, t = s.toe;
    p.fill(s.sock);
    p.blob({{x - 12 * t, -178},
            {x + 12 * t, -178},
            {x + 13 * t, -140},
            {x + 2 * t, -122},
            {x - 22 * t, -120},
            {x - 28 * t, -130},
            {x - 12 * t, -144}});
    // The cuff reaches down to y -176 and so covers the sock's top edge at -178.
    p.fill(pal.snow).roundRect(x - 16, -192, 32, 16, 7);
    p.noOutline().fill(kit::withAlpha(pal.snow, 0.8)).ellipse(x - 20 * t, -127, 6, 4);
    // Brings the outline back for the next sock, because the toe patch switched it off.
    p.outline();
  }
  p.fill(pal.gold).star(-94, -152, 5, 8, 4, 1.5);
  return p.shape();
}

// The flames' flicker in the burning loop: each flame has its own beat and sway, all of them
// repeating within the loop's 24 frames.

// --- The lamp

struct LampLook {
  Rgba pole, poleShade, foot, shade, shadeDark, trim;
};

// Values are matched to the fields by position. They share one type, so a swapped pair would still
// compile and only show as wrong colours.
LampLook lampLook(const kit::Palette& pal) {
  return {pal.goldLight, pal.gold, pal.cocoa, pal.holly, pal.hollyDark, pal.gold};
}

ShapeData lampBody(const kit::Palette& pal) {
  const LampLook l = lampLook(pal);
  Pen p(pal);
  // The pole's top at -330 is 12 above the shade's hem at -318, so the shade hides it; the foot
  // drawn later covers the lower end.
  p.linear(l.pole, l.poleShade, {-6, 0}, {6, 0}).roundRect(-6, -330, 12, 318, 6);
  p.roundRect(-11, -210, 22, 14, 7);
  p.radial(kit::lighter(l.foot, 0.25), l.foot, {-14, -26}, 60);
  p.roundPolygon({{-46, 0}, {46, 0}, {34, -18}, {12, -26}, {-12, -26}, {-34, -18}}, 7);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.35)).ellipse(-18, -14, 10, 3);
  return p.shape();
}

// Uses whatever fill the caller has set, so the lit and unlit shades share exactly the same
// silhouette.
void shadeOutline(Pen& p) {
  p.roundPolygon({{-54, -428}, {54, -428}, {86, -318}, {-86, -318}}, 8);
}

// Only colours and the glint depend on lit, so one picture can replace the other without the lamp
// shifting.
ShapeData lampShade(const kit::Palette& pal, bool lit) {
  const LampLook l = lampLook(pal);
  Pen p(pal);
  p.fill(l.trim).circle(0, -436, 8);
  if (lit) {
    p.radial(pal.goldLight, kit::mix(l.shade, pal.orange, 0.55), {0, -360}, 96);
  } else {
    p.linear(l.shade, l.shadeDark, {-60, 0}, {70, 0});
  }
  shadeOutline(p);
  // Pleats and a gold band round the hem and the crown.
  Rgba pleat = kit::withAlpha(lit ? pal.orange : l.shadeDark, lit ? 0.45 : 0.9);
  for (double x : {-36.0, -12.0, 12.0, 36.0}) {
    // Pleats fan out with the shade: the one for x 36 runs from 32.4 at the top to 52.2 near the
    // hem.
    p.line({{x * 0.9, -420}, {x * 1.45, -328}}, 3, pleat);
  }
  p.fill(l.trim).roundPolygon({{-84, -332}, {84, -332}, {88, -316}, {-88, -316}}, 5);
  p.roundPolygon({{-56, -430}, {56, -430}, {58, -418}, {-58, -418}}, 4);
  if (!lit) {
    p.noOutline().fill(kit::withAlpha(pal.glint, 0.25));
    p.roundPolygon({{-40, -412}, {-28, -412}, {-44, -340}, {-60, -340}}, 5);
  }
  return p.shape();
}

// The light itself: a halo round the shade and a soft cone down to the floor.
ShapeData lampHalo(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline();
  p.radial(kit::withAlpha(pal.goldLight, 0.85), kit::withAlpha(pal.goldLight, 0), kShade, 124);
  p.circle(kShade.x, kShade.y, 124);
  // The cone starts at the shade's hem and reaches zero alpha at y -120, where its polygon ends,
  // so there is no hard lower edge.
  p.linear(kit::withAlpha(pal.goldLight, 0.45), kit::withAlpha(pal.goldLight, 0), {0, -318},
           {0, -120});
  p.polygon({{-82, -318}, {82, -318}, {118, -120}, {-118, -120}});
  return p.shape();
}

// The pull cord with its bead, hanging from the shade's hem; origin where it is tied.
ShapeData lampCord(const kit::Palette& pal) {
  Pen p(pal);
  p.line({{0, 0}, {0, 44}}, 3, pal.cocoa);
  p.radial(pal.goldLight, pal.gold, {-2, 48}, 9).thinOutline().teardrop(0, 52, 7, 12);
  return p.shape();
}

}  // namespace

// Only the backdrop needs the scene space; the others are drawn in local units. Table, gifts and
// lamp body, which are drawn standing on y 0, use the feet origin, and the rest use joint.
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal) {
  movie.shape("mc_sc5_back", backdrop(pal, s), kit::Origin::joint);
  movie.shape("mc_sc5_wreath", wreathShape(pal), kit::Origin::joint);
  // The ribbon's length is fixed here from kBellDrop, so a bell hung at another distance would no
  // longer meet its end.
  movie.shape("mc_sc5_bell_ribbon", ribbon(pal, kBellDrop), kit::Origin::joint);
  movie.shape("mc_sc5_tree_bulbs", bulbs(pal), kit::Origin::joint);
  movie.shape("mc_sc5_tree_lights_a", bulbGlow(pal, 0), kit::Origin::joint);
  movie.shape("mc_sc5_tree_lights_b", bulbGlow(pal, 1), kit::Origin::joint);
  movie.shape("mc_sc5_table", table(pal), kit::Origin::feet);
  movie.shape("mc_sc5_cake", cakeShape(pal), kit::Origin::joint);
  movie.shape("mc_sc5_candle", candle(pal), kit::Origin::joint);
  movie.shape("mc_sc5_candle_flame", candleFlame(pal), kit::Origin::joint);
  movie.shape("mc_sc5_gift_teal", giftIn(pal, pal.teal, pal.goldLight), kit::Origin::feet);
  movie.shape("mc_sc5_gift_gold", giftIn(pal, pal.gold, pal.holly), kit::Origin::feet);
  movie.shape("mc_sc5_embers", embers(pal), kit::Origin::joint);
  movie.shape("mc_sc5_smoke", smoke(pal), kit::Origin::joint);
  movie.shape("mc_sc5_stockings", stockings(pal), kit::Origin::joint);
  movie.shape("mc_sc5_lamp_body", lampBody(pal), kit::Origin::feet);
  movie.shape("mc_sc5_lamp_shade", lampShade(pal, false), kit::Origin::joint);
  movie.shape("mc_sc5_lamp_shade_lit", lampShade(pal, true), kit::Origin::joint);
  movie.shape("mc_sc5_lamp_light", lampHalo(pal), kit::Origin::joint);
  movie.shape("mc_sc5_lamp_cord", lampCord(pal), kit::Origin::joint);
}

}  // namespace hh::movies::sc5
