/*
 * Spreads progress over the points once, by chord length, then answers each query by finding the
 * segment that holds u, rescaling u to 0..1 within it and blending four neighbouring points, x and
 * y alike.
 */
#include "platform/time/curve_path.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace hh {

CurvePath CurvePath::through(std::vector<Point> points) {
  if (points.size() < 2) throw std::invalid_argument("a curve needs at least two points");
  CurvePath c;
  c.points = std::move(points);
  std::size_t n = c.points.size();
  c.knots.assign(n, 0);
  double total = 0;
  for (std::size_t i = 1; i < n; ++i) {
    total += std::hypot(c.points[i].x - c.points[i - 1].x, c.points[i].y - c.points[i - 1].y);
    c.knots[i] = total;
  }
  for (std::size_t i = 1; i < n; ++i)
    c.knots[i] = total > 0 ? c.knots[i] / total : static_cast<double>(i) / (n - 1);
  c.knots[n - 1] = 1;
  return c;
}

Point CurvePath::at(double u) const {
  std::size_t n = points.size();
  // The negated test also sends a NaN to the first point instead of into the search.
  if (!(u > 0)) return points.front();
  if (u >= 1) return points.back();
  // The segment [i, i+1] whose progress span holds u (a zero-length one never does).
  std::size_t i = std::upper_bound(knots.begin(), knots.end(), u) - knots.begin() - 1;
  i = std::min(i, n - 2);
  // With knots 0, 0.25 and 1, u = 0.4 lies in segment 1 and gives s = 0.15 / 0.75 = 0.2.
  double span = knots[i + 1] - knots[i];
  double s = span > 0 ? (u - knots[i]) / span : 0;

  const Point& p0 = points[i == 0 ? 0 : i - 1];
  const Point& p1 = points[i];
  const Point& p2 = points[i + 1];
  const Point& p3 = points[std::min(i + 2, n - 1)];
  double s2 = s * s, s3 = s2 * s;
  auto blend = [&](double a, double b, double c, double d) {
    return 0.5 *
           (2 * b + (c - a) * s + (2 * a - 5 * b + 4 * c - d) * s2 + (3 * b - a - 3 * c + d) * s3);
  };
  return Point{blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace hh
