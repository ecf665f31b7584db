/*
 * Draws backdrop pieces with a pen, from plain bands up to a whole night sky. The larger pieces
 * build on the smaller: edgedBand on band, groundBand on trace, nightSky on starField and
 * twinkles. Later drawing covers earlier, so fills come before the edges and lights laid over
 * them.
 */
#include "tools/assetgen/movies/scene_kit/backdrop.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies {

void band(kit::Pen& p, double y, double height, Rgba fill) {
  auto s = p.scoped();
  p.noOutline().fill(fill).rect(0, y, kSceneW, height);
}

// The edges are thin filled bands rather than a stroke, so none runs down the sides. Each is
// centred on its edge and reaches half an outline width beyond the band.
void edgedBand(kit::Pen& p, double top, double height, Rgba fill) {
  const kit::Palette& pal = p.palette();
  const double w = pal.outlineWidth;
  band(p, top, height, fill);
  band(p, top - w / 2, w, pal.outline);
  band(p, top + height - w / 2, w, pal.outline);
}

std::vector<Point> withinWidth(Point a, Point b, double margin) {
  double lo = margin, hi = kSceneW - margin;
  double t0 = 0, t1 = 1, dx = b.x - a.x;
  if (std::abs(dx) > 1e-9) {
    // Fractions of the way from a to b where the margins are crossed; min and max below let the
    // segment run either way. With a.x = -90, b.x = 110 and margin 10, ta is 0.5 and tb 6.8, which
    // keeps x 10 to 110.
    double ta = (lo - a.x) / dx, tb = (hi - a.x) / dx;
    t0 = std::max(t0, std::min(ta, tb));
    t1 = std::min(t1, std::max(ta, tb));
  }
  if (t0 >= t1) return {};
  return {{a.x + dx * t0, a.y + (b.y - a.y) * t0}, {a.x + dx * t1, a.y + (b.y - a.y) * t1}};
}

std::vector<Point> trace(double x0, double x1, double step,
                         const std::function<double(double)>& y) {
  std::vector<Point> pts;
  // Rounding up keeps the spacing within step: 0 to 100 by 16 gives 7 intervals of about 14.3, so
  // 8 points. At least one interval avoids dividing by zero when x0 equals x1.
  int n = std::max(1, int(std::ceil((x1 - x0) / step)));
  for (int i = 0; i <= n; ++i) {
    double x = x0 + (x1 - x0) * i / n;
    pts.push_back({x, y(x)});
  }
  return pts;
}

void groundBand(kit::Pen& p, const std::function<double(double)>& y, double bottom, Rgba top,
                Rgba low, Rgba edge, double edgeWidth) {
  std::vector<Point> pts = trace(0, kSceneW, 16, y);
  // y grows downwards, so the smallest y is the highest ground, where the shading starts.
  double minY = pts.front().y;
  for (const Point& q : pts) minY = std::min(minY, q.y);
  {
    auto s = p.scoped();
    p.noOutline().linear(top, low, {0, minY}, {0, bottom});
    std::vector<Point> poly = pts;
    poly.push_back({kSceneW, bottom});
    poly.push_back({0, bottom});
    p.polygon(poly);
  }
  if (edgeWidth > 0) p.line(trace(edgeWidth, kSceneW - edgeWidth, 16, y), edgeWidth, edge);
}

void starField(kit::Pen& p, const StarField& f) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  p.noOutline();
  std::mt19937 rng(f.seed);
  std::uniform_real_distribution<double> across(f.area.x, f.area.right()),
      up(f.area.y, f.area.bottom()), size(f.minR, f.maxR);
  for (int i = 0; i < f.count; ++i) {
    // The draws stay in separate steps because their order decides where each seed's stars fall.
    double x = across(rng), y = up(rng), r = size(rng);
    // Opacity goes from 0.725 at radius 1.4 to 0.975 at 3.4; a radius above 3.6 would push it past
    // 1.
    p.fill(kit::withAlpha(i % 3 ? pal.snow : pal.goldLight, 0.55 + r / 8)).circle(x, y, r);
  }
}

void twinkles(kit::Pen& p, const std::vector<Point>& at, double r) {
  auto s = p.scoped();
  p.noOutline().fill(p.palette().goldLight);
  for (const Point& q : at) p.star(q.x, q.y, 4, r, r * 3 / 11, 1);
}

void nightSky(kit::Pen& p, const NightSky& n) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  p.noOutline().linear(kit::darker(pal.night, n.darkness), n.low ? n.low : pal.nightLight,
                       {0, n.top}, {0, n.horizon});
  p.rect(0, n.top, kSceneW, n.bottom - n.top);
  if (n.glowRadius > 0) {
    // Filled over the sky's rectangle only, so that it reaches no further than the sky.
    const Point c = n.glowAt;
    const double r = n.glowRadius;
    p.radial(kit::withAlpha(pal.skyPale, 0.3), kit::withAlpha(pal.skyPale, 0), c, r);
    // Cuts the glow's square to the sky: with c.x = 100 and r = 300 it spans x 0 to 400.
    const double l = std::max(0.0, c.x - r), t = std::max(n.top, c.y - r);
    p.rect(l, t, std::min(kSceneW, c.x + r) - l, std::min(n.bottom, c.y + r) - t);
  }
  starField(p, n.stars);
  twinkles(p, n.twinkles, n.twinkle);
}

void snowField(kit::Pen& p, const SnowEdge& e, double bottom, double shadeFrom) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  p.noOutline().linear(pal.snow, kit::mix(pal.snowShade, pal.nightLight, 0.6), {0, shadeFrom},
                       {0, bottom});
  p.moveTo(e.from.x, e.from.y).curveTo(e.c1.x, e.c1.y, e.c2.x, e.c2.y, e.to.x, e.to.y);
  p.lineTo(e.to.x, bottom).lineTo(e.from.x, bottom).closePath().endPath();
  const double half = pal.outlineWidth / 2;
  p.outline().noFill();
  // The edge is drawn again as an open curve, pulled in by half the outline width at both ends so
  // that the stroke stays within the filled width.
  p.moveTo(e.from.x + half, e.from.y)
      .curveTo(e.c1.x, e.c1.y, e.c2.x, e.c2.y, e.to.x - half, e.to.y);
  p.endPath();
}

void snowyPine(kit::Pen& p, double x, double y, double scale) {
  const kit::Palette& pal = p.palette();
  auto sc = p.scoped();
  p.translate(x, y).scale(scale);
  p.fill(pal.cocoa).rect(-8, -20, 16, 20);
  for (int k = 0; k < 3; ++k) {
    // Tiers go from the bottom up, each overlapping the one below: half-widths 56, 42 and 28,
    // bases at -16, -50 and -84, the last tip at -146 before rounding.
    double w = 56 - k * 14, b = -16 - k * 34;
    p.linear(pal.pine, pal.pineDark, {0, b - 60}, {0, b})
        .roundPolygon({{-w, b}, {0, b - 62}, {w, b}}, 6);
    p.fill(pal.snow).blob(
        {{-w * 0.8, b - 6}, {-w * 0.3, b - 16}, {w * 0.2, b - 10}, {w * 0.8, b - 6}, {0, b - 2}});
  }
}

}  // namespace hh::movies
