// A tiny image surface to render fixtures into and read pixels back from.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/render/renderer.h"
#include "tests/support/shape_paths.h"

namespace hh::test {

// Owns the cairo surface and destroys it, so copying is disabled to prevent a double destroy. The
// one renderer lives as long as the canvas, so anything it caches carries over from one render to
// the next.
class Canvas {
 public:
  Canvas(int w, int h) : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Canvas() { cairo_surface_destroy(surface_); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void render(const Container& root, Rgba background = 0xffffffff) {
    renderer_.drawFrame(root, surface_, background);
  }

  // The pixel as 0xRRGGBBAA, undoing cairo's premultiplied native-endian ARGB.
  Rgba at(int x, int y) {
    // Cairo may hold pending drawing, which must be flushed before the pixel memory is read
    // directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    // The stride is in bytes and can exceed 4 * width, so rows are stepped by it. x and y must lie
    // inside the surface, as they are not checked.
    std::uint32_t argb = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
    std::uint32_t a = argb >> 24;
    // A fully transparent pixel has no colour to recover, and dividing by its alpha would be a
    // division by zero.
    if (a == 0) return 0;
    // Adding a / 2 rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // Opaque channels come back unchanged.
    auto un = [a](std::uint32_t c) { return (c * 255 + a / 2) / a; };
    return un((argb >> 16) & 0xff) << 24 | un((argb >> 8) & 0xff) << 16 | un(argb & 0xff) << 8 | a;
  }

  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  // Still owned by the canvas: callers draw into it but must not destroy it.
  cairo_surface_t* surface() { return surface_; }
  Renderer& renderer() { return renderer_; }

 private:
  cairo_surface_t* surface_;
  Renderer renderer_;
};

// Each channel within `tolerance` of the expected one.
inline ::testing::AssertionResult colorNear(Rgba actual, Rgba expected, int tolerance = 3) {
  // Alpha, in the lowest byte, is compared too.
  for (int shift = 0; shift < 32; shift += 8) {
    int a = int((actual >> shift) & 0xff), e = int((expected >> shift) & 0xff);
    if (std::abs(a - e) > tolerance) {
      char msg[64];
      std::snprintf(msg, sizeof msg, "got %08x, expected %08x", actual, expected);
      return ::testing::AssertionFailure() << msg;
    }
  }
  return ::testing::AssertionSuccess();
}

// The largest difference of any channel of any pixel between two canvases of one size.
inline int maxDifference(Canvas& a, Canvas& b) {
  int worst = 0;
  // The loops run over a's size, so b must be at least as large.
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      Rgba p = a.at(x, y), q = b.at(x, y);
      for (int s = 0; s < 32; s += 8) {
        worst = std::max(worst, std::abs(int((p >> s) & 0xff) - int((q >> s) & 0xff)));
      }
    }
  }
  return worst;
}

// `top` over `bottom` (both opaque) with opacity `alpha`.
inline Rgba blend(Rgba top, Rgba bottom, double alpha) {
  Rgba out = 0xff;
  // Starts at 8 to leave the opaque alpha byte alone. Blue over white at 0.5 gives 127.5, rounded
  // to 128, for red and green: 0x8080ffff.
  for (int shift = 8; shift < 32; shift += 8) {
    double t = (top >> shift) & 0xff, b = (bottom >> shift) & 0xff;
    out |= Rgba(std::lround(t * alpha + b * (1 - alpha))) << shift;
  }
  return out;
}

inline std::shared_ptr<FilledRect> rect(double x, double y, double w, double h, Rgba color) {
  auto r = std::make_shared<FilledRect>(w, h, color);
  r->x = x;
  r->y = y;
  return r;
}

constexpr Rgba kWhite = 0xffffffff, kRed = 0xff0000ff, kBlue = 0x0000ffff, kGreen = 0x00ff00ff,
               kBlack = 0x000000ff;

}  // namespace hh::test
