#include "platform/display/input.h"

#include <cmath>

#include "platform/display/hit_test.h"
#include "platform/trace/trace.h"

namespace hh {
namespace {

bool anyBlocks(const std::vector<std::shared_ptr<GestureHandler>>& handlers) {
  for (auto& h : handlers) {
    if (h->blocksTaps()) return true;
  }
  return false;
}

}  // namespace

Input::Input(std::shared_ptr<Container> root) : root_(std::move(root)) {}

void Input::addGestureHandler(std::weak_ptr<GestureHandler> h) {
  handlers_.push_back(std::move(h));
}

void Input::down(Point p, double t) {
  if (isDown_) {
    // A second finger-down without an up: the old touch ends without a tap.
    auto old = std::move(active_);
    active_.clear();
    for (auto& h : old) h->touchUp(lastAt_, t);
  }
  isDown_ = true;
  downAt_ = lastAt_ = p;
  moved_ = false;
  downTarget_ = root_ ? hitTest(*root_, p) : nullptr;
  std::erase_if(handlers_, [](const std::weak_ptr<GestureHandler>& w) { return w.expired(); });
  active_.clear();
  for (auto& w : handlers_) {
    if (auto h = w.lock(); h && h->wantsTouch(p)) active_.push_back(std::move(h));
  }
  // A handler still moving from an earlier fling swallows the tap that stops it.
  blocked_ = anyBlocks(active_);
  auto handlers = active_;
  for (auto& h : handlers) h->touchDown(p, t);
  blocked_ = blocked_ || anyBlocks(active_);
}

void Input::move(Point p, double t) {
  if (!isDown_) return;
  lastAt_ = p;
  if (std::hypot(p.x - downAt_.x, p.y - downAt_.y) > tapSlop) moved_ = true;
  auto handlers = active_;
  for (auto& h : handlers) h->touchMove(p, t);
}

void Input::up(Point p, double t) {
  endTouch(p, t);
}

std::optional<std::string> Input::tap(Point p, double t) {
  down(p, t);
  return endTouch(p, t);
}

std::optional<std::string> Input::endTouch(Point p, double t) {
  if (!isDown_) return std::nullopt;
  isDown_ = false;
  if (std::hypot(p.x - downAt_.x, p.y - downAt_.y) > tapSlop) moved_ = true;
  // Asked both before and after the handlers see the end: a drag may end its scrolling in
  // touchUp, and a fling may start one there.
  auto handlers = std::move(active_);
  active_.clear();
  bool blocked = blocked_ || anyBlocks(handlers);
  for (auto& h : handlers) h->touchUp(p, t);
  blocked = blocked || anyBlocks(handlers);
  if (moved_) return std::nullopt;  // a drag, not a tap
  DisplayPtr target = blocked ? nullptr : downTarget_.lock();
  downTarget_.reset();
  return deliverTap(downAt_, target);
}

std::optional<std::string> Input::deliverTap(Point p, const DisplayPtr& downTarget) {
  // The target must still be where it was hit; the bubbling path is fixed before any listener
  // runs, and held so listeners may detach anything on it.
  std::vector<DisplayPtr> path;
  if (downTarget && root_ && root_->contains(downTarget.get())) {
    for (DisplayObject* o = downTarget.get(); o; o = o->parent()) {
      if (auto held = o->weak_from_this().lock()) path.push_back(std::move(held));
    }
  }
  std::optional<std::string> takenBy;
  for (auto& o : path) {
    if (o->hasTapListeners()) {
      takenBy = o->name;
      break;
    }
  }
  trace::emit(
      "tap",
      {{"x", p.x}, {"y", p.y}, {"target", takenBy ? trace::Json(*takenBy) : trace::Json(nullptr)}});
  if (path.empty()) return takenBy;
  TapEvent e;
  e.global = p;
  e.target = downTarget.get();
  for (auto& o : path) {
    e.current = o.get();
    o->dispatchTap(e);
    if (e.stopped) break;
  }
  return takenBy;
}

}  // namespace hh
