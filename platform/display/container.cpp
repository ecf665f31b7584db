#include "platform/display/container.h"

#include <algorithm>
#include <utility>

namespace hh {
namespace {

thread_local std::uint64_t removalCount = 0;

}  // namespace

std::uint64_t Container::removals() {
  return removalCount;
}

Container::~Container() {
  // Children may outlive this container through other references.
  for (auto& c : children_) c->parent_ = nullptr;
}

DisplayPtr Container::addChild(DisplayPtr child) {
  return addChildAt(std::move(child), numChildren());
}

DisplayPtr Container::addChildAt(DisplayPtr child, int index) {
  if (!child) return child;
  // Adding this container or one of its ancestors would make a cycle.
  for (const DisplayObject* o = this; o; o = o->parent_) {
    if (o == child.get()) return child;
  }
  if (child->parent_ == this) {
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return child;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  return child;
}

void Container::removeChild(const DisplayObject* child) {
  int i = getChildIndex(child);
  if (i >= 0) removeChildAt(i);
}

void Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) return;
  // Held until the hook has run: this may be the last reference.
  DisplayPtr child = children_[index];
  children_.erase(children_.begin() + index);
  child->parent_ = nullptr;
  ++removalCount;
  childRemoved(child.get());
}

void Container::replaceChildAt(int index, DisplayPtr child) {
  if (index < 0 || index >= numChildren() || !child || child->parent_) return;
  // Held until the hook has run: this may be the last reference.
  DisplayPtr old = std::exchange(children_[index], child);
  child->parent_ = this;
  old->parent_ = nullptr;
  ++removalCount;
  childRemoved(old.get());
}

void Container::removeChildren() {
  std::vector<DisplayPtr> old = std::move(children_);
  children_.clear();
  for (auto& c : old) c->parent_ = nullptr;
  ++removalCount;
  for (auto& c : old) childRemoved(c.get());
}

int Container::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i) {
    if (children_[i].get() == child) return i;
  }
  return -1;
}

void Container::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) return;
  int to = std::clamp(index, 0, numChildren() - 1);
  auto first = children_.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else if (to < from) {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

// True for this container itself too, as the walk starts at the descendant.
bool Container::contains(const DisplayObject* descendant) const {
  for (const DisplayObject* o = descendant; o; o = o->parent_) {
    if (o == this) return true;
  }
  return false;
}

DisplayPtr Container::getChildByName(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name == name) return c;
  }
  return nullptr;
}

DisplayPtr Container::find(std::string_view dottedPath) const {
  const Container* at = this;
  DisplayPtr found;
  while (true) {
    size_t dot = dottedPath.find('.');
    found = at->getChildByName(dottedPath.substr(0, dot));
    if (!found || dot == std::string_view::npos) return found;
    at = found->asContainer();
    if (!at) return nullptr;
    dottedPath.remove_prefix(dot + 1);
  }
}

// Only visible children count: a hidden part does not make the drawn size larger.
Rect Container::localBounds() const {
  Rect r;
  for (auto& c : children_) {
    if (c->visible) r = r.united(c->matrix().map(c->localBounds()));
  }
  return r;
}

}  // namespace hh
