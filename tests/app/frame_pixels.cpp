/*
 * Turns cairo drawings of the display into plain pixel values, all read back through pixelsOf. The
 * two views of a single object share a helper that hides parts of the tree through their visible
 * flags, draws, and puts the flags back, so the tree does change during the call although the root
 * is passed as const.
 */
#include "tests/app/frame_pixels.h"

#include <cstdint>
#include <utility>

#include "platform/render/renderer.h"

namespace hh::test {

Pixels pixelsOf(cairo_surface_t* surface) {
  // Cairo may still hold back drawing, so it must be flushed before the memory is read directly.
  cairo_surface_flush(surface);
  Pixels p;
  p.width = cairo_image_surface_get_width(surface);
  p.height = cairo_image_surface_get_height(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  p.at.reserve(static_cast<std::size_t>(p.width) * p.height);
  for (int y = 0; y < p.height; ++y) {
    // Rows are found by the stride in bytes, since cairo may pad a row beyond its pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < p.width; ++x) {
      std::uint32_t argb = row[x];
      std::uint32_t a = argb >> 24;
      // Divides by alpha, rounding to nearest: a stored 64 at alpha 128 gives (16320 + 64) / 128 =
      // 128. Alpha 0 gives 0, which avoids dividing by zero.
      auto un = [a](std::uint32_t c) { return a ? (c * 255 + a / 2) / a : 0; };
      // Moves alpha from the top byte to the bottom one: opaque red 0xffff0000 becomes 0xff0000ff.
      p.at.push_back(un((argb >> 16) & 0xff) << 24 | un((argb >> 8) & 0xff) << 16 |
                     un(argb & 0xff) << 8 | a);
    }
  }
  return p;
}

Pixels screenshot(const Container& root, int width, int height) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  renderTo(root, s, 0x000000ff);
  Pixels p = pixelsOf(s);
  cairo_surface_destroy(s);
  return p;
}

namespace {

// Hides, for one drawing, the siblings of the object and of each of its ancestors up to the
// root that `hide` picks (by whether they come before the one on the path), and the object
// itself when asked; `draw` then draws.
template <typename Draw>
Pixels drawnWithout(const Container& root, DisplayObject& obj, bool hideObject, bool hideBefore,
                    bool hideAfter, int width, int height, int margin, Draw draw) {
  std::vector<std::pair<DisplayObject*, bool>> hidden;
  auto hide = [&](DisplayObject* o) {
    // Keeps the earlier flag, so that an object already hidden stays hidden afterwards.
    hidden.emplace_back(o, o->visible);
    o->visible = false;
  };
  if (hideObject) hide(&obj);
  for (DisplayObject* o = &obj; o->parent() && o != &root; o = o->parent()) {
    // Starts afresh at each level. With children A, obj, B, drawnOver hides A and obj and leaves
    // B, while drawnAlone hides A and B.
    bool before = true;
    for (const DisplayPtr& sibling : o->parent()->children()) {
      if (sibling.get() == o) {
        before = false;
      } else if (before ? hideBefore : hideAfter) {
        hide(sibling.get());
      }
    }
  }
  cairo_surface_t* s =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * margin, height + 2 * margin);
  cairo_t* cr = cairo_create(s);
  cairo_translate(cr, margin, margin);
  draw(cr);
  cairo_destroy(cr);
  Pixels p = pixelsOf(s);
  cairo_surface_destroy(s);
  for (auto& [o, visible] : hidden) o->visible = visible;
  return p;
}

}  // namespace

Pixels drawnAlone(const Container& root, DisplayObject& obj, int width, int height, int margin) {
  return drawnWithout(root, obj, false, true, true, width, height, margin, [&](cairo_t* cr) {
    Renderer renderer;
    renderer.draw(root, cr);
  });
}

Pixels drawnOver(const Container& root, DisplayObject& obj, int width, int height) {
  return drawnWithout(root, obj, true, true, false, width, height, 0, [&](cairo_t* cr) {
    Renderer renderer;
    renderer.draw(root, cr);
  });
}

}  // namespace hh::test
