// Rasterized copies of outlined text. The contour is a wide stroke along every glyph's edge,
// which costs many times the glyphs' fill; a line shown frame after frame (the lyric line
// being wiped) is composited from an image instead. Like the picture cache's exact images,
// an image is made at the text's very scale and placed at whole device pixels; turned or
// skewed text, and text without a contour, is drawn as ever.
#pragma once

#include <cairo.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "platform/display/shape.h"
#include "platform/render/raster_image.h"

namespace hh {

class TextCache {
 public:
  TextCache() = default;
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // Draws `field` under the current transform from a cached image; false when the caller has
  // to draw it itself (no contour, a turned or skewed transform, or too large an image).
  bool draw(cairo_t* cr, const TextField& field, double alpha);

  // Ends a frame: images not drawn for a while are dropped.
  void endFrame();

  std::size_t bytes() const { return bytes_; }

  static constexpr int kKeepFrames = 48;
  static constexpr std::size_t kMaxBytes = std::size_t(32) << 20;

 private:
  struct Key {
    std::string text, font;
    double size = 0, outline = 0;
    bool bold = false;
    Rgba color = 0, outlineColor = 0;
    std::int64_t sx = 0, sy = 0;  // the scale in steps of 1/kScaleSteps, sign = mirroring
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    RasterImage image;
    std::int64_t lastUsed = 0;
  };
  static constexpr double kScaleSteps = 4096;

  void drop(std::map<Key, Entry>::iterator it);

  std::map<Key, Entry> entries_;
  std::int64_t frame_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace hh
