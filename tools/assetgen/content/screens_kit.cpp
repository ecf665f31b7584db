/*
 * Draws the props the screens share (buttons, icons, snow, holly, stars, hills, lamps) and builds
 * the looping snowfall clip. Helpers that take a pen add to a picture the caller has begun, while
 * the ones that return a shape work with a pen of their own and hand back a finished picture.
 * Paint goes down in call order and y grows downward, so what comes later covers what came before;
 * many steps below rely on that to hide joints. Scattered things take their places from a seeded
 * generator, so a picture comes out the same on each run.
 */
#include "tools/assetgen/content/screens_kit.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/error.h"

namespace hh::content::screens {
namespace {

using kit::Pen;

// Each stroke first as a wider band in the outline colour, then every stroke in the fill: the
// strokes of one icon merge into a single outlined shape.
void strokes(Pen& p, const std::vector<std::vector<Point>>& lines, double width, Rgba fill) {
  const kit::Palette& pal = p.palette();
  for (const auto& l : lines) p.line(l, width + 2 * pal.outlineWidth, pal.outline);
  // A second pass is needed: if each stroke were finished on its own, the dark band of the second
  // bar of a cross would cut through the first.
  for (const auto& l : lines) p.line(l, width, fill);
}

// An arrowhead at `at` pointing along the unit vector `dir`, `half` wide on either side.
void arrowHead(Pen& p, Point at, Point dir, double length, double half, Rgba fill) {
  // The unit vector turned by a quarter, used to step out to the two rear corners.
  Point n{-dir.y, dir.x};
  Point tip{at.x + dir.x * length, at.y + dir.y * length};
  // The base lies 6 units behind `at`, so the head overlaps its shaft. For the back icon the tip
  // is at x = -14 - 38 = -52 and the base at -14 + 6 = -8.
  Point back{at.x - dir.x * 6, at.y - dir.y * 6};
  p.fill(fill).outline().roundPolygon(
      {tip, {back.x + n.x * half, back.y + n.y * half}, {back.x - n.x * half, back.y - n.y * half}},
      6);
}

// The chimney comes first so that the roof covers its foot; the roof in turn overlaps the top of
// the walls. The door takes the accent colour, which on a button is the face colour, so it looks
// like an opening.
void house(Pen& p, Rgba fill, Rgba accent) {
  p.outline().fill(fill);
  p.roundRect(18, -52, 18, 32, 3);
  p.roundRect(-38, -14, 76, 58, 7);
  p.roundPolygon({{-58, -4}, {0, -56}, {58, -4}}, 9);
  p.fill(accent).roundRect(-12, 10, 24, 34, 9);
}

void replay(Pen& p, Rgba fill) {
  const kit::Palette& pal = p.palette();
  double r = 36, w = 24, a0 = -40, a1 = 214;
  // Three layers in a fixed order: the dark band, the outlined head, then the coloured band. The
  // last one paints over the outline at the head's base, so ring and head read as one piece.
  p.arc(0, 4, r, a0, a1, w + 2 * pal.outlineWidth, pal.outline);
  double a = a1 * M_PI / 180;
  Point end{r * std::cos(a), 4 + r * std::sin(a)};
  // (-sin, cos) is the ring's tangent towards growing angles. At 214 degrees the ring ends near
  // (-30, -16) and the head points up and to the right, carrying on the turn.
  arrowHead(p, end, {-std::sin(a), std::cos(a)}, 30, 27, fill);
  p.arc(0, 4, r, a0, a1, w, fill);
}

void back(Pen& p, Rgba fill) {
  const kit::Palette& pal = p.palette();
  p.line({{42, 0}, {-12, 0}}, 26 + 2 * pal.outlineWidth, pal.outline);
  // Layered like the replay arrow: the coloured shaft is drawn last and runs 4 units past the
  // head's base, which wipes out the line between them.
  arrowHead(p, {-14, 0}, {-1, 0}, 38, 38, fill);
  p.line({{42, 0}, {-12, 0}}, 26, fill);
}

void question(Pen& p, Rgba fill) {
  strokes(p, {{{-26, -24}, {-16, -44}, {2, -50}, {21, -42}, {26, -24}, {15, -8}, {1, 2}, {0, 16}}},
          22, fill);
  p.fill(fill).outline().circle(0, 42, 13);
}

}  // namespace

// Each call moves the state on, so adding, dropping or reordering a draw changes all the places
// that follow it for the same seed.
double Dice::next() {
  // Numerical Recipes' linear congruential step; the top bits are the random ones.
  s_ = s_ * 1664525u + 1013904223u;
  // Dropping the low 8 bits of a 32-bit state leaves 0 to 2^24 - 1, so the result can be 0 but
  // stays below 1.
  return double(s_ >> 8) / double(1u << 24);
}

Placement pivoted(Point at, Point pivot, double sx, double sy, double rot, double alpha) {
  // Scale and turn without any shift show where the pivot would land; the placement then makes up
  // the difference to `at`. With pivot (10, 0), scale 2, no turn and `at` (100, 50), the pivot
  // lands on (20, 0), so the placement is (80, 50).
  Matrix m = Matrix::compose(0, 0, sx, sy, rot);
  Point moved = m.apply(pivot);
  Placement pl;
  pl.x = at.x - moved.x;
  pl.y = at.y - moved.y;
  pl.scaleX = sx;
  pl.scaleY = sy;
  pl.rotation = rot;
  pl.alpha = alpha;
  return pl;
}

ShapeData movedToTopLeft(const kit::Palette& pal, const ShapeData& picture) {
  // Measured on a copy, as the caller's picture is const. A left bound of -7 moves the drawing 7
  // to the right. To keep the picture where it was, the caller has to add the old bounds to its
  // placement, as the home tree does.
  ShapeData measured = picture;
  measured.computeBounds();
  Pen p(pal);
  p.translate(-measured.bounds.x, -measured.bounds.y).stamp(measured);
  return p.shape();
}

ShapeData withRoom(const kit::Palette& pal, const ShapeData& picture, const Rect& box) {
  Pen p(pal);
  p.stamp(picture);
  // With neither fill nor line the rectangle shows nothing; it only adds the box to the shape's
  // geometry. The picture itself is not moved.
  p.noFill().noOutline().rect(box.x, box.y, box.w, box.h);
  return p.shape();
}

kit::motion::Motion pulse(double amount, int repeats) {
  return {[amount, repeats](double u) {
            // The position within the current beat, 0 to 1. The cosine makes the size 1 at its
            // ends and 1 + amount in the middle: with amount 0.1 and 2 repeats, u = 0.25 gives 1.1
            // and u = 0.5 is back at 1.
            double t = u * repeats - std::floor(u * repeats);
            if (u >= 1) t = 0;
            double k = 1 + amount * (1 - std::cos(2 * M_PI * t)) / 2;
            return kit::motion::Offset{0, 0, k, k, 0};
          },
          2 * repeats};
}

// Only the icon colour may be left out. The icon and trim names are taken as they come; an unknown
// one throws later, when the button is drawn.
ButtonLook buttonLook(const kit::Params& p, const kit::Palette& pal) {
  ButtonLook look;
  look.face = p.color("face", pal);
  look.icon = p.has("iconColor") ? p.color("iconColor", pal) : pal.snow;
  look.kind = p.str("icon");
  look.trim = p.str("trim");
  return look;
}

ShapeData roundButton(const kit::Palette& pal, const ButtonLook& look) {
  Pen p(pal);
  double r = kButtonR;
  // A darker disc 10 units lower shows as the button's thick lower edge, so the picture reaches
  // further below its origin than the face does.
  p.fill(kit::darker(look.face, 0.4)).circle(0, 10, r);
  p.radial(kit::lighter(look.face, 0.22), look.face, {-r * 0.3, -r * 0.35}, r * 1.3);
  p.circle(0, 0, r);
  p.arc(0, 0, r - 13, 0, 360, 7, kit::withAlpha(kit::lighter(look.face, 0.5), 0.85));
  // With y downward, 200 to 248 degrees is the upper left, the same side as the bright centre of
  // the face's gradient.
  p.arc(0, 0, r - 28, 200, 248, 11, kit::withAlpha(pal.snow, 0.6));
  // The trim follows the icon so that it lies on top of the face and its rings.
  drawIcon(p, look.kind, look.icon, look.face);
  if (look.trim == "snow") {
    snowCap(p, -6, -r, 104, 22);
  } else if (look.trim == "holly") {
    hollySprig(p, r * 0.66, -r * 0.72, 0.52, 35);
  } else if (look.trim == "bell") {
    littleBell(p, r * 0.64, -r * 0.9, 0.62);
  } else if (look.trim == "star") {
    star(p, r * 0.7, -r * 0.7, 22, pal.gold, false);
  } else if (look.trim != "none") {
    // A plain button has to say "none"; a misspelt trim throws instead of quietly drawing a bare
    // button.
    throw kit::Error("button trim \"" + look.trim + "\" is not one we draw");
  }
  return p.shape();
}

void drawIcon(Pen& p, const std::string& kind, Rgba fill, Rgba accent) {
  // The scope keeps the house's shift from moving what the caller draws next, such as a button's
  // trim.
  auto s = p.scoped();
  if (kind == "house") {
    // The house runs from -56 to 44, so a nudge of 4 brings it nearer the middle. It is also the
    // one icon that uses the accent.
    p.translate(0, 4);
    house(p, fill, accent);
  } else if (kind == "replay") {
    replay(p, fill);
  } else if (kind == "back") {
    back(p, fill);
  } else if (kind == "question") {
    question(p, fill);
  } else if (kind == "play") {
    // The tip reaches further right than the base does left, because the eye centres a triangle by
    // its mass: the corners average x = -2.
    p.fill(fill).outline().roundPolygon({{-30, -50}, {54, 0}, {-30, 50}}, 12);
  } else if (kind == "tick") {
    strokes(p, {{{-40, 2}, {-12, 30}}, {{-12, 30}, {42, -32}}}, 26, fill);
  } else if (kind == "cross") {
    strokes(p, {{{-32, -32}, {32, 32}}, {{32, -32}, {-32, 32}}}, 26, fill);
  } else {
    throw kit::Error("button icon \"" + kind + "\" is not one we draw");
  }
}

void snowCap(Pen& p, double cx, double top, double w, double sag) {
  const kit::Palette& pal = p.palette();
  double h = w * 0.13;  // how high the cap stands above the top
  // Across in halves of the width; down in widths below the top (negative: the cap's upper
  // edge, scaled to its height). Every point droops with the surface by sag * across².
  const std::pair<double, double> shape[] = {
      {-1.0, 0.10},  {-0.86, -0.06}, {-0.45, -0.13}, {0.0, -0.15},  {0.45, -0.13},
      {0.86, -0.06}, {1.0, 0.10},    {0.78, 0.15},   {0.58, 0.27},  {0.4, 0.14},
      {0.12, 0.2},   {-0.06, 0.13},  {-0.3, 0.25},   {-0.52, 0.13}, {-0.76, 0.17}};
  std::vector<Point> pts;
  for (const auto& [u, v] : shape) {
    // Lower edge points hang in proportion to the width. On a cap 100 wide with sag 10, the ends
    // (v = 0.10) lie 10 + 10 = 20 below the top.
    double y = top + v * w + sag * u * u;
    // Upper edge points are rescaled so that v = -0.15 stands exactly h high: 13 on a cap 100
    // wide. They take only 0.8 of the sag, which keeps the cap thick towards its ends.
    if (v < 0) y = top - h * (-v / 0.15) + sag * u * u * 0.8;
    pts.push_back({cx + u * w / 2, y});
  }
  auto s = p.scoped();
  p.outline().radial(pal.snow, pal.snowShade, {cx - w * 0.2, top - h}, w * 0.7).blob(pts);
}

void hollySprig(Pen& p, double x, double y, double size, double angle) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  p.translate(x, y).rotate(angle).scale(size);
  // 208 is 180 + 28, so the leaves rise equally to the right and left before the sprig's own angle
  // is added.
  for (double a : {-28.0, 208.0}) {
    auto leafScope = p.scoped();
    p.rotate(a);
    double len = 56, wid = 26;
    p.outline().linear(pal.pineLight, pal.pine, {0, -wid / 2}, {0, wid / 2});
    // Out along one edge and back along the other, tips alternating with notches; the lower half
    // mirrors the upper about the vein.
    p.roundPolygon({{4, 0},
                    {len * 0.2, -wid * 0.5},
                    {len * 0.36, -wid * 0.28},
                    {len * 0.52, -wid * 0.58},
                    {len * 0.68, -wid * 0.32},
                    {len * 0.84, -wid * 0.5},
                    {len, 0},
                    {len * 0.84, wid * 0.5},
                    {len * 0.68, wid * 0.32},
                    {len * 0.52, wid * 0.58},
                    {len * 0.36, wid * 0.28},
                    {len * 0.2, wid * 0.5}},
                   3);
    p.line({{10, 0}, {len * 0.86, 0}}, 3, kit::darker(pal.pine, 0.35));
  }
  // The berries come after the leaves to cover the point where these meet.
  for (const Point& b : {Point{-9, -6}, Point{9, -6}, Point{0, 9}}) {
    p.outline().radial(kit::lighter(pal.holly, 0.3), pal.holly, {b.x - 3, b.y - 3}, 12);
    p.circle(b.x, b.y, 10.5);
    auto g = p.scoped();
    p.noOutline().fill(kit::withAlpha(pal.glint, 0.85)).circle(b.x - 3.5, b.y - 3.5, 3);
  }
}

