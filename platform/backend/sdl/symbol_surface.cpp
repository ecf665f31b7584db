/*
 * Renders a named library picture with cairo and copies the result into a new SDL surface, turning
 * premultiplied pixels into straight ones on the way. The art is scaled by its height alone and
 * shifted inside a one-pixel margin, and that same shift, rounded, is returned as the origin. On
 * each failure the result keeps its null surface.
 */
#include "platform/backend/sdl/symbol_surface.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/display/container.h"
#include "platform/render/renderer.h"

namespace hh {

SymbolSurface drawSymbolSurface(const SymbolSpace& symbols, const std::string& name, int heightPx) {
  SymbolSurface out;
  DisplayPtr art = symbols.create(name);
  if (!art || heightPx <= 0) return out;
  const Rect b = art->localBounds();
  if (b.empty || !(b.h > 0) || !(b.w > 0)) return out;
  constexpr int kRoom = 1;
  const double scale = heightPx / b.h;
  const int w = static_cast<int>(std::ceil(b.w * scale)) + 2 * kRoom;
  const int h = heightPx + 2 * kRoom;
  art->scaleX = art->scaleY = scale;
  // Moves the corner of the bounds to pixel (1, 1). Bounds starting at -10 with scale 2 give 1 +
  // 20 = 21, the column where the symbol's origin then lies.
  art->x = kRoom - b.x * scale;
  art->y = kRoom - b.y * scale;
  Container root;
  root.addChild(art);

  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return out;
  }
  renderTo(root, image, 0x00000000);
  cairo_surface_flush(image);
  out.surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out.surface) {
    // cairo keeps colours multiplied by their alpha; SDL wants them as they are.
    const unsigned char* src = cairo_image_surface_get_data(image);
    // Rows are stepped by each library's own stride, since either may pad them.
    const int srcStride = cairo_image_surface_get_stride(image);
    auto* dst = static_cast<unsigned char*>(out.surface->pixels);
    for (int y = 0; y < h; ++y) {
      const auto* in = reinterpret_cast<const std::uint32_t*>(src + y * srcStride);
      auto* px = reinterpret_cast<std::uint32_t*>(dst + y * out.surface->pitch);
      for (int x = 0; x < w; ++x) {
        const std::uint32_t p = in[x];
        const std::uint32_t a = p >> 24;
        // Adding a / 2 rounds to nearest: alpha 128 with a stored 64 gives 16384 / 128 = 128.
        // Alpha 0 must not reach the division.
        auto straight = [a](std::uint32_t c) { return a ? (c * 255 + a / 2) / a : 0; };
        px[x] = (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) |
                straight(p & 0xff);
      }
    }
    out.originX = static_cast<int>(std::lround(art->x));
    out.originY = static_cast<int>(std::lround(art->y));
  }
  cairo_surface_destroy(image);
  return out;
}

}  // namespace hh
