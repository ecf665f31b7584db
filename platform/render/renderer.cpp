#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/cairo_util.h"
#include "platform/render/mask.h"
#include "platform/render/shape_draw.h"

namespace hh {

void Renderer::draw(const Container& root, cairo_t* cr) {
  masks_.clear();
  collectMasks(root, masks_);
  cairo_save(cr);
  cairo_get_matrix(cr, &display_);
  if (!root.parent() || applyTransform(cr, root.parent()->globalMatrix())) drawObject(root, cr);
  cairo_restore(cr);
  pictures_.endFrame();
  texts_.endFrame();
}

void Renderer::drawFrame(const Container& root, cairo_surface_t* surface, Rgba background) {
  drawFrame(root, surface, background,
            {PixelRect{0, 0, cairo_image_surface_get_width(surface),
                       cairo_image_surface_get_height(surface)}});
}

void Renderer::drawFrame(const Container& root, cairo_surface_t* surface, Rgba background,
                         const std::vector<PixelRect>& rects) {
  if (rects.empty()) return;
  drawn_ = rects;
  cairo_t* cr = cairo_create(surface);
  for (const PixelRect& r : rects) cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_clip(cr);
  // Cleared only once it is known what is drawn first (see drawPicture).
  clearPending_ = true;
  background_ = background;
  draw(root, cr);
  clearIfPending(cr);
  cairo_destroy(cr);
  drawn_.clear();
}

namespace {

// The device box of a rectangle in user space (its corners mapped, then the box around them).
struct DeviceBox {
  double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
};

DeviceBox deviceBox(cairo_t* cr, const Rect& user) {
  double xs[4] = {user.x, user.right(), user.x, user.right()};
  double ys[4] = {user.y, user.y, user.bottom(), user.bottom()};
  DeviceBox d;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    d.l = std::min(d.l, xs[i]), d.r = std::max(d.r, xs[i]), d.t = std::min(d.t, ys[i]),
    d.b = std::max(d.b, ys[i]);
  }
  return d;
}

bool reachesAny(const DeviceBox& d, double reach, const std::vector<PixelRect>& rects) {
  if (rects.empty()) return true;
  for (const PixelRect& p : rects) {
    if (d.l - reach < p.x + p.w && d.r + reach > p.x && d.t - reach < p.y + p.h &&
        d.b + reach > p.y) {
      return true;
    }
  }
  return false;
}

// How far past a part's box its pixels may reach: the art's anti-aliased edge, the whole-pixel
// placement of its cached image, and the bilinear filtering of a turned or shrunk one.
constexpr double kPartReach = 4;

}  // namespace

void Renderer::clearIfPending(cairo_t* cr) {
  if (!clearPending_) return;
  clearPending_ = false;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  setSourceColor(cr, background_);
  cairo_paint(cr);
  cairo_restore(cr);
}

bool Renderer::reachesDrawn(cairo_t* cr, const DisplayObject& o) const {
  if (drawn_.empty()) return true;
  const Rect b = o.localBounds();
  if (b.empty) return true;  // nothing known: drawn as ever
  const DeviceBox d = deviceBox(cr, b);
  // A margin for anti-aliased edges and text that overhangs its box (as FrameChanges allows).
  const double reach = 2 + (dynamic_cast<const TextField*>(&o) ? (d.b - d.t) : 0);
  return reachesAny(d, reach, drawn_);
}

bool Renderer::clipToParts(cairo_t* cr, const std::vector<Rect>& parts) {
  partBoxes_.clear();
  for (const Rect& part : parts) {
    const DeviceBox d = deviceBox(cr, part);
    if (!std::isfinite(d.l) || !std::isfinite(d.t) || !std::isfinite(d.r) || !std::isfinite(d.b) ||
        !reachesAny(d, kPartReach, drawn_)) {
      continue;
    }
    const double l = std::floor(d.l - kPartReach), t = std::floor(d.t - kPartReach);
    const double r = std::ceil(d.r + kPartReach), b = std::ceil(d.b + kPartReach);
    if (l < -1e6 || t < -1e6 || r > 1e6 || b > 1e6) return true;  // far off: the clip as it is
    partBoxes_.push_back(PixelRect{int(l), int(t), int(r - l), int(b - t)});
  }
  if (partBoxes_.empty()) return false;
  cairo_matrix_t user;
  cairo_get_matrix(cr, &user);
  cairo_identity_matrix(cr);
  for (const PixelRect& p : partBoxes_) cairo_rectangle(cr, p.x, p.y, p.w, p.h);
  cairo_clip(cr);
  cairo_set_matrix(cr, &user);
  return true;
}

