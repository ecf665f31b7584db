/*
 * Both functions work through the context's current matrix: one replaces it only once the combined
 * result has been checked, the other switches to the identity to clip in device pixels and then
 * puts it back.
 */
#include "platform/render/cairo_util.h"

#include <cmath>

namespace hh {

bool applyTransform(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t local = toCairo(m), current, result;
  cairo_get_matrix(cr, &current);
  cairo_matrix_multiply(&result, &local, &current);
  double det = result.xx * result.yy - result.yx * result.xy;
  if (!std::isfinite(det) || det == 0 || !std::isfinite(result.x0) || !std::isfinite(result.y0)) {
    return false;
  }
  cairo_set_matrix(cr, &result);
  return true;
}

void clipToBounds(cairo_t* cr, const Rect& userRect) {
  cairo_matrix_t user;
  cairo_get_matrix(cr, &user);
  Rect device = fromCairo(user).map(userRect);
  double l = std::floor(device.x) - 1, t = std::floor(device.y) - 1;
  double r = std::ceil(device.right()) + 1, b = std::ceil(device.bottom()) + 1;
  // One infinite or NaN edge makes the sum non-finite, and the clip then stays as it was.
  if (!std::isfinite(l + t + r + b)) return;
  cairo_identity_matrix(cr);
  cairo_rectangle(cr, l, t, r - l, b - t);
  cairo_clip(cr);
  cairo_set_matrix(cr, &user);
}

}  // namespace hh
