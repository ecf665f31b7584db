#include "platform/render/raster_image.h"

#include <algorithm>
#include <cmath>

namespace hh {

bool wholePixel(double v, double& out) {
  if (!std::isfinite(v) || std::abs(v) > 1e9) return false;
  out = std::round(v);
  return true;
}

bool rasterizeImage(const Rect& box, double sx, double sy, double maxPixels,
                    const std::function<void(cairo_t*)>& paint, RasterImage& out) {
  double x0 = sx * box.x, x1 = sx * box.right(), y0 = sy * box.y, y1 = sy * box.bottom();
  double left = std::floor(std::min(x0, x1)) - 1, right = std::ceil(std::max(x0, x1)) + 1;
  double top = std::floor(std::min(y0, y1)) - 1, bottom = std::ceil(std::max(y0, y1)) + 1;
  double w = right - left, h = bottom - top;
  if (!std::isfinite(w * h) || w * h > maxPixels) return false;

  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return false;
  }
  cairo_t* cr = cairo_create(image);
  cairo_matrix_t m;
  cairo_matrix_init(&m, sx, 0, 0, sy, -left, -top);
  cairo_set_matrix(cr, &m);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(image);

  out.image = image;
  out.left = int(left);
  out.top = int(top);
  out.bytes = std::size_t(cairo_image_surface_get_stride(image)) * std::size_t(h);
  return true;
}

void paintImage(cairo_t* cr, const RasterImage& image, double ox, double oy, double alpha) {
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, image.image, ox + image.left, oy + image.top);
  if (alpha < 1) {
    cairo_paint_with_alpha(cr, alpha);
  } else {
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

}  // namespace hh
