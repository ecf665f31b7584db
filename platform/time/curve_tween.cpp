/*
 * Joins a curve to a Tween: the factory builds the path, and the constructor gives the base class
 * a callback that turns progress into the target's x and y.
 */
#include "platform/time/curve_tween.h"

#include <utility>

namespace hh {

std::shared_ptr<CurveTween> CurveTween::create(Loop& loop, std::weak_ptr<DisplayObject> target,
                                               std::vector<Point> points, double duration,
                                               double delay) {
  auto path = std::make_shared<const CurvePath>(CurvePath::through(std::move(points)));
  return std::shared_ptr<CurveTween>(
      new CurveTween(loop, std::move(target), std::move(path), duration, delay));
}

// The base is initialised before path_, so the callback has copied the path by the time the member
// takes it by move.
CurveTween::CurveTween(Loop& loop, std::weak_ptr<DisplayObject> target,
                       std::shared_ptr<const CurvePath> path, double duration, double delay)
    : Tween(
          loop, target, true,
          [target, path](double u) {
            if (auto t = target.lock()) {
              Point p = path->at(u);
              t->x = p.x;
              t->y = p.y;
            }
          },
          0, 1, duration, delay),
      path_(std::move(path)) {}

}  // namespace hh
