// Display metrics and fit scaling. Every component takes its own copy of the metrics when it
// is created (they are never updated afterwards) and sizes its assets with the helpers below.
#pragma once

#include "platform/display/display_object.h"
#include "platform/services/services.h"

namespace hh {

struct DisplayMetrics {
  double _width = 0;
  double _height = 0;

  // Size to a fraction of the display width (height), keeping the aspect ratio as currently
  // displayed; they only size, never move. Idempotent.
  void scalingwidth(DisplayObject& clip, double percent) const;
  void scalingheight(DisplayObject& clip, double percent) const;
  // Width to the display's, then height to the display's if the clip is still shorter: the
  // clip covers the display, overflowing in one direction.
  void coverFit(DisplayObject& clip) const;
};

// The metrics for the platform the app runs on. On Android with immersive mode this enters
// immersive mode (every call: each song start hides the system bars again).
DisplayMetrics displaysettingX(Services& services);

}  // namespace hh
