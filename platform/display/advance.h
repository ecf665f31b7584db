// The first step of a display frame: every playing clip in a tree advances one frame.
#pragma once

#include "platform/display/container.h"

namespace hh {

// Collects the clips under `root` (pre-order, the root included if it is a clip) and advances
// each one that is still in the tree and playing. Clips built while doing so are not advanced.
void advanceTimelines(Container& root);

}  // namespace hh
