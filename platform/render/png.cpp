/*
 * Draws a display tree onto a temporary in-memory surface and encodes that as PNG. One cairo
 * status runs through creating, drawing and writing, so the first failure skips the later steps
 * and supplies the message.
 */
#include "platform/render/png.h"

#include <cairo.h>

#include "platform/render/renderer.h"

namespace hh {

bool writePng(const Container& root, int width, int height, const std::string& path,
              std::string* error, Rgba background) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (width <= 0 || height <= 0) {
    return fail("cannot write a " + std::to_string(width) + "x" + std::to_string(height) +
                " picture");
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_status_t status = cairo_surface_status(surface);
  if (status == CAIRO_STATUS_SUCCESS) {
    renderTo(root, surface, background);
    status = cairo_surface_status(surface);
  }
  if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_write_to_png(surface, path.c_str());
  // Destroying is also right after a failed create, since cairo then returns an inert error
  // surface.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    return fail("cannot write " + path + ": " + cairo_status_to_string(status));
  }
  return true;
}

}  // namespace hh
