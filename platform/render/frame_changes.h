// Which device pixels of a frame can differ from the frame before: the tree is walked as the
// renderer draws it, each visible leaf noted with its device box, what it looks like (content,
// transform, opacity, masks) and what it is painted over; a leaf that came, went, moved,
// changed or changed places in the paint order marks its old and new boxes. Redrawing only
// those rectangles gives the same pixels as redrawing everything.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/display/container.h"

namespace hh {

class FrameChanges {
 public:
  // The rectangles of a `width` × `height` frame to redraw for `root` (in display space): all
  // of it for the first frame, after forget() or a change of size; none when nothing changed.
  std::vector<PixelRect> next(const Container& root, int width, int height);
  // The next frame is redrawn whole (the pixels were lost or drawn by someone else).
  void forget() { width_ = height_ = 0; }

  // More rectangles than this, or more than this share of the frame, redraw it whole.
  static constexpr int kMaxRects = 24;
  static constexpr double kWholeShare = 0.6;

 private:
  struct Leaf {
    const DisplayObject* below = nullptr;  // the leaf painted just before (null: the first)
    PixelRect box;
    std::uint64_t look = 0;
  };
  struct Walk;

  std::unordered_map<const DisplayObject*, Leaf> before_, now_;
  int width_ = 0, height_ = 0;
};

}  // namespace hh
