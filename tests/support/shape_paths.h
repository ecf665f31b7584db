// Small vector shapes for tests: squares wound either way, and shapes made of paths.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/shape.h"

namespace hh::test {

// A closed square path from (x, y) with side s, clockwise on screen or against it.
inline void addSquare(Path& p, double x, double y, double s, bool clockwise = true) {
  p.ops.push_back({PathOp::move, x, y});
  if (clockwise) {
    p.ops.push_back({PathOp::line, x + s, y});
    p.ops.push_back({PathOp::line, x + s, y + s});
    p.ops.push_back({PathOp::line, x, y + s});
  } else {
    p.ops.push_back({PathOp::line, x, y + s});
    p.ops.push_back({PathOp::line, x + s, y + s});
    p.ops.push_back({PathOp::line, x + s, y});
  }
  p.ops.push_back({PathOp::close});
}

// A shape drawing the paths, its bounds computed.
inline std::shared_ptr<Shape> shapeOf(std::vector<Path> paths) {
  auto d = std::make_shared<ShapeData>();
  d->paths = std::move(paths);
  d->computeBounds();
  return std::make_shared<Shape>(d);
}

}  // namespace hh::test
