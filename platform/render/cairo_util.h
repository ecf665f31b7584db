// Small bridges between display types and cairo: colours and matrices.
#pragma once

#include <cairo.h>

#include "platform/display/geometry.h"
#include "platform/display/shape.h"

namespace hh {

// 0xRRGGBBAA with an extra opacity; cairo premultiplies on its own.
inline void setSourceColor(cairo_t* cr, Rgba c, double alpha = 1) {
  cairo_set_source_rgba(cr, double((c >> 24) & 0xff) / 255, double((c >> 16) & 0xff) / 255,
                        double((c >> 8) & 0xff) / 255, double(c & 0xff) / 255 * alpha);
}

inline cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return cm;
}

inline Matrix fromCairo(const cairo_matrix_t& m) {
  return Matrix{m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

// Applies a transform unless the result would be singular or not finite: cairo puts the whole
// context into a lasting error state for such a matrix. Collapsed objects draw nothing, so
// false means "skip".
bool applyTransform(cairo_t* cr, const Matrix& m);

// Narrows the clip to the whole device pixels around a rectangle in user space, with a pixel
// to spare for anti-aliasing. Layers (cairo groups) are as large as the clip, so this keeps a
// faded or masked object's layer to the object's size.
void clipToBounds(cairo_t* cr, const Rect& userRect);

}  // namespace hh
