// A display object with an ordered list of children; later children are drawn on top.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/display/display_object.h"

namespace hh {

class Container : public DisplayObject {
 public:
  ~Container() override;

  const std::vector<DisplayPtr>& children() const { return children_; }
  int numChildren() const { return static_cast<int>(children_.size()); }

  // Adding a child that already has a parent moves it here. Returns the child.
  DisplayPtr addChild(DisplayPtr child);               // on top
  DisplayPtr addChildAt(DisplayPtr child, int index);  // 0 is the bottom; clamped
  void removeChild(const DisplayObject* child);
  void removeChildAt(int index);
  void removeChildren();
  // Puts `child` where the child at `index` is, which is removed as by removeChildAt: no
  // other child moves. Out of range, or a child that has a parent already: nothing happens.
  void replaceChildAt(int index, DisplayPtr child);
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(const DisplayObject* child, int index);
  bool contains(const DisplayObject* descendant) const;

  // The first direct child with this name (nullptr when none).
  DisplayPtr getChildByName(std::string_view name) const;
  // Follows a dotted path of names from here ("allMainThumbs.thumb1").
  DisplayPtr find(std::string_view dottedPath) const;
  template <class T>
  std::shared_ptr<T> findAs(std::string_view dottedPath) const {
    return std::dynamic_pointer_cast<T>(find(dottedPath));
  }

  Rect localBounds() const override;                      // union of the children's bounds
  bool hitsLocal(Point) const override { return false; }  // only children take taps
  Container* asContainer() override { return this; }

  // Counts every removal of a child from any container on this thread: while it stays the
  // same, no object has left any tree.
  static std::uint64_t removals();

 protected:
  // Called after a child was removed, by any means (clips keep their timeline bookkeeping here).
  virtual void childRemoved(const DisplayObject*) {}

 private:
  std::vector<DisplayPtr> children_;
};

}  // namespace hh
