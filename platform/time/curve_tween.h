// Moves a display object's x and y along a smooth curve through given points (see
// curve_path.h for the curve and how time is split across its segments). It is a Tween of the
// progress along the curve, from 0 to 1: start, stop, resume, reverse, onUpdate (with the
// progress) and onComplete behave as there, and it ends silently if the object dies.
#pragma once

#include <memory>
#include <vector>

#include "platform/time/curve_path.h"
#include "platform/time/tween.h"

namespace hh {

class CurveTween : public Tween {
 public:
  // Throws std::invalid_argument with fewer than two points.
  static std::shared_ptr<CurveTween> create(Loop& loop, std::weak_ptr<DisplayObject> target,
                                            std::vector<Point> points, double duration,
                                            double delay = 0);

  const CurvePath& path() const { return *path_; }
  // The seconds into the tween at which the object is on points[i].
  double timeAt(std::size_t i) const { return path_->knots.at(i) * duration(); }

 private:
  CurveTween(Loop& loop, std::weak_ptr<DisplayObject> target, std::shared_ptr<const CurvePath> path,
             double duration, double delay);

  std::shared_ptr<const CurvePath> path_;
};

}  // namespace hh
