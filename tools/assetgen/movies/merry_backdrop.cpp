/*
 * Draws full-width strips as plain filled rectangles, outlines included, and trims segments by
 * arithmetic before they are drawn.
 */
#include "tools/assetgen/movies/merry_backdrop.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/movies/merry_kit.h"

namespace hh::movies {

void band(kit::Pen& p, double y, double height, Rgba fill) {
  auto s = p.scoped();
  p.noOutline().fill(fill).rect(0, y, kSceneW, height);
}

void edgedBand(kit::Pen& p, double top, double height, Rgba fill) {
  const kit::Palette& pal = p.palette();
  const double w = pal.outlineWidth;
  band(p, top, height, fill);
  // Drawn after the fill and centred on the edge: with top 100 and an outline 4 wide it covers 98
  // to 102.
  band(p, top - w / 2, w, pal.outline);
  band(p, top + height - w / 2, w, pal.outline);
}

std::vector<Point> withinWidth(Point a, Point b, double margin) {
  double lo = margin, hi = kSceneW - margin;
  double t0 = 0, t1 = 1, dx = b.x - a.x;
  if (std::abs(dx) > 1e-9) {
    double ta = (lo - a.x) / dx, tb = (hi - a.x) / dx;
    // min and max let the segment run either way. From (-100, 0) to (100, 200) with margin 10, t0
    // is 0.55 and the line starts at (10, 110).
    t0 = std::max(t0, std::min(ta, tb));
    t1 = std::min(t1, std::max(ta, tb));
  }
  if (t0 >= t1) return {};
  return {{a.x + dx * t0, a.y + (b.y - a.y) * t0}, {a.x + dx * t1, a.y + (b.y - a.y) * t1}};
}

}  // namespace hh::movies
