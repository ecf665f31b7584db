// Plain geometry: points, rectangles and 2D affine matrices in display pixels.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace hh {

struct Point {
  double x = 0, y = 0;
};

// A rectangle of whole pixels (device or desktop).
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

// An axis-aligned rectangle; `empty` marks "no area at all" (an empty container).
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool empty = true;

  static Rect of(double x, double y, double w, double h) { return Rect{x, y, w, h, false}; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
  bool contains(Point p) const { return !empty && p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  Rect united(const Rect& o) const {
    if (empty) return o;
    if (o.empty) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return Rect{l, t, r - l, b - t, false};
  }
  Rect intersected(const Rect& o) const {
    if (empty || o.empty) return Rect{};
    double l = std::max(x, o.x), t = std::max(y, o.y);
    double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    if (r <= l || b <= t) return Rect{};
    return Rect{l, t, r - l, b - t, false};
  }
};

// | a c tx |
// | b d ty |   maps (x, y) to (a x + c y + tx, b x + d y + ty)
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // translate(x, y) · rotate(deg, clockwise on screen since y points down) · scale(sx, sy)
  static Matrix compose(double x, double y, double sx, double sy, double rotationDeg) {
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    return Matrix{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  Matrix operator*(const Matrix& o) const {  // this after o
    return Matrix{a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
                  b * o.c + d * o.d,         a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return Point{a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double det() const { return a * d - b * c; }
  bool invertible() const { return std::abs(det()) > 1e-12; }
  Matrix inverse() const {
    double id = 1.0 / det();
    return Matrix{d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  // Bounds of a rectangle after this transform.
  Rect map(const Rect& r) const {
    if (r.empty) return r;
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                  apply({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return Rect{l, t, rr - l, bb - t, false};
  }
};

}  // namespace hh
