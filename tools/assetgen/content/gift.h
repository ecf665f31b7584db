// The gift, for pictures that need it in colours of their own: a wrapped box with a ribbon and
// a bow, about 110 units tall, origin at the middle of its base.
#pragma once

#include "tools/assetgen/kit/pen.h"

namespace hh::content {

// Draws the gift with `p` in the `box` and `ribbon` colours.
void drawGift(kit::Pen& p, Rgba box, Rgba ribbon);

}  // namespace hh::content
