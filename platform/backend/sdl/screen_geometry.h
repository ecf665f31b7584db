// The window's size in window units and its drawable size in pixels; they differ on high-DPI
// screens. The display is laid out in drawable pixels, so pointer positions are converted.
#pragma once

#include "platform/display/geometry.h"

namespace hh {

struct ScreenGeometry {
  int windowWidth = 0, windowHeight = 0;
  int drawableWidth = 0, drawableHeight = 0;
};

// A mouse position (window units) in drawable pixels.
Point windowToDrawable(double x, double y, const ScreenGeometry& g);
// A finger position (0..1 across the window; slightly outside at the edges) in drawable
// pixels, kept on the display.
Point touchToDrawable(double nx, double ny, const ScreenGeometry& g);

}  // namespace hh
