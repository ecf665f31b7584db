#include "platform/display/hit_test.h"

#include <unordered_set>

namespace hh {
namespace {

// Objects serving as masks are never drawn, so they take no taps and are not found by name.
using MaskSet = std::unordered_set<const DisplayObject*>;

void collectMasks(const DisplayObject& o, MaskSet& out) {
  if (o.mask) out.insert(o.mask.get());
  if (auto* c = const_cast<DisplayObject&>(o).asContainer()) {
    for (auto& child : c->children()) collectMasks(*child, out);
  }
}

// A point in an object's parent space, taken into its local space (none for a collapsed one).
bool toLocal(const DisplayObject& o, Point inParent, Point& local) {
  Matrix m = o.matrix();
  if (!m.invertible()) return false;
  local = m.inverse().apply(inParent);
  return true;
}

// Mask geometry is the mask's own shape and everything inside it, drawn or not.
bool maskCovers(const DisplayObject& mask, Point inParent) {
  Point local;
  if (!toLocal(mask, inParent, local)) return false;
  if (mask.hitsLocal(local)) return true;
  if (auto* c = const_cast<DisplayObject&>(mask).asContainer()) {
    for (auto& child : c->children()) {
      if (maskCovers(*child, local)) return true;
    }
  }
  return false;
}

bool insideMask(const DisplayObject& o, Point inParent, Point global) {
  const DisplayObject& mask = *o.mask;
  if (!mask.parent()) return maskCovers(mask, inParent);
  Point inMaskParent = mask.parent()->globalToLocal(global);
  return maskCovers(mask, inMaskParent);
}

// `self` is the shared pointer of `o` when there is one (nullptr for an unowned root).
DisplayPtr hitIn(const DisplayObject& o, const DisplayPtr& self, Point inParent, Point global,
                 const MaskSet& masks) {
  if (!o.visible || o.ignoreTaps || masks.contains(&o)) return nullptr;
  Point local;
  if (!toLocal(o, inParent, local)) return nullptr;
  if (o.mask && !insideMask(o, inParent, global)) return nullptr;
  if (auto* c = const_cast<DisplayObject&>(o).asContainer()) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (DisplayPtr hit = hitIn(**it, *it, local, global, masks)) return hit;
    }
  }
  return o.hitsLocal(local) ? self : nullptr;
}

bool pathMatches(const DisplayObject& o, std::string_view path) {
  const DisplayObject* at = &o;
  while (true) {
    size_t dot = path.rfind('.');
    std::string_view last = dot == std::string_view::npos ? path : path.substr(dot + 1);
    if (!at || at->name != last) return false;
    if (dot == std::string_view::npos) return true;
    path = path.substr(0, dot);
    at = at->parent();
  }
}

// Walks in reverse drawing order: later children first, each one's content before itself.
DisplayPtr topmostNamed(const DisplayObject& o, const DisplayPtr& self, std::string_view name,
                        const MaskSet& masks) {
  if (!o.visible || masks.contains(&o)) return nullptr;
  if (auto* c = const_cast<DisplayObject&>(o).asContainer()) {
    const auto& kids = c->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (DisplayPtr found = topmostNamed(**it, *it, name, masks)) return found;
    }
  }
  return self && pathMatches(o, name) ? self : nullptr;
}

DisplayPtr sharedOf(const Container& root) {
  return std::const_pointer_cast<DisplayObject>(root.weak_from_this().lock());
}

}  // namespace

DisplayPtr hitTest(const Container& root, Point global) {
  MaskSet masks;
  collectMasks(root, masks);
  // A subtree is entered from its parent's space.
  Point inParent = root.parent() ? root.parent()->globalToLocal(global) : global;
  return hitIn(root, sharedOf(root), inParent, global, masks);
}

DisplayPtr findVisibleByName(const Container& root, std::string_view name) {
  if (name.empty()) return nullptr;
  MaskSet masks;
  collectMasks(root, masks);
  return topmostNamed(root, sharedOf(root), name, masks);
}

Point visibleCentre(const DisplayObject& obj, const Rect& display) {
  Rect b = obj.boundsIn(nullptr);
  if (b.empty) return obj.localToGlobal(Point{});
  Rect inside = b.intersected(display);
  const Rect& r = inside.empty ? b : inside;
  return Point{r.x + r.w / 2, r.y + r.h / 2};
}

}  // namespace hh
