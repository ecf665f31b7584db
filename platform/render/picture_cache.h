// Rasterized copies of vector pictures, so that a picture drawn frame after frame is composited
// from an image instead of being filled path by path.
//
// Two kinds of image: an exact one for a picture that keeps a plain (possibly mirrored) scale,
// made at that very scale and placed at whole device pixels, which looks like the vectors; and
// a loose one for a picture that turns or scales smoothly, made at the next larger of a ladder
// of scales (eight steps to each doubling) and drawn turned and shrunk by the rest with
// bilinear filtering, which differs from the vectors by a little softness (its PSNR against
// them is checked in the tests).
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/display/shape.h"
#include "platform/render/raster_image.h"

namespace hh {

class PictureCache {
 public:
  PictureCache() = default;
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;
  ~PictureCache();

  // Draws `data` under the current transform from a cached image: an exact one when the
  // transform is a plain (possibly mirrored) scale that the picture was already drawn at in the
  // frame before; a loose one when it is turned, or when its scale keeps changing from frame to
  // frame. Returns false when the caller has to draw the vectors: a skewed picture, one too
  // large for an image, or a plain scale seen for the first time (it may settle there).
  bool draw(cairo_t* cr, const ShapeDataPtr& data, double alpha);

  // The two halves of draw: where the image to draw `data` from lies under the current
  // transform (false: the caller draws the vectors, as draw says when), and painting it.
  struct Placement {
    const RasterImage* image = nullptr;
    bool loose = false;
    double ox = 0, oy = 0;  // exact: the picture's origin on the device
    double qx = 1, qy = 1;  // loose: the scale the image was made at
  };
  bool place(cairo_t* cr, const ShapeDataPtr& data, Placement& out);
  static void paint(cairo_t* cr, const Placement& placed, double alpha);
  // Whether an exact image, placed so, is opaque over every one of `rects` (device pixels):
  // painted there, it hides whatever lies under it.
  static bool hides(const Placement& placed, const std::vector<PixelRect>& rects);

  // Ends a frame: images not drawn for a while are dropped.
  void endFrame();

  std::size_t bytes() const { return bytes_; }

  // How long an unused image is kept, and the most memory all images may take.
  static constexpr int kKeepFrames = 48;
  static constexpr std::size_t kMaxBytes = std::size_t(256) << 20;

 private:
  struct Key {
    const ShapeData* data;
    // Exact: scale in steps of 1/kScaleSteps, sign = mirroring. Loose: the rungs of the
    // ladder of scales, 2^(rung / kRungsPerDoubling).
    std::int64_t sx, sy;
    bool loose = false;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    std::weak_ptr<const ShapeData> data;  // tells a live picture from one reusing its address
    RasterImage image;                    // none while the key has been seen only once
    std::int64_t lastUsed = 0;
  };
  static constexpr double kScaleSteps = 4096;
  static constexpr double kRungsPerDoubling = 8;

  // The entry of `key` (`fresh`: made now), a dropped picture's entry at the same address
  // dropped first.
  std::map<Key, Entry>::iterator find(const Key& key, const ShapeDataPtr& data, bool& fresh);
  bool placeLoose(const ShapeDataPtr& data, const cairo_matrix_t& m, Placement& out);
  bool rasterize(const ShapeData& data, double sx, double sy, Entry& e);
  void drop(std::map<Key, Entry>::iterator it);

  std::map<Key, Entry> entries_;
  // The frames in which each picture was last seen at a new plain scale (the latest, and the
  // one before it): seen so in this frame and in one of the kMovingFrames before, it is scaling
  // smoothly and gets a loose image.
  struct NewScales {
    std::int64_t latest = INT64_MIN / 2, before = INT64_MIN / 2;
  };
  static constexpr std::int64_t kMovingFrames = 2;
  std::map<const ShapeData*, NewScales> newScaleAt_;
  std::int64_t frame_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace hh
