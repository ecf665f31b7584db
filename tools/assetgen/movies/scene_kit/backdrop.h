// Pieces the scenes' backdrops are drawn with, in main-picture coordinates: bands across the
// whole picture and lines kept within its width, so that no outline reaches past x 0 or 1280
// (a scene clip's drawn bounds are its width on the display).
#pragma once

#include <functional>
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

// Points along a curve y(x) from x0 to x1, every `step` units or a little less.
std::vector<Point> trace(double x0, double x1, double step, const std::function<double(double)>& y);

// A band of ground under the curve y(x), across the whole width and down to `bottom`, shaded
// from `top` to `low`: filled without an outline, and edged along its top with a soft line of
// `edgeWidth` (0: none) that stops short of the picture's sides.
void groundBand(kit::Pen& p, const std::function<double(double)>& y, double bottom, Rgba top,
                Rgba low, Rgba edge, double edgeWidth);

}  // namespace hh::movies
