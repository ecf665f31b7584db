#include "platform/render/mask.h"

#include <cmath>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/shape.h"
#include "platform/render/cairo_util.h"
#include "platform/render/fonts.h"
#include "platform/render/shape_draw.h"

namespace hh {
namespace {

// One piece of mask geometry and where it lies on the device.
struct Piece {
  Matrix device;
  const DisplayObject* object = nullptr;
  const Path* path = nullptr;  // shapes: one piece per painted path
};

bool usable(const Matrix& m) {
  double det = m.det();
  return std::isfinite(det) && det != 0 && std::isfinite(m.tx) && std::isfinite(m.ty);
}

void collect(const DisplayObject& o, const Matrix& parentDevice, std::vector<Piece>& out) {
  Matrix device = parentDevice * o.matrix();
  if (!usable(device)) return;
  if (auto* shape = dynamic_cast<const Shape*>(&o)) {
    if (!shape->data) return;
    for (const Path& p : shape->data->paths) {
      if (hasFill(p) || hasOutline(p)) out.push_back(Piece{device, &o, &p});
    }
  } else if (dynamic_cast<const FilledRect*>(&o) || dynamic_cast<const TextField*>(&o)) {
    out.push_back(Piece{device, &o, nullptr});
  } else if (auto* c = const_cast<DisplayObject&>(o).asContainer()) {
    for (auto& child : c->children()) collect(*child, device, out);
  }
}

// Local bounds of a piece, or an empty rect when they are not known.
Rect localBoundsOf(const Piece& p) {
  if (p.path) return static_cast<const Shape*>(p.object)->data->bounds;
  if (auto* text = dynamic_cast<const TextField*>(p.object)) {
    // Glyphs may reach a little past their advance box.
    Rect box = text->localBounds();
    double grow = std::isfinite(text->format.size) ? std::abs(text->format.size) : 0;
    return box.empty ? box
                     : Rect::of(box.x - grow, box.y - grow, box.w + 2 * grow, box.h + 2 * grow);
  }
  return p.object->localBounds();
}

// The device rectangle holding every piece, or empty when some piece's extent is unknown.
Rect deviceBounds(const std::vector<Piece>& pieces) {
  Rect all;
  for (const Piece& p : pieces) {
    Rect local = localBoundsOf(p);
    if (local.empty) return Rect{};
    all = all.united(p.device.map(local));
  }
  return all;
}

void setDevice(cairo_t* cr, const Matrix& m) {
  cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(cr, &cm);
}

bool isExactClip(const Piece& p) {
  if (p.path) return hasFill(*p.path) && !hasOutline(*p.path);
  return dynamic_cast<const FilledRect*>(p.object) != nullptr;
}

void appendClipPath(cairo_t* cr, const Piece& p) {
  if (p.path) {
    appendPath(cr, *p.path);
    cairo_set_fill_rule(cr, p.path->evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  } else {
    auto* rect = static_cast<const FilledRect*>(p.object);
    cairo_rectangle(cr, 0, 0, rect->w, rect->h);
  }
}

// Paints a piece opaquely into the coverage layer.
void paintPiece(cairo_t* cr, const Piece& p) {
  setDevice(cr, p.device);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  if (p.path) {
    if (hasFill(*p.path)) {
      appendPath(cr, *p.path);
      cairo_set_fill_rule(cr, p.path->evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      cairo_fill(cr);
    }
    if (hasOutline(*p.path)) {
      appendPath(cr, *p.path);
      cairo_set_line_width(cr, p.path->strokeWidth);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  } else if (auto* text = dynamic_cast<const TextField*>(p.object)) {
    drawText(cr, *text, 1);
  } else {
    drawFilledRect(cr, *static_cast<const FilledRect*>(p.object), 1);
  }
}

}  // namespace

MaskResult applyMask(cairo_t* cr, const DisplayObject& mask, const cairo_matrix_t& display) {
  cairo_matrix_t user;
  cairo_get_matrix(cr, &user);
  Matrix base =
      mask.parent() ? fromCairo(display) * mask.parent()->globalMatrix() : fromCairo(user);
  std::vector<Piece> pieces;
  collect(mask, base, pieces);
  if (pieces.empty()) return MaskResult{};

  // The pieces carry their full matrices; the user space is put back before returning (by
  // matrix, not by restoring, which would drop the clip).
  MaskResult result;
  if (pieces.size() == 1 && isExactClip(pieces.front())) {
    setDevice(cr, pieces.front().device);
    appendClipPath(cr, pieces.front());
    cairo_clip(cr);
    result.kind = MaskResult::clipped;
  } else {
    // Layers are as large as the clip, so keep it to the mask's reach.
    Rect reach = deviceBounds(pieces);
    if (!reach.empty) {
      cairo_identity_matrix(cr);
      clipToBounds(cr, reach);
    }
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    for (const Piece& p : pieces) paintPiece(cr, p);
    cairo_set_matrix(cr, &user);
    result.pattern = cairo_pop_group(cr);
    result.kind = MaskResult::coverage;
  }
  cairo_set_matrix(cr, &user);
  return result;
}

void collectMasks(const DisplayObject& root, std::unordered_set<const DisplayObject*>& out) {
  if (root.mask) out.insert(root.mask.get());
  if (auto* c = const_cast<DisplayObject&>(root).asContainer()) {
    for (const DisplayPtr& child : c->children()) collectMasks(*child, out);
  }
}

}  // namespace hh
