/*
 * Scales mouse and finger positions to drawable pixels, keeping no state.
 */
#include "platform/backend/sdl/screen_geometry.h"

#include <algorithm>

namespace hh {

Point windowToDrawable(double x, double y, const ScreenGeometry& g) {
  // 1600 pixels over 800 units gives 2; a zero width gives 1 instead of dividing by zero.
  double sx = g.windowWidth > 0 ? double(g.drawableWidth) / g.windowWidth : 1;
  double sy = g.windowHeight > 0 ? double(g.drawableHeight) / g.windowHeight : 1;
  return Point{x * sx, y * sy};
}

Point touchToDrawable(double nx, double ny, const ScreenGeometry& g) {
  // An nx of 1.02 becomes 1, giving the full width, one past the last pixel column.
  return Point{std::clamp(nx, 0.0, 1.0) * g.drawableWidth,
               std::clamp(ny, 0.0, 1.0) * g.drawableHeight};
}

}  // namespace hh