void littleBell(Pen& p, double x, double y, double size) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  p.translate(x, y).scale(size);
  // The clapper goes first, so the body, ending at y = 48, hides its upper part. The given point
  // is at the bow, and the bell hangs about 58 units below it before scaling.
  p.outline().fill(kit::darker(pal.gold, 0.2)).circle(0, 50, 8);
  p.linear(pal.goldLight, pal.gold, {-20, 0}, {12, 0});
  p.moveTo(-9, 14)
      .curveTo(-9, 10, 9, 10, 9, 14)
      .curveTo(20, 20, 18, 38, 32, 48)
      .lineTo(-32, 48)
      .curveTo(-18, 38, -20, 20, -9, 14)
      .closePath()
      .endPath();
  p.fill(pal.holly).blob({{0, 10}, {-10, 0}, {-20, 3}, {-20, 14}, {-10, 16}});
  p.blob({{0, 10}, {10, 0}, {20, 3}, {20, 14}, {10, 16}});
  p.fill(pal.hollyDark).circle(0, 10, 5.5);
}

void star(Pen& p, double cx, double cy, double r, Rgba fill, bool glowing) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  // Drawn first to lie behind the star. The halo reaches 2.4 r and is not cut to an area here, so
  // a glowing star of radius 24 needs about 58 units of room.
  if (glowing) glow(p, cx, cy, r * 2.4, pal.goldLight, 0.55);
  // Small stars take the thin outline, so the line does not swallow them.
  if (r < 24)
    p.thinOutline();
  else
    p.outline();
  p.radial(kit::lighter(fill, 0.45), fill, {cx - r * 0.2, cy - r * 0.25}, r);
  p.star(cx, cy, 5, r, r * 0.48, r * 0.14);
}

