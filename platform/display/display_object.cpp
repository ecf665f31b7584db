/*
 * Gives display objects their derived sizes, property access by Prop, conversions between
 * coordinate spaces, and tap listeners. Sizes come from localBounds and the scale, so setting a
 * width or height really changes the scale. Coordinate work climbs the parent_ links and composes
 * the matrices anew on each call. Tap listeners sit in a list keyed by id, which dispatchTap
 * searches again for each id because a listener may have changed it.
 */
#include "platform/display/display_object.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/container.h"

namespace hh {
namespace {

// Ids are unique across all objects, so a stale id can never remove someone else's listener.
ListenerId nextListenerId() {
  static ListenerId next = 0;
  return ++next;
}

// Keeps the mirroring of a scale while giving it a new magnitude.
double withSignOf(double magnitude, double scale) {
  // signbit also sees the sign of -0.0, so a mirrored object set to width 0 is still mirrored when
  // it gets a width again.
  return std::signbit(scale) ? -magnitude : magnitude;
}

}  // namespace

DisplayObject::~DisplayObject() = default;

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

double DisplayObject::width() const {
  Rect b = localBounds();
  // Rotation plays no part: this is the size along the object's own axes, before any parent's
  // scale.
  return b.empty ? 0 : b.w * std::abs(scaleX);
}

double DisplayObject::height() const {
  Rect b = localBounds();
  return b.empty ? 0 : b.h * std::abs(scaleY);
}

void DisplayObject::setWidth(double w) {
  Rect b = localBounds();
  // No scale can give a size to art without one, and the division below needs a non-zero width.
  if (b.empty || b.w == 0) return;
  // Bounds 50 wide with scaleX -1 and a wanted width of 100 give scaleX -2.
  scaleX = withSignOf(w / b.w, scaleX);
}

void DisplayObject::setHeight(double h) {
  Rect b = localBounds();
  if (b.empty || b.h == 0) return;
  scaleY = withSignOf(h / b.h, scaleY);
}

double DisplayObject::get(Prop p) const {
  switch (p) {
    case Prop::x:
      return x;
    case Prop::y:
      return y;
    case Prop::scaleX:
      return scaleX;
    case Prop::scaleY:
      return scaleY;
    case Prop::rotation:
      return rotation;
    case Prop::alpha:
      return alpha;
    case Prop::width:
      return width();
    case Prop::height:
      return height();
  }
  return 0;
}

void DisplayObject::set(Prop p, double v) {
  switch (p) {
    case Prop::x:
      x = v;
      break;
    case Prop::y:
      y = v;
      break;
    case Prop::scaleX:
      scaleX = v;
      break;
    case Prop::scaleY:
      scaleY = v;
      break;
    case Prop::rotation:
      rotation = v;
      break;
    case Prop::alpha:
      alpha = v;
      break;
    case Prop::width:
      setWidth(v);
      break;
    case Prop::height:
      setHeight(v);
      break;
  }
}

Matrix DisplayObject::matrix() const {
  return Matrix::compose(x, y, scaleX, scaleY, rotation);
}

Matrix DisplayObject::globalMatrix() const {
  Matrix m = matrix();
  // Each parent multiplies on the left, so a point passes through this object's matrix first and
  // the root's last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->matrix() * m;
  return m;
}

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
  Rect local = localBounds();
  if (local.empty) return local;
  if (!space) return globalMatrix().map(local);
  // Walking up to an ancestor avoids inverting anything.
  Matrix m;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    // Tested before the multiplication, so the matrix of space itself stays out and the result is
    // in its local coordinates.
    if (o == space) return m.map(local);
    m = o->matrix() * m;
  }
  // Here space is neither this object nor an ancestor, and m has grown into the full global
  // matrix.
  Matrix toSpace = space->globalMatrix();
  if (!toSpace.invertible()) return Rect{};
  return (toSpace.inverse() * m).map(local);
}

Point DisplayObject::localToGlobal(Point p) const {
  return globalMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
  Matrix m = globalMatrix();
  // A collapsed object (scale 0) has no local point for a display point.
  if (!m.invertible()) {
    double nan = std::numeric_limits<double>::quiet_NaN();
    return Point{nan, nan};
  }
  return m.inverse().apply(p);
}

bool DisplayObject::visibleOnDisplay() const {
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (!o->visible) return false;
  }
  return true;
}

ListenerId DisplayObject::addTapListener(TapListener fn) {
  ListenerId id = nextListenerId();
  // The false flag marks a listener without an owner. An empty weak_ptr also counts as expired, so
  // the owner field alone could not tell the two cases apart.
  tapListeners_.push_back(Entry{id, false, {}, std::move(fn)});
  return id;
}

ListenerId DisplayObject::addTapListener(std::weak_ptr<const void> owner, TapListener fn) {
  ListenerId id = nextListenerId();
  tapListeners_.push_back(Entry{id, true, std::move(owner), std::move(fn)});
  return id;
}

void DisplayObject::removeTapListener(ListenerId id) {
  std::erase_if(tapListeners_, [id](const Entry& e) { return e.id == id; });
}

void DisplayObject::removeAllTapListeners() {
  tapListeners_.clear();
}

bool DisplayObject::hasTapListeners() const {
  for (const Entry& e : tapListeners_) {
    // A listener whose owner has died no longer counts, though its entry stays in the list until a
    // tap or a removal clears it.
    if (!e.owned || !e.owner.expired()) return true;
  }
  return false;
}

void DisplayObject::dispatchTap(TapEvent& e) {
  // Listeners may detach this object, drop the last reference to it or edit the listener
  // list: hold the object, walk a snapshot of ids, and run a copy of each listener.
  std::shared_ptr<DisplayObject> self = weak_from_this().lock();
  std::vector<ListenerId> ids;
  ids.reserve(tapListeners_.size());
  for (const Entry& entry : tapListeners_) ids.push_back(entry.id);
  for (ListenerId id : ids) {
    auto it = std::find_if(tapListeners_.begin(), tapListeners_.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    // An earlier listener removed this one during the same tap, so it is not called. Listeners
    // added meanwhile are not in ids and wait for the next tap.
    if (it == tapListeners_.end()) continue;
    std::shared_ptr<const void> owner;
    if (it->owned) {
      // The locked pointer keeps the owner alive until its listener has returned.
      owner = it->owner.lock();
      if (!owner) {
        tapListeners_.erase(it);  // its owner is gone for good
        continue;
      }
    }
    TapListener fn = it->fn;
    if (fn) fn(e);
  }
}

}  // namespace hh
