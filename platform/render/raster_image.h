// What the picture cache and the text cache share: an object rasterized once into an image of
// its own, composited at whole device pixels frame after frame, and a memory budget that drops
// the longest unused images first.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/display/geometry.h"

namespace hh {

struct RasterImage {
  cairo_surface_t* image = nullptr;
  int left = 0, top = 0;  // the image's origin relative to the object's origin, device pixels
  std::size_t bytes = 0;
  // A band of the image whose pixels are all opaque (in the image's pixels; empty: none), so
  // that whatever lies under it on the device does not show through.
  PixelRect opaque;
};

// Whole device pixels for a finite coordinate within a sane range.
bool wholePixel(double v, double& out);

// Rasterizes what `paint` draws in the object's own space over `box` (in that space) at scale
// (sx, sy), with a spare pixel on each side for anti-aliased edges. False when the image would
// have more than `maxPixels` pixels or cannot be made.
bool rasterizeImage(const Rect& box, double sx, double sy, double maxPixels,
                    const std::function<void(cairo_t*)>& paint, RasterImage& out);

// A band of `image` that is opaque: the columns of the opaque run through the middle of its
// middle row, and the longest run of rows that is opaque over all of them (empty: none).
PixelRect opaqueBand(cairo_surface_t* image);

// Composites the image with the object's origin at device pixel (ox, oy).
void paintImage(cairo_t* cr, const RasterImage& image, double ox, double oy, double alpha);

// While `bytes` (which `drop` lowers) is over `maxBytes`, drops the entry with an image used
// longest ago, never `keep`. Entries have `.image` (a RasterImage) and `.lastUsed`.
template <class Map, class Drop>
void keepWithinBudget(Map& entries, const std::size_t& bytes, std::size_t maxBytes,
                      const void* keep, Drop drop) {
  while (bytes > maxBytes) {
    auto oldest = entries.end();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (!it->second.image.image || &it->second == keep) continue;
      if (oldest == entries.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
    }
    if (oldest == entries.end()) break;
    drop(oldest);
  }
}

}  // namespace hh