void starDust(Pen& p, double x, double y, double w, double h, int count, std::uint32_t seed) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  Dice d(seed);
  p.noOutline();
  for (int i = 0; i < count; ++i) {
    // Three draws in a fixed order: across, down, kind. Below 0.6 it is a dot of radius 2 to 3.5,
    // otherwise a four-pointed sparkle of 6 to 9.2. The places are centres, so a star can reach
    // slightly outside the area.
    double sx = x + d.in(0, w), sy = y + d.in(0, h), k = d.next();
    if (k < 0.6) {
      p.fill(kit::withAlpha(i % 3 ? pal.cream : pal.goldLight, 0.75)).circle(sx, sy, 2 + 2.5 * k);
    } else {
      double r = 6 + 8 * (k - 0.6);
      p.fill(kit::withAlpha(pal.goldLight, 0.9)).star(sx, sy, 4, r, r * 0.3, r * 0.08);
    }
  }
}

void moon(Pen& p, double cx, double cy, double r, const Rect& within) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  // Only the halo is cut to the area. The home screen's moon, radius 58 at y = 140, has a halo of
  // about 151 that would otherwise stick out 11 units above the screen.
  glow(p, cx, cy, r * 2.6, pal.goldLight, 0.4, within);
  p.outline().radial(pal.cream, pal.goldLight, {cx - r * 0.3, cy - r * 0.35}, r * 1.2);
  p.circle(cx, cy, r);
  p.noOutline().fill(kit::withAlpha(pal.gold, 0.3));
  p.circle(cx + r * 0.3, cy - r * 0.2, r * 0.2).circle(cx - r * 0.25, cy + r * 0.35, r * 0.14);
  p.circle(cx + r * 0.22, cy + r * 0.42, r * 0.09);
}

