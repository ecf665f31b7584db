// Where a window asked for with --window goes: reduced to fit the desktop's usable area (less
// panels and docks, and less the frame the window manager draws around it) and centred there,
// so that no corner button lies off screen.
#pragma once

#include "platform/display/geometry.h"

namespace hh {

struct FrameBorders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlace {
  PixelRect inside;      // the window's drawing area, in desktop coordinates
  bool reduced = false;  // smaller than asked for
};

// `width` × `height` is the drawing area asked for; `usable` the desktop's usable area.
WindowPlace placeWindow(int width, int height, const PixelRect& usable,
                        const FrameBorders& borders);

}  // namespace hh
