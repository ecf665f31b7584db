// The help screen's scroll windows: a plain rectangle of one colour that content can be
// placed into. Its opacity belongs to the rectangle alone, so an invisible window (opacity 0)
// still shows its content and still takes touches.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/container.h"
#include "platform/display/shape.h"

namespace hh {

// A container at (x, y) holding, at its bottom, a filled rectangle of w × h in `color`
// (0xRRGGBB) at `opacity`. Position and size are whole pixels, fractions cut off. Content
// added to the container sits at the rectangle's top-left corner.
std::shared_ptr<Container> filledRectBox(std::string name, double x, double y, double w, double h,
                                         std::uint32_t color, double opacity = 1);

}  // namespace hh
