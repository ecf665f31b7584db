/*
 * Works out a path's bounding box and decides whether a local point touches a shape's fill or
 * outline. A hit test first checks the stored box, then cuts each painted path into polylines and
 * tries winding for the fill and distance for the outline. Hit tests don't refresh the box, so
 * computeBounds must run after the paths are set; until then the default empty box rejects every
 * point.
 */
#include "platform/display/shape.h"

#include <cmath>

namespace hh {
namespace {

bool hasOutline(const Path& p) {
  return (p.stroke & 0xff) != 0 && p.strokeWidth > 0;
}

// A path as polylines, one per subpath, with cubics cut into line segments.
struct Polyline {
  std::vector<Point> pts;
  bool closed = false;
};

constexpr int kCubicSteps = 16;

std::vector<Polyline> flatten(const Path& path) {
  std::vector<Polyline> out;
  Point at{}, start{};
  // Gives a line or cubic an open subpath to extend. After a close, or with no move yet, a new one
  // starts at the current point, so every polyline holds at least one point and onOutline can
  // safely take n - 1.
  auto current = [&]() -> Polyline& {
    if (out.empty() || out.back().closed) out.push_back(Polyline{{at}, false});
    return out.back();
  };
  for (const PathOp& op : path.ops) {
    switch (op.kind) {
      case PathOp::move:
        at = start = {op.x1, op.y1};
        out.push_back(Polyline{{at}, false});
        break;
      case PathOp::line:
        current().pts.push_back(at = {op.x1, op.y1});
        break;
      case PathOp::cubic: {
        Polyline& pl = current();
        Point p0 = at;
        for (int i = 1; i <= kCubicSteps; ++i) {
          double t = double(i) / kCubicSteps, u = 1 - t;
          double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
          pl.pts.push_back({w0 * p0.x + w1 * op.x1 + w2 * op.x2 + w3 * op.x3,
                            w0 * p0.y + w1 * op.y1 + w2 * op.y2 + w3 * op.y3});
        }
        at = {op.x3, op.y3};
        break;
      }
      case PathOp::close:
        if (!out.empty()) out.back().closed = true;
        at = start;
        break;
    }
  }
  return out;
}

// Nonzero winding number of a point against every subpath, each closed for filling.
int winding(const std::vector<Polyline>& lines, Point p, bool evenOdd) {
  int wind = 0, crossings = 0;
  for (const Polyline& pl : lines) {
    size_t n = pl.pts.size();
    for (size_t i = 0; i < n; ++i) {
      Point a = pl.pts[i], b = pl.pts[(i + 1) % n];
      // Counts edges crossed by a ray towards +x. The end with the smaller y is included and the
      // other excluded, so an outline passing through a vertex is counted once and horizontal
      // edges are skipped.
      bool up = a.y <= p.y && b.y > p.y, down = b.y <= p.y && a.y > p.y;
      if (!up && !down) continue;
      double cross = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
      if (up && cross > 0) ++wind, ++crossings;
      if (down && cross < 0) --wind, ++crossings;
    }
  }
  // At the centre of two nested squares drawn in the same direction, wind and crossings are both
  // 2: filled under nonzero, a hole under even-odd.
  return evenOdd ? crossings % 2 : wind;
}

double distanceToSegment(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // Clamping t keeps the nearest point on the segment; a zero-length segment uses its start,
  // avoiding a division by zero.
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool onOutline(const std::vector<Polyline>& lines, Point p, double halfWidth) {
  for (const Polyline& pl : lines) {
    size_t n = pl.pts.size();
    size_t segments = pl.closed ? n : n - 1;
    if (n == 1 && distanceToSegment(p, pl.pts[0], pl.pts[0]) <= halfWidth) return true;
    for (size_t i = 0; i < segments && n > 1; ++i) {
      if (distanceToSegment(p, pl.pts[i], pl.pts[(i + 1) % n]) <= halfWidth) return true;
    }
  }
  return false;
}

}  // namespace

// Cubics count with their control points: the hull holds the curve, and is cheap.
Rect pathBounds(const Path& path) {
  bool any = false;
  double l = 0, t = 0, r = 0, b = 0;
  auto add = [&](double px, double py) {
    if (!any) {
      l = r = px, t = b = py, any = true;
    } else {
      l = std::min(l, px), r = std::max(r, px), t = std::min(t, py), b = std::max(b, py);
    }
  };
  for (const PathOp& op : path.ops) {
    // A close op has no point of its own; its default zeros would stretch the box to the origin.
    if (op.kind == PathOp::close) continue;
    add(op.x1, op.y1);
    if (op.kind == PathOp::cubic) add(op.x2, op.y2), add(op.x3, op.y3);
  }
  if (!any) return Rect{};
  // The stroke straddles the path: x from 0 to 10 with width 4 gives a box from -2 to 12.
  double grow = hasOutline(path) ? path.strokeWidth / 2 : 0;
  return Rect::of(l - grow, t - grow, r - l + 2 * grow, b - t + 2 * grow);
}

void ShapeData::computeBounds() {
  bounds = Rect{};
  for (const Path& path : paths) bounds = bounds.united(pathBounds(path));
}

Rect Shape::localBounds() const {
  return data ? data->bounds : Rect{};
}

bool Shape::hitsLocal(Point local) const {
  if (!data) return false;
  const Rect& b = data->bounds;
  if (b.empty || local.x < b.x || local.y < b.y || local.x > b.right() || local.y > b.bottom()) {
    return false;
  }
  for (const Path& path : data->paths) {
    bool filled = path.fill.kind != Paint::none;
    bool outlined = hasOutline(path);
    if (!filled && !outlined) continue;
    std::vector<Polyline> lines = flatten(path);
    if (filled && winding(lines, local, path.evenOdd) != 0) return true;
    if (outlined && onOutline(lines, local, path.strokeWidth / 2)) return true;
  }
  return false;
}

}  // namespace hh
