// Rasterized copies of vector pictures, so that a picture drawn at the same scale frame after
// frame is composited from an image instead of being filled path by path.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "platform/display/shape.h"

namespace hh {

class PictureCache {
 public:
  PictureCache() = default;
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  ~PictureCache();

  // Draws `data` under the current transform from its cached image, when the transform is a
  // plain (possibly mirrored) scale and the picture was already drawn at that scale in an
  // earlier frame; the image lands at the nearest whole device pixel. Returns false when the
  // caller has to draw the vectors: a rotated or skewed picture, or a scale seen for the first
  // time (a smoothly scaling object never settles, and rasterizing it every frame would cost
  // more than drawing it).
  bool draw(cairo_t* cr, const ShapeDataPtr& data, double alpha);

  // Ends a frame: images not drawn for a while are dropped.
  void endFrame();

  std::size_t bytes() const { return bytes_; }

  // How long an unused image is kept, and the most memory all images may take.
  static constexpr int kKeepFrames = 48;
  static constexpr std::size_t kMaxBytes = std::size_t(256) << 20;

 private:
  struct Key {
    const ShapeData* data;
    std::int64_t sx, sy;  // scale in steps of 1/kScaleSteps, sign = mirroring
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    std::weak_ptr<const ShapeData> data;  // tells a live picture from one reusing its address
    cairo_surface_t* image = nullptr;     // null while the key has been seen only once
    int left = 0, top = 0;                // image origin relative to the picture's origin
    std::int64_t lastUsed = 0;
    std::size_t bytes = 0;
  };
  static constexpr double kScaleSteps = 4096;

  bool rasterize(const ShapeData& data, const Key& key, Entry& e);
  void drop(std::map<Key, Entry>::iterator it);

  std::map<Key, Entry> entries_;
  std::int64_t frame_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace hh
