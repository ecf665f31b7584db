/*
 * Rasterizes a drawing callback into an ARGB32 image that remembers its offset from the object's
 * origin, and composites it later by adding that offset to a device position. While rasterizing,
 * the finished pixels are also searched for an opaque band.
 */
#include "platform/render/raster_image.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace hh {

// The limit keeps the result well inside a 32-bit int; on failure `out` is left untouched.
bool wholePixel(double v, double& out) {
  if (!std::isfinite(v) || std::abs(v) > 1e9) return false;
  out = std::round(v);
  return true;
}

bool rasterizeImage(const Rect& box, double sx, double sy, double maxPixels,
                    const std::function<void(cairo_t*)>& paint, RasterImage& out) {
  double x0 = sx * box.x, x1 = sx * box.right(), y0 = sy * box.y, y1 = sy * box.bottom();
  // A mirrored scale swaps the edges, hence min and max: x from 2 to 5.5 gives 3..12 at scale 2
  // and -12..-3 at scale -2, both 9 wide.
  double left = std::floor(std::min(x0, x1)) - 1, right = std::ceil(std::max(x0, x1)) + 1;
  double top = std::floor(std::min(y0, y1)) - 1, bottom = std::ceil(std::max(y0, y1)) + 1;
  double w = right - left, h = bottom - top;
  // NaN would pass the size comparison, so finiteness is tested first.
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
  // opaqueBand reads the pixels directly, so pending drawing must reach them first.
  cairo_surface_flush(image);

  // The surface's only reference passes to `out`.
  out.image = image;
  out.left = int(left);
  out.top = int(top);
  out.bytes = std::size_t(cairo_image_surface_get_stride(image)) * std::size_t(h);
  out.opaque = opaqueBand(image);
  return true;
}

PixelRect opaqueBand(cairo_surface_t* image) {
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  if (!data || w <= 0 || h <= 0 || cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
    return {};
  }
  const auto row = [&](int y) {
    return reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
  };
  const auto opaque = [](std::uint32_t pixel) { return (pixel >> 24) == 0xff; };
  // The columns: the opaque run through the middle of the middle row.
  const std::uint32_t* middle = row(h / 2);
  int left = w / 2, right = w / 2;
  // A see-through centre pixel means no band, even if other areas are opaque.
  if (!opaque(middle[left])) return {};
  while (left > 0 && opaque(middle[left - 1])) --left;
  while (right < w && opaque(middle[right])) ++right;
  // The rows: the longest run of rows opaque over those columns.
  const auto opaqueRow = [&](int y) {
    const std::uint32_t* r = row(y);
    return std::all_of(r + left, r + right, opaque);
  };
  PixelRect best;
  for (int y = 0; y < h;) {
    if (!opaqueRow(y)) {
      ++y;
      continue;
    }
    const int top = y;
    while (y < h && opaqueRow(y)) ++y;
    // Opaque rows 1-2 and 4-8 give the band at 4, five high; on a tie the upper run stays.
    if (y - top > best.h) best = PixelRect{left, top, right - left, y - top};
  }
  return best;
}

void paintImage(cairo_t* cr, const RasterImage& image, double ox, double oy, double alpha) {
  cairo_save(cr);
  // The scale is already in the pixels, so the caller's transform must not apply again; its
  // operator still does.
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
