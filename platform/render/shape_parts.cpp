#include "platform/render/shape_parts.h"

#include <iterator>

namespace hh {
namespace {

// Pictures with more paths than this are not taken apart (a backdrop is one part anyway).
constexpr std::size_t kMaxPaths = 4096;

bool touch(const Rect& a, const Rect& b) {
  return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

}  // namespace

std::vector<Rect> separateParts(const ShapeData& data) {
  if (data.paths.size() < 2 || data.paths.size() > kMaxPaths || data.bounds.empty) return {};
  std::vector<Rect> parts;
  for (const Path& path : data.paths) {
    Rect b = pathBounds(path);
    if (b.empty) continue;
    // Every part this one touches joins it; the grown box may reach parts it did not before.
    for (std::size_t i = 0; i < parts.size();) {
      if (touch(parts[i], b)) {
        b = b.united(parts[i]);
        parts[i] = parts.back();
        parts.pop_back();
        i = 0;
      } else {
        ++i;
      }
    }
    parts.push_back(b);
    if (parts.size() > kMaxShapeParts) return {};
  }
  double area = 0;
  for (const Rect& p : parts) area += p.w * p.h;
  if (parts.size() < 2 || area > 0.5 * data.bounds.w * data.bounds.h) return {};
  return parts;
}

const std::vector<Rect>& ShapePartsCache::of(const ShapeDataPtr& data) {
  static const std::vector<Rect> none;
  if (!data) return none;
  auto it = entries_.find(data.get());
  if (it != entries_.end() && !it->second.data.expired()) return it->second.parts;
  if (entries_.size() >= pruneAt_) {
    std::erase_if(entries_, [](const auto& e) { return e.second.data.expired(); });
    pruneAt_ = 2 * entries_.size() + 256;
  }
  Entry& e = entries_[data.get()];
  e.data = data;
  e.parts = separateParts(*data);
  return e.parts;
}

}  // namespace hh
