/*
 * Turns each frame of the display tree into a map of its painted leaves and compares it with the
 * map of the frame before. Masks are collected ahead of the walk, which folds them into the look
 * of whatever they mask. Leaves that are new, changed or gone yield rectangles, which are then
 * joined or traded for the whole frame. Each call makes its frame the next baseline, so its
 * rectangles must be redrawn before the next call, or forget() called.
 */
#include "platform/render/frame_changes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "platform/display/shape.h"
#include "platform/render/mask.h"

namespace hh {
namespace {

// Anti-aliased edges reach a pixel past the box; text may reach further (outlines, glyphs
// that overhang their advance), by a share of its size.
constexpr double kEdge = 2;
constexpr double kTextReach = 0.35;

// FNV-1a over raw bytes. Two looks count as the same when their hashes match; a bitwise difference
// such as 0.0 against -0.0 costs no more than a redraw.
class Hash {
 public:
  void add(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ull;
  }
  template <class T>
  void add(const T& v) {
    // Hashes the object's own bytes, so a type with padding or with content behind a pointer needs
    // another overload; strings are passed as data and size.
    add(&v, sizeof v);
  }
  void add(const Matrix& m) {
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
  }
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

// What a leaf's own content looks like, apart from where it is.
void addContent(Hash& h, const DisplayObject& o) {
  if (const auto* s = dynamic_cast<const Shape*>(&o)) {
    h.add('s');
    h.add(static_cast<const void*>(s->data.get()));
  } else if (const auto* r = dynamic_cast<const FilledRect*>(&o)) {
    h.add('r');
    h.add(r->w);
    h.add(r->h);
    h.add(r->color);
  } else if (const auto* t = dynamic_cast<const TextField*>(&o)) {
    h.add('t');
    h.add(t->text().data(), t->text().size());
    h.add(t->format.font.data(), t->format.font.size());
    h.add(t->format.size);
    h.add(t->format.bold);
    h.add(t->format.color);
    h.add(t->format.outline);
    h.add(t->format.outlineColor);
  }
}

PixelRect pixels(const Rect& r, int width, int height) {
  if (r.empty || !std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.w) ||
      !std::isfinite(r.h)) {
    return {};
  }
  // Clamping comes before the casts, so a huge box cannot overflow int. In a frame 100 wide, a box
  // from -3.2 to 6.8 becomes x 0, w 7; one wholly to the right becomes x 100, w 0.
  const double l = std::clamp(std::floor(r.x), 0.0, double(width));
  const double t = std::clamp(std::floor(r.y), 0.0, double(height));
  const double rr = std::clamp(std::ceil(r.right()), 0.0, double(width));
  const double b = std::clamp(std::ceil(r.bottom()), 0.0, double(height));
  return PixelRect{int(l), int(t), int(rr - l), int(b - t)};
}

bool empty(const PixelRect& r) {
  return r.w <= 0 || r.h <= 0;
}

// Both must be non-empty: an empty {0, 0, 0, 0} would stretch the result to the origin.
PixelRect unite(const PixelRect& a, const PixelRect& b) {
  const int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
  const int r = std::max(a.x + a.w, b.x + b.w), bo = std::max(a.y + a.h, b.y + b.h);
  return {l, t, r - l, bo - t};
}

long long area(const PixelRect& r) {
  return (long long)r.w * r.h;
}

bool touch(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

struct FrameChanges::Walk {
  std::unordered_map<const DisplayObject*, Leaf>& out;
  std::unordered_set<const DisplayObject*> masks;
  int width, height;
  const DisplayObject* last = nullptr;

  // As Renderer::drawObject decides what is drawn.
  void visit(const DisplayObject& o, const Matrix& parent, double parentAlpha,
             std::uint64_t maskLook) {
    if (!o.visible || masks.contains(&o)) return;
    const double alpha = std::min(o.alpha, 1.0);
    // Written this way round so that a NaN opacity is skipped too.
    if (!(alpha > 0)) return;
    const Matrix m = parent * o.matrix();
    // The mask's look is mixed with that of the masks further out and handed down, so a mask that
    // moves changes the look of every leaf under the object.
    if (o.mask) {
      Hash h;
      h.add(maskLook);
      h.add(static_cast<const void*>(o.mask.get()));
      h.add(o.mask->globalMatrix());
      h.add(o.mask->visible);
      h.add(o.mask->alpha);
      addContent(h, *o.mask);
      const Rect b = o.mask->localBounds();
      h.add(b.x), h.add(b.y), h.add(b.w), h.add(b.h), h.add(b.empty);
      maskLook = h.value();
    }
    if (auto* c = const_cast<DisplayObject&>(o).asContainer()) {
      if (alpha < 1 && c->localBounds().empty) return;
      for (const DisplayPtr& child : c->children()) visit(*child, m, parentAlpha * alpha, maskLook);
      return;
    }
    Rect box = m.map(o.localBounds());
    if (box.empty) return;
    double reach = kEdge;
    if (const auto* t = dynamic_cast<const TextField*>(&o)) {
      // The root of the determinant is the transform's mean scale: size 20 drawn at twice the
      // scale reaches 2 + 0.35 * 20 * 2 = 16 pixels.
      reach += kTextReach * t->format.size * std::sqrt(std::abs(m.det()));
    }
    box = Rect::of(box.x - reach, box.y - reach, box.w + 2 * reach, box.h + 2 * reach);
    Hash h;
    addContent(h, o);
    h.add(m);
    h.add(parentAlpha * alpha);
    h.add(maskLook);
    const auto* shape = dynamic_cast<const Shape*>(&o);
    out[&o] =
        Leaf{last, pixels(box, width, height), h.value(), m, shape ? shape->data : ShapeDataPtr()};
    last = &o;
  }
};

std::vector<PixelRect> FrameChanges::next(const Container& root, int width, int height) {
  now_.clear();
  Walk walk{now_, {}, width, height};
  collectMasks(root, walk.masks);
  const Matrix parent = root.parent() ? root.parent()->globalMatrix() : Matrix{};
  walk.visit(root, parent, 1, 0);

  const bool whole = width != width_ || height != height_;
  // Stored before any marking, because partPixels clamps to these.
  width_ = width;
  height_ = height;
  std::vector<PixelRect> rects;
  if (!whole) {
    // `below` catches what `look` cannot: when B goes from A, B, C, then C is marked as well, as
    // its `below` turns from B to A.
    for (const auto& [obj, leaf] : now_) {
      auto it = before_.find(obj);
      if (it == before_.end()) {
        markCovered(leaf, rects);
      } else if (it->second.look != leaf.look || it->second.below != leaf.below ||
                 !(it->second.box == leaf.box)) {
        if (!markPartsMoved(it->second, leaf, rects)) {
          markCovered(leaf, rects);
          markCovered(it->second, rects);
        }
      }
    }
    // Objects in `before_` may be gone by now, so their pointers serve as keys and are not
    // followed.
    for (const auto& [obj, leaf] : before_) {
      if (!now_.contains(obj)) markCovered(leaf, rects);
    }
  }
  std::swap(before_, now_);
  const PixelRect all{0, 0, width, height};
  if (whole) return empty(all) ? rects : std::vector<PixelRect>{all};

  // Rectangles that touch become one (a rectangle grown by others may come to overlap one
  // already passed: overlaps are harmless, the clip is their union); too many, or too much of
  // the frame, is the frame.
  if (rects.size() > 4 * std::size_t(kMaxRects)) return {all};
  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (std::size_t j = i + 1; j < rects.size();) {
      if (touch(rects[i], rects[j])) {
        rects[i] = unite(rects[i], rects[j]);
        rects[j] = rects.back();
        rects.pop_back();
        // The grown rectangle may now touch one already passed, so the scan restarts. With x
        // ranges 0-10, 25-35 and 10-25 in one row, the third joins the first, and only then does
        // the second touch.
        j = i + 1;
      } else {
        ++j;
      }
    }
  }
  // Overlaps count twice, which leans towards the whole frame.
  long long covered = 0;
  for (const PixelRect& r : rects) covered += area(r);
  if (int(rects.size()) > kMaxRects || double(covered) > kWholeShare * double(area(all))) {
    return {all};
  }
  return rects;
}

PixelRect FrameChanges::partPixels(const Leaf& leaf, const Rect& part) const {
  const Rect box = leaf.m.map(part);
  if (box.empty) return {};
  return pixels(Rect::of(box.x - kEdge, box.y - kEdge, box.w + 2 * kEdge, box.h + 2 * kEdge),
                width_, height_);
}

void FrameChanges::markCovered(const Leaf& leaf, std::vector<PixelRect>& rects) {
  const std::vector<Rect>& parts = parts_.of(leaf.data);
  if (parts.empty()) {
    if (!empty(leaf.box)) rects.push_back(leaf.box);
    return;
  }
  for (const Rect& part : parts) {
    const PixelRect r = partPixels(leaf, part);
    if (!empty(r)) rects.push_back(r);
  }
}

// Parts pair up by index, which holds only while both leaves share one art. On false nothing has
// been added to `rects`, so the caller can mark both leaves itself.
bool FrameChanges::markPartsMoved(const Leaf& was, const Leaf& is, std::vector<PixelRect>& rects) {
  if (!is.data || was.data != is.data) return false;
  const std::vector<Rect>& parts = parts_.of(is.data);
  if (parts.empty()) return false;
  // A part that moved a little covers one rectangle with its old place.
  for (const Rect& part : parts) {
    const PixelRect a = partPixels(was, part), b = partPixels(is, part);
    if (empty(a) || empty(b)) {
      if (!empty(a)) rects.push_back(a);
      if (!empty(b)) rects.push_back(b);
    } else if (touch(a, b)) {
      rects.push_back(unite(a, b));
    } else {
      rects.push_back(a);
      rects.push_back(b);
    }
  }
  return true;
}

}  // namespace hh
