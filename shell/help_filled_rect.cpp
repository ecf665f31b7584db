/*
 * Wraps a rectangle as the first child of a named container, where the help screen looks for the
 * scroll area.
 */
#include "shell/help_filled_rect.h"

#include <cmath>

namespace hh {

std::shared_ptr<Container> filledRectBox(std::string name, double x, double y, double w, double h,
                                         std::uint32_t color, double opacity) {
  auto box = std::make_shared<Container>();
  box->name = std::move(name);
  box->x = std::trunc(x);
  box->y = std::trunc(y);
  // The colour moves up one byte above a full low byte: 0x102030 becomes 0x102030FF.
  auto fill = std::make_shared<FilledRect>(std::trunc(w), std::trunc(h), (color << 8) | 0xffu);
  fill->alpha = opacity;
  box->addChild(fill);
  return box;
}

}  // namespace hh