// With `start` false the curve joins the current path by a straight line. The path is left open,
// so the caller closes or ends it; a single point only moves or draws to that point.
void smoothThrough(Pen& p, const std::vector<Point>& pts, bool start) {
  if (pts.empty()) return;
  if (start)
    p.moveTo(pts[0].x, pts[0].y);
  else
    p.lineTo(pts[0].x, pts[0].y);
  // Catmull-Rom as cubics, so that a fill and its outline can share one edge.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    // At either end the missing neighbour is replaced by the end point itself. Through (0, 0),
    // (60, 0), (120, 30) the first piece gets the control points (10, 0) and (40, -5), so a curve
    // can bulge a little beyond its points.
    Point p0 = pts[i ? i - 1 : 0], p1 = pts[i], p2 = pts[i + 1];
    Point p3 = pts[i + 2 < pts.size() ? i + 2 : i + 1];
    p.curveTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
              p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
}

void hill(Pen& p, const std::vector<Point>& ridge, Rgba top, Rgba bottom, double outline) {
  const kit::Palette& pal = p.palette();
  // The ridge must run from left to right: its first and last points also set the sides of the
  // filled area, which goes down to the screen's bottom.
  if (ridge.size() < 2) throw kit::Error("hill: needs two ridge points");
  auto s = p.scoped();
  double highest = ridge.front().y;
  for (const Point& r : ridge) highest = std::min(highest, r.y);
  // No line on the filled area, or its sides and base would be outlined too; the ridge gets its
  // own stroke below.
  p.noOutline().linear(top, bottom, {0, highest}, {0, kScreenH});
  smoothThrough(p, ridge, true);
  p.lineTo(ridge.back().x, kScreenH).lineTo(ridge.front().x, kScreenH).closePath().endPath();
  if (outline > 0) {
    // Kept inside the screen by half the line, so the picture's bounds stay the screen's.
    std::vector<Point> edge = ridge;
    edge.front().x = std::max(edge.front().x, outline / 2);
    edge.back().x = std::min(edge.back().x, kScreenW - outline / 2);
    p.noFill().outline(pal.outline, outline);
    smoothThrough(p, edge, true);
    p.endPath();
  }
}

