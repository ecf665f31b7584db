/*
 * Shrinks a requested drawing area until it and its frame fit the usable desktop area, then
 * centres both as one block.
 */
#include "platform/backend/sdl/window_placement.h"

#include <algorithm>

namespace hh {

WindowPlace placeWindow(int width, int height, const PixelRect& usable,
                        const FrameBorders& borders) {
  const int roomW = std::max(1, usable.w - borders.left - borders.right);
  const int roomH = std::max(1, usable.h - borders.top - borders.bottom);
  WindowPlace place;
  place.inside.w = std::min(width, roomW);
  place.inside.h = std::min(height, roomH);
  place.reduced = place.inside.w < width || place.inside.h < height;
  const int outerW = place.inside.w + borders.left + borders.right;
  const int outerH = place.inside.h + borders.top + borders.bottom;
  // With 1000 usable from x = 0, side borders of 10 and a drawing width of 800, x is 180 / 2 + 10
  // = 100.
  place.inside.x = usable.x + (usable.w - outerW) / 2 + borders.left;
  place.inside.y = usable.y + (usable.h - outerH) / 2 + borders.top;
  return place;
}

}  // namespace hh
