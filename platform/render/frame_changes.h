// Which device pixels of a frame can differ from the frame before: the tree is walked as the
// renderer draws it, each visible leaf noted with its device box, what it looks like (content,
// transform, opacity, masks) and what it is painted over; a leaf that came, went, moved,
// changed or changed places in the paint order marks its old and new boxes (a picture of
// scattered parts, the boxes of its parts). Redrawing only those rectangles gives the same
// pixels as redrawing everything.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/render/shape_parts.h"

namespace hh {

class FrameChanges {
 public:
  // The rectangles of a `width` × `height` frame to redraw for `root` (in display space): all
  // of it for the first frame, after forget() or a change of size; none when nothing changed.
  std::vector<PixelRect> next(const Container& root, int width, int height);
  // The next frame is redrawn whole (the pixels were lost or drawn by someone else).
  void forget() { width_ = height_ = 0; }

  // More rectangles than this, or more than this share of the frame, redraw it whole.
  static constexpr int kMaxRects = 160;
  static constexpr double kWholeShare = 0.6;

 private:
  struct Leaf {
    const DisplayObject* below = nullptr;  // the leaf painted just before (null: the first)
    PixelRect box;
    std::uint64_t look = 0;
    Matrix m;           // to the display
    ShapeDataPtr data;  // a picture's art (null: not a picture)
  };
  struct Walk;

  // Marks in `rects` what `leaf` covers: its picture's separate parts, else its box.
  void markCovered(const Leaf& leaf, std::vector<PixelRect>& rects);
  // Marks what a picture that kept its art covered before and covers now, part by part.
  bool markPartsMoved(const Leaf& was, const Leaf& is, std::vector<PixelRect>& rects);
  PixelRect partPixels(const Leaf& leaf, const Rect& part) const;

  std::unordered_map<const DisplayObject*, Leaf> before_, now_;
  int width_ = 0, height_ = 0;
  ShapePartsCache parts_;
};

}  // namespace hh