void farPine(Pen& p, double x, double y, double h, Rgba fill) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  p.thinOutline()
      .fill(kit::darker(pal.cocoa, 0.2))
      .rect(x - h * 0.05, y - h * 0.16, h * 0.1, h * 0.16);
  // The upper tier first, so that the tip of the lower one overlaps it; the lower tier also covers
  // the top of the trunk. All sizes are shares of h, measured up from the base at y.
  p.fill(fill).roundPolygon({{x, y - h}, {x + h * 0.3, y - h * 0.42}, {x - h * 0.3, y - h * 0.42}},
                            h * 0.05);
  p.roundPolygon({{x, y - h * 0.7}, {x + h * 0.4, y - h * 0.12}, {x - h * 0.4, y - h * 0.12}},
                 h * 0.05);
  p.fill(pal.snow).roundPolygon({{x, y - h * 1.01},
                                 {x + h * 0.11, y - h * 0.8},
                                 {x, y - h * 0.84},
                                 {x - h * 0.11, y - h * 0.8}},
                                h * 0.03);
}

void farCottage(Pen& p, double x, double y, double s, Rgba walls, Rgba roof) {
  const kit::Palette& pal = p.palette();
  auto scope = p.scoped();
  p.translate(x, y).scale(s).thinOutline();
  // Before the roof, whose slope hides the chimney's foot. The cottage stands on (x, y), the
  // middle of its base.
  p.fill(kit::darker(roof, 0.1)).rect(16, -86, 12, 24);
  p.fill(walls).rect(-36, -52, 72, 52);
  p.fill(roof).roundPolygon({{-46, -48}, {0, -86}, {46, -48}}, 4);
  p.fill(pal.snow).roundPolygon(
      {{-50, -46}, {0, -90}, {50, -46}, {36, -44}, {20, -58}, {0, -68}, {-20, -58}, {-36, -44}}, 4);
  // After the walls, so the light falls on them, and before the windows, which stay crisp. It is
  // centred on the left window.
  glow(p, -14, -26, 30, pal.goldLight, 0.45);
  p.thinOutline().fill(pal.goldLight).roundRect(-24, -36, 20, 18, 3).roundRect(8, -36, 20, 18, 3);
  p.fill(kit::darker(walls, 0.3)).roundRect(-6, -18, 12, 18, 4);
}

