// The separate parts of a picture: the boxes of its paths, those that touch taken together.
// A picture of small things scattered over a large box (a sheet of snowflakes) changes only
// around them when it moves or fades, not over the whole box that holds them all.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/shape.h"

namespace hh {

// More parts than this, or parts that fill more than half of the picture's box: the box
// alone describes the picture as well.
inline constexpr std::size_t kMaxShapeParts = 64;

// The boxes (in the picture's space) of its separate parts; empty when the box alone will do
// (one part, too many, or parts that fill most of it).
std::vector<Rect> separateParts(const ShapeData& data);

// separateParts of each picture, found once for as long as the picture lives.
class ShapePartsCache {
 public:
  const std::vector<Rect>& of(const ShapeDataPtr& data);

 private:
  struct Entry {
    std::weak_ptr<const ShapeData> data;  // expired: the address may now be another's
    std::vector<Rect> parts;
  };
  std::unordered_map<const ShapeData*, Entry> entries_;
  std::size_t pruneAt_ = 256;
};

}  // namespace hh
