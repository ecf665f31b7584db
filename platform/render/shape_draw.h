// Vector drawing of the leaf objects' own geometry in their local space.
#pragma once

#include <cairo.h>

#include "platform/display/shape.h"

namespace hh {

// Adds one path's subpaths to the current cairo path.
void appendPath(cairo_t* cr, const Path& path);

bool hasFill(const Path& path);
bool hasOutline(const Path& path);

// Fills and outlines every path in order, each outline on top of its own fill. `alpha`
// multiplies every paint; with several painted parts and alpha < 1 the shape is drawn as one
// layer so that its parts do not show through each other.
void drawShapeData(cairo_t* cr, const ShapeData& data, double alpha);

void drawFilledRect(cairo_t* cr, const FilledRect& rect, double alpha);

// The field's text with its baseline at the ascent, so its box is (0, 0, width, height).
void drawText(cairo_t* cr, const TextField& field, double alpha);

}  // namespace hh