void lampPost(Pen& p, double x, double y, double h) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  // The halo lies behind the post. The height h is measured roughly to the top of the glass; the
  // roof rises 14 above that and the snow a little more.
  glow(p, x, y - h + 18, h * 0.45, pal.goldLight, 0.5);
  p.outline().fill(pal.greyDark).roundRect(x - 6, y - h + 30, 12, h - 34, 5);
  p.roundRect(x - 16, y - 10, 32, 12, 5);
  p.radial(pal.snow, pal.goldLight, {x, y - h + 16}, 22).roundRect(x - 15, y - h + 2, 30, 32, 7);
  p.fill(pal.greyDark).roundPolygon({{x - 22, y - h + 4}, {x, y - h - 14}, {x + 22, y - h + 4}}, 4);
  snowCap(p, x, y - h - 14, 40, 10);
}

void glow(Pen& p, double cx, double cy, double r, Rgba color, double alpha, const Rect& within) {
  auto s = p.scoped();
  // Both stops have the same colour, so only the opacity falls off, down to nothing at r.
  p.noOutline().radial(kit::withAlpha(color, alpha), kit::withAlpha(color, 0), {cx, cy}, r);
  // An empty area means no cutting, not that nothing is drawn.
  if (within.empty) {
    p.circle(cx, cy, r);
    return;
  }
  // The gradient is clear beyond r, so a box cut to the area looks the same as the circle.
  Rect box = Rect::of(cx - r, cy - r, 2 * r, 2 * r).intersected(within);
  // A halo wholly outside the area leaves nothing to draw.
  if (!box.empty) p.rect(box.x, box.y, box.w, box.h);
}

}  // namespace hh::content::screens

namespace hh::content {

using namespace screens;

// The shared snowfall: two sheets of flakes drifting down and swaying, each fading in at the top
// of its fall and out at the bottom, half a loop apart, so snow is always falling and the loop
// has no seam. The flakes stay inside the screen, so the screens keep their bounds.
void addScreenParts(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.screens.at("snowfall");
  int frames = c.integer("frames"), flakes = c.integer("flakes");
  double fall = c.num("fall"), sway = c.num("sway");
  // One generator serves both sheets in turn, so the second gets flakes in other places.
  Dice d(static_cast<std::uint32_t>(c.integer("seed")));
  kit::ClipBuilder clip(frames);
  for (int sheet = 0; sheet < 2; ++sheet) {
    Pen p(pal);
    p.noOutline();
    // The sheet sinks by `fall`, so flakes must start that much higher. With a fall of 300 they
    // start at 676 or above and end at 976 at most; the largest radius, 12, still fits.
    double bottom = kScreenH - fall - 24;
    for (int i = 0; i < flakes; ++i) {
      double x = d.in(24, kScreenW - 24), y = d.in(24, bottom), k = d.next();
      // Four in five flakes are small, 3 to 6.2, and the rest 8 to 12. Bigger ones are also more
      // opaque and so look nearer.
      double r = k < 0.8 ? 3 + 4 * k : 8 + 4 * (k - 0.8) / 0.2;
      p.fill(kit::withAlpha(pal.snow, 0.55 + 0.4 * k)).circle(x, y, r);
    }
    std::string name = std::string(kSnowfall) + (sheet ? "_b" : "_a");
    pb.shape(name, p.shape(), kit::Origin::topLeft);
    kit::SpanRef span = clip.part(name, sheet ? "flakes_b" : "flakes_a");
    auto at = [&](double u) {
      // Full strength from u = 0.2 to 0.75; at 0.1 it is 0.5 and at 0.9 it is 0.4. Being clear at
      // both ends hides the jump back to the top.
      double fade = std::min({1.0, u / 0.2, (1 - u) / 0.25});
      Placement pl;
      pl.x = sway * std::sin(2 * M_PI * u);
      pl.y = fall * u;
      pl.alpha = std::max(0.0, fade);
      return pl;
    };
    // Whole frames of offset, so the second sheet's fall restarts exactly on a frame.
    int offset = sheet * frames / 2;
    for (int f = 1; f <= frames; ++f) {
      // With 120 frames the second sheet starts at step 60, reaches 119 on frame 60 and restarts
      // at 0 on frame 61.
      int step = (f - 1 + offset) % frames;
      bool last = step == frames - 1;  // the sheet starts its fall again on the next frame
      // Every fourth frame is enough for a smooth path, but the restart needs keys on both sides.
      // The final frame needs one as well, since the second sheet is in mid-fall there and carries
      // on at frame 1.
      if ((f - 1) % 4 == 0 || step == 0 || last || f == frames) {
        span.key(f, at(double(step) / frames), !last);
      }
    }
  }
  pb.clip(kSnowfall, clip, kit::Origin::topLeft);
}

}  // namespace hh::content
