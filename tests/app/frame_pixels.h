// Frames of the display as the headless runner's screenshots draw them, read back as pixels:
// the whole display, or one object drawn alone in its place.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/display/container.h"
#include "platform/display/shape.h"

namespace hh::test {

// Pixels as 0xRRGGBBAA, row by row.
struct Pixels {
  int width = 0, height = 0;
  std::vector<Rgba> at;
  Rgba pixel(int x, int y) const { return at[static_cast<std::size_t>(y) * width + x]; }
};

// A copy of an ARGB32 image surface, with cairo's premultiplied alpha undone.
Pixels pixelsOf(cairo_surface_t* surface);

// The display, width × height, drawn over black as a screenshot is.
Pixels screenshot(const Container& root, int width, int height);

// `obj` drawn where it stands with everything else on the display hidden, on a clear image of
// the display grown by `margin` pixels on every side (the display's (0, 0) at (margin,
// margin)), so that what the object draws off the display shows too.
Pixels drawnAlone(const Container& root, DisplayObject& obj, int width, int height, int margin = 0);

// Everything drawn over `obj` (after it), with the object and all that is drawn before it
// hidden, on a clear image of the display.
Pixels drawnOver(const Container& root, DisplayObject& obj, int width, int height);

}  // namespace hh::test
