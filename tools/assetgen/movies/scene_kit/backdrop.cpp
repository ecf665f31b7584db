#include "tools/assetgen/movies/scene_kit/backdrop.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies {

void band(kit::Pen& p, double y, double height, Rgba fill) {
  auto s = p.scoped();
  p.noOutline().fill(fill).rect(0, y, kSceneW, height);
}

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

}  // namespace hh::movies
