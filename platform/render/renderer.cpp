#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/render/cairo_util.h"
#include "platform/render/mask.h"
#include "platform/render/shape_draw.h"

namespace hh {

void Renderer::draw(const Container& root, cairo_t* cr) {
  masks_.clear();
  collectMasks(root);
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
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  setSourceColor(cr, background);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  draw(root, cr);
  cairo_destroy(cr);
  drawn_.clear();
}

bool Renderer::reachesDrawn(cairo_t* cr, const DisplayObject& o) const {
  if (drawn_.empty()) return true;
  const Rect b = o.localBounds();
  if (b.empty) return true;  // nothing known: drawn as ever
  double xs[4] = {b.x, b.right(), b.x, b.right()}, ys[4] = {b.y, b.y, b.bottom(), b.bottom()};
  double l = 1e300, t = 1e300, r = -1e300, bo = -1e300;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    l = std::min(l, xs[i]), r = std::max(r, xs[i]), t = std::min(t, ys[i]),
    bo = std::max(bo, ys[i]);
  }
  // A margin for anti-aliased edges and text that overhangs its box (as FrameChanges allows).
  const double reach = 2 + (dynamic_cast<const TextField*>(&o) ? (bo - t) : 0);
  for (const PixelRect& d : drawn_) {
    if (l - reach < d.x + d.w && r + reach > d.x && t - reach < d.y + d.h && bo + reach > d.y)
      return true;
  }
  return false;
}

void Renderer::collectMasks(const DisplayObject& o) {
  if (o.mask) masks_.insert(o.mask.get());
  if (auto* c = const_cast<DisplayObject&>(o).asContainer()) {
    for (auto& child : c->children()) collectMasks(*child);
  }
}

void Renderer::drawObject(const DisplayObject& o, cairo_t* cr) {
  if (!o.visible || masks_.contains(&o)) return;
  // Written so that a NaN opacity draws nothing.
  double alpha = std::min(o.alpha, 1.0);
  if (!(alpha > 0)) return;

  cairo_save(cr);
  MaskResult mask;
  if (o.mask) {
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
    if (!cachePictures || !pictures_.draw(cr, shape->data, alpha)) {
      drawShapeData(cr, *shape->data, alpha);
    }
  } else if (auto* rect = dynamic_cast<const FilledRect*>(&o)) {
    drawFilledRect(cr, *rect, alpha);
  } else if (auto* text = dynamic_cast<const TextField*>(&o)) {
    if (!cachePictures || !texts_.draw(cr, *text, alpha)) drawText(cr, *text, alpha);
  }
}

void renderTo(const Container& root, cairo_surface_t* surface, Rgba background) {
  Renderer renderer;
  renderer.drawFrame(root, surface, background);
}

}  // namespace hh