void Renderer::drawObject(const DisplayObject& o, cairo_t* cr) {
  if (!o.visible || masks_.contains(&o)) return;
  // Written so that a NaN opacity draws nothing.
  double alpha = std::min(o.alpha, 1.0);
  if (!(alpha > 0)) return;

  cairo_save(cr);
  MaskResult mask;
  if (o.mask) {
    clearIfPending(cr);  // the mask's clip or layer must not hold the clear
    mask = applyMask(cr, *o.mask, display_);
    if (mask.kind == MaskResult::empty) {
      cairo_restore(cr);
      return;
    }
  }
  if (mask.pattern) cairo_push_group(cr);
  cairo_save(cr);
  if (applyTransform(cr, o.matrix())) drawContent(o, cr, alpha);
  cairo_restore(cr);
  if (mask.pattern) {
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, mask.pattern);
    cairo_pattern_destroy(mask.pattern);
  }
  cairo_restore(cr);
}

void Renderer::drawContent(const DisplayObject& o, cairo_t* cr, double alpha) {
  if (auto* c = const_cast<DisplayObject&>(o).asContainer()) {
    const auto& kids = c->children();
    if (kids.empty()) return;
    // One layer, so that overlapping children do not show through each other.
    bool layer = alpha < 1;
    if (layer) {
      Rect bounds = c->localBounds();
      if (bounds.empty) return;  // nothing inside is visible
      clearIfPending(cr);
      clipToBounds(cr, bounds);
      cairo_push_group(cr);
    }
    for (auto& child : kids) drawObject(*child, cr);
    if (layer) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, alpha);
    }
  } else if (!reachesDrawn(cr, o)) {
    return;  // wholly outside what this frame redraws
  } else if (auto* shape = dynamic_cast<const Shape*>(&o)) {
    if (!shape->data) return;
    const std::vector<Rect>& parts = parts_.of(shape->data);
    if (parts.empty()) {
      drawPicture(cr, shape->data, alpha);
      return;
    }
    clearIfPending(cr);  // the parts' clip must not hold the clear
    cairo_save(cr);
    if (clipToParts(cr, parts)) drawPicture(cr, shape->data, alpha);
    cairo_restore(cr);
  } else if (auto* rect = dynamic_cast<const FilledRect*>(&o)) {
    clearIfPending(cr);
    drawFilledRect(cr, *rect, alpha);
  } else if (auto* text = dynamic_cast<const TextField*>(&o)) {
    clearIfPending(cr);
    if (!cachePictures || !texts_.draw(cr, *text, alpha)) drawText(cr, *text, alpha);
  }
}

void Renderer::drawPicture(cairo_t* cr, const ShapeDataPtr& data, double alpha) {
  PictureCache::Placement placed;
  if (!cachePictures || !pictures_.place(cr, data, placed)) {
    clearIfPending(cr);
    drawShapeData(cr, *data, alpha);
    return;
  }
  // The first thing drawn, on no layer and under no mask (those clear first): a picture opaque
  // over everything being drawn leaves nothing of the background to see, and painting it as a
  // copy gives the very pixels compositing it over the background would.
  if (clearPending_ && alpha >= 1 && PictureCache::hides(placed, drawn_)) {
    clearPending_ = false;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    PictureCache::paint(cr, placed, alpha);
    cairo_restore(cr);
    return;
  }
  clearIfPending(cr);
  PictureCache::paint(cr, placed, alpha);
}

void renderTo(const Container& root, cairo_surface_t* surface, Rgba background) {
  Renderer renderer;
  renderer.drawFrame(root, surface, background);
}

}  // namespace hh
