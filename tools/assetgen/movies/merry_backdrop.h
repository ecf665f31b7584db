// Pieces the scenes' backdrops are drawn with, in main-picture coordinates: bands across the
// whole picture and lines kept within its width, so that no outline reaches past x 0 or 1280
// (a scene clip's drawn bounds are its width on the display).
#pragma once

#include <vector>

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::movies {

// A band across the whole width without an outline, from y down `height`.
void band(kit::Pen& p, double y, double height, Rgba fill);

// The same with an outline along its top and bottom edges only.
void edgedBand(kit::Pen& p, double top, double height, Rgba fill);

// The part of the segment a–b that lies `margin` or more inside the picture's sides (empty
// when none does).
std::vector<Point> withinWidth(Point a, Point b, double margin);

}  // namespace hh::movies
