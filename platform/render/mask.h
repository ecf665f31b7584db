// Masks: drawing restricted to the geometry of another display object.
#pragma once

#include <cairo.h>

#include <unordered_set>

#include "platform/display/display_object.h"

namespace hh {

// What a mask turned into: nothing at all, an exact clip already set on the context, or a
// coverage pattern to pass through cairo_mask in the same user space.
struct MaskResult {
  enum Kind { empty, clipped, coverage } kind = empty;
  cairo_pattern_t* pattern = nullptr;  // coverage only; the caller destroys it
};

// Applies `mask` to `cr`, whose user space is the masked object's parent space. The mask's
// geometry is its shapes' painted areas, rectangles and text, with everything inside it,
// visible or not. A mask with a parent is placed where it is on the display (`display` is the
// display space's matrix); one without a parent sits in the masked object's parent space.
// A single filled path or rectangle becomes an exact clip; anything else a coverage pattern,
// with the drawing clipped to its bounds.
MaskResult applyMask(cairo_t* cr, const DisplayObject& mask, const cairo_matrix_t& display);

// Adds to `out` every object that masks another in the tree under `root`: those are drawn
// only as masks, never in their own right.
void collectMasks(const DisplayObject& root, std::unordered_set<const DisplayObject*>& out);

}  // namespace hh
