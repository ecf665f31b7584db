/*
 * Paints outlined text from stored images, rasterizing one when a new combination of text, format
 * and scale arrives. draw() either refuses before touching entries_ or removes the entry it just
 * added when rasterizing fails, so what stays in the map has an image. Each successful draw stamps
 * its entry with frame_, which endFrame() advances before dropping stale ones. bytes_ grows on
 * insertion and shrinks in drop(), so removals of finished entries must go through drop().
 */
#include "platform/render/text_cache.h"

#include <cmath>
#include <iterator>

#include "platform/render/shape_draw.h"

namespace hh {
namespace {

// Glyphs may reach past the measured box (overhanging letters), by this share of the size.
constexpr double kGlyphReach = 0.35;
constexpr double kMaxPixels = 4.0 * 1024 * 1024;

}  // namespace

TextCache::~TextCache() {
  for (auto& [key, e] : entries_) cairo_surface_destroy(e.image.image);
}

bool TextCache::draw(cairo_t* cr, const TextField& field, double alpha) {
  if (field.text().empty() || TextField::outlineRoom(field.format) == 0) return false;
  double deviceX = 1, deviceY = 1;
  cairo_surface_get_device_scale(cairo_get_target(cr), &deviceX, &deviceY);
  if (deviceX != 1 || deviceY != 1) return false;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  if (std::abs(m.xy) > 1e-9 || std::abs(m.yx) > 1e-9) return false;
  // A scale of 1.5 becomes 6144 steps; a scale so small that it rounds to 0 steps is refused
  // below.
  const double qx = std::round(m.xx * kScaleSteps), qy = std::round(m.yy * kScaleSteps);
  double ox, oy;
  // The 1e12 bound keeps the casts to int64 in the key within range.
  if (!std::isfinite(qx) || !std::isfinite(qy) || qx == 0 || qy == 0 || std::abs(qx) > 1e12 ||
      std::abs(qy) > 1e12 || !wholePixel(m.x0, ox) || !wholePixel(m.y0, oy)) {
    return false;
  }
  const TextFormat& f = field.format;
  auto [it, fresh] =
      entries_.try_emplace(Key{field.text(), f.font, f.size, f.outline, f.bold, f.color,
                               f.outlineColor, std::int64_t(qx), std::int64_t(qy)});
  Entry& entry = it->second;
  if (fresh) {
    const Rect b = field.localBounds();
    const double reach = kGlyphReach * f.size;
    const Rect box = Rect::of(b.x - reach, b.y - reach, b.w + 2 * reach, b.h + 2 * reach);
    // Rasterized at the rounded scale, not the exact one, so the image fits every transform that
    // shares the key.
    if (b.empty || !rasterizeImage(
                       box, qx / kScaleSteps, qy / kScaleSteps, kMaxPixels,
                       [&](cairo_t* image) { drawText(image, field, 1); }, entry.image)) {
      entries_.erase(it);
      return false;
    }
    bytes_ += entry.image.bytes;
    keepWithinBudget(entries_, bytes_, kMaxBytes, &entry, [this](auto old) { drop(old); });
  }
  entry.lastUsed = frame_;
  paintImage(cr, entry.image, ox, oy, alpha);
  return true;
}

void TextCache::drop(std::map<Key, Entry>::iterator it) {
  cairo_surface_destroy(it->second.image.image);
  bytes_ -= it->second.image.bytes;
  entries_.erase(it);
}

void TextCache::endFrame() {
  ++frame_;
  for (auto it = entries_.begin(); it != entries_.end();) {
    auto next = std::next(it);
    // An image last drawn in frame 10 is dropped when frame_ reaches 59, the first difference
    // above 48.
    if (frame_ - it->second.lastUsed > kKeepFrames) drop(it);
    it = next;
  }
}

}  // namespace hh
