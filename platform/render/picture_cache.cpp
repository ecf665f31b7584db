#include "platform/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/render/shape_draw.h"

namespace hh {
namespace {

// Larger pictures (a far zoom) are drawn as vectors rather than kept as huge images.
constexpr double kMaxPixels = 16.0 * 1024 * 1024;

}  // namespace

PictureCache::~PictureCache() {
  for (auto& [key, e] : entries_) {
    if (e.image.image) cairo_surface_destroy(e.image.image);
  }
}

bool PictureCache::draw(cairo_t* cr, const ShapeDataPtr& data, double alpha) {
  Placement placed;
  if (!place(cr, data, placed)) return false;
  paint(cr, placed, alpha);
  return true;
}

bool PictureCache::place(cairo_t* cr, const ShapeDataPtr& data, Placement& out) {
  if (!data || data->bounds.empty) return false;
  // Images are kept in device pixels; a target with its own device scale gets vectors.
  double deviceX = 1, deviceY = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &deviceX, &deviceY);
  if (deviceX != 1 || deviceY != 1) return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (std::abs(m.xy) > 1e-9 || std::abs(m.yx) > 1e-9) return placeLoose(data, m, out);
  double qx = std::round(m.xx * kScaleSteps), qy = std::round(m.yy * kScaleSteps);
  double ox, oy;
  if (!std::isfinite(qx) || !std::isfinite(qy) || qx == 0 || qy == 0 || std::abs(qx) > 1e12 ||
      std::abs(qy) > 1e12 || !wholePixel(m.x0, ox) || !wholePixel(m.y0, oy)) {
    return false;
  }

  Key key{data.get(), std::int64_t(qx), std::int64_t(qy)};
  bool fresh;
  Entry& entry = find(key, data, fresh)->second;
  if (fresh) {
    entry.data = data;
    entry.lastUsed = frame_;
    // A new scale in this frame and in one of the two before: scaling smoothly (or held for a
    // frame between moves). Copies of one picture at scales of their own count together, so
    // that each of them, not only the first drawn, gets loose images.
    NewScales& seen = newScaleAt_[data.get()];
    if (seen.latest != frame_) {
      seen.before = seen.latest;
      seen.latest = frame_;
    }
    const bool smooth = seen.before >= frame_ - kMovingFrames;
    return smooth && placeLoose(data, m, out);
  }
  if (!entry.image.image) {
    // Seen before, but only in this frame: not settled yet.
    if (entry.lastUsed == frame_ ||
        !rasterize(*data, double(key.sx) / kScaleSteps, double(key.sy) / kScaleSteps, entry)) {
      entry.lastUsed = frame_;
      return false;
    }
  }
  entry.lastUsed = frame_;
  out = Placement{&entry.image, false, ox, oy};
  return true;
}

std::map<PictureCache::Key, PictureCache::Entry>::iterator PictureCache::find(
    const Key& key, const ShapeDataPtr& data, bool& fresh) {
  auto [it, made] = entries_.try_emplace(key);
  fresh = made;
  if (!made && it->second.data.lock() != data) {
    // Another picture now lives at a dropped one's address.
    drop(it);
    it = entries_.try_emplace(key).first;
    fresh = true;
  }
  return it;
}

bool PictureCache::placeLoose(const ShapeDataPtr& data, const cairo_matrix_t& m, Placement& out) {
  // The transform as a turn (with any mirroring) times a scale along the picture's own axes;
  // a skewed one has no such form and is left to the vectors.
  const double sx = std::hypot(m.xx, m.yx), sy = std::hypot(m.xy, m.yy);
  if (!(sx > 1e-6 && sy > 1e-6) || !std::isfinite(sx * sy) ||
      std::abs(m.xx * m.xy + m.yx * m.yy) > 1e-6 * sx * sy) {
    return false;
  }
  const double rx = std::ceil(std::log2(sx) * kRungsPerDoubling - 1e-9);
  const double ry = std::ceil(std::log2(sy) * kRungsPerDoubling - 1e-9);
  if (std::abs(rx) > 400 || std::abs(ry) > 400) return false;
  Key key{data.get(), std::int64_t(rx), std::int64_t(ry), true};
  bool fresh;
  auto it = find(key, data, fresh);
  Entry& entry = it->second;
  entry.data = data;
  entry.lastUsed = frame_;
  const double qx = std::exp2(rx / kRungsPerDoubling), qy = std::exp2(ry / kRungsPerDoubling);
  if (!entry.image.image && !rasterize(*data, qx, qy, entry)) {
    drop(it);
    return false;
  }
  out = Placement{&entry.image, true, 0, 0, qx, qy};
  return true;
}

void PictureCache::paint(cairo_t* cr, const Placement& placed, double alpha) {
  if (!placed.loose) {
    paintImage(cr, *placed.image, placed.ox, placed.oy, alpha);
    return;
  }
  const RasterImage& image = *placed.image;
  // From the image's pixels to the device: undo the rung's scale and the image's origin.
  cairo_save(cr);
  cairo_scale(cr, 1 / placed.qx, 1 / placed.qy);
  cairo_translate(cr, image.left, image.top);
  cairo_set_source_surface(cr, image.image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  // The image's own border is clear, so it is painted unbounded: outside the image nothing is
  // drawn, and the turned rectangle needs no edge of its own (as a fill or a clip it would
  // cost a mask the size of the picture on every draw).
  if (alpha < 1) {
    cairo_paint_with_alpha(cr, alpha);
  } else {
    cairo_paint(cr);
  }
  cairo_restore(cr);
}

bool PictureCache::hides(const Placement& placed, const std::vector<PixelRect>& rects) {
  if (placed.loose || !placed.image || rects.empty()) return false;
  const PixelRect& o = placed.image->opaque;
  const double l = placed.ox + placed.image->left + o.x, t = placed.oy + placed.image->top + o.y;
  for (const PixelRect& r : rects) {
    if (r.x < l || r.y < t || r.x + r.w > l + o.w || r.y + r.h > t + o.h) return false;
  }
  return true;
}

bool PictureCache::rasterize(const ShapeData& data, double sx, double sy, Entry& e) {
  if (!rasterizeImage(
          data.bounds, sx, sy, kMaxPixels, [&](cairo_t* cr) { drawShapeData(cr, data, 1); },
          e.image)) {
    return false;
  }
  bytes_ += e.image.bytes;
  // Over budget: the longest unused images go first (never the one just made).
  keepWithinBudget(entries_, bytes_, kMaxBytes, &e, [this](auto it) { drop(it); });
  return true;
}

void PictureCache::drop(std::map<Key, Entry>::iterator it) {
  if (it->second.image.image) {
    cairo_surface_destroy(it->second.image.image);
    bytes_ -= it->second.image.bytes;
  }
  entries_.erase(it);
}

void PictureCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    // A first sighting that was not followed up at once was a passing scale.
    std::int64_t keep = it->second.image.image ? kKeepFrames : 2;
    if (frame_ - it->second.lastUsed > keep || it->second.data.expired()) drop(it);
    it = next;
  }
  std::erase_if(newScaleAt_,
                [&](const auto& kv) { return frame_ - kv.second.latest > kMovingFrames; });
}

}  // namespace hh
