// A smooth curve through a list of points: a uniform Catmull-Rom spline whose end points are
// doubled, so that it starts on the first point and ends on the last.
//
// Progress u (0..1) is split across the segments in proportion to their chord lengths, so
// that a tween along the curve moves at a roughly even speed; the curve is at points[i] at
// progress `knots[i]`. Points that all coincide share the progress equally.
#pragma once

#include <vector>

#include "platform/display/geometry.h"

namespace hh {

struct CurvePath {
  std::vector<Point> points;
  std::vector<double> knots;  // one per point: 0 for the first, 1 for the last

  // Throws std::invalid_argument with fewer than two points.
  static CurvePath through(std::vector<Point> points);

  // The curve's point at progress u, clamped to 0..1.
  Point at(double u) const;
};

}  // namespace hh
