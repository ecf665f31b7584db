// Finding objects on the display: under a point (like a finger), or by instance name.
#pragma once

#include <string_view>

#include "platform/display/container.h"

namespace hh {

// The topmost visible object under a display point whose own geometry covers it, skipping
// anything under an object with `ignoreTaps` and anything masked out there. nullptr: none.
DisplayPtr hitTest(const Container& root, Point global);

// The topmost visible object on the display (it and all its ancestors visible) whose instance
// name is `name`, or whose chain of names ends with the dotted path `name` ("allMainThumbs.thumb1").
DisplayPtr findVisibleByName(const Container& root, std::string_view name);

// The centre of the part of an object's display bounds that lies inside `display`
// (the object's own centre when nothing of it is inside).
Point visibleCentre(const DisplayObject& obj, const Rect& display);

}  // namespace hh
