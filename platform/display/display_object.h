// The base of the display tree: a positioned, scaled, rotated object with a name, a parent
// and tap listeners of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/geometry.h"

namespace hh {

class Clip;
class Container;
class DisplayObject;
using DisplayPtr = std::shared_ptr<DisplayObject>;

// A touch that was recognised as a tap. `target` is the topmost object under the finger;
// `current` is the object whose listener runs (the target or one of its ancestors).
struct TapEvent {
  Point global;
  DisplayObject* target = nullptr;
  DisplayObject* current = nullptr;
  bool stopped = false;  // a listener may stop the tap from reaching further ancestors
};

using TapListener = std::function<void(TapEvent&)>;
using ListenerId = std::uint64_t;

// Numeric properties that tweens and timelines can drive.
enum class Prop { x, y, scaleX, scaleY, rotation, alpha, width, height };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  // Plain state. Rotation is in degrees about the origin, clockwise positive; a negative
  // scale mirrors.
  std::string name;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
  // When set, neither this object nor anything inside it takes taps; taps fall through to
  // whatever lies below.
  bool ignoreTaps = false;
  // Only the parts of this object inside the mask's shape are drawn and take taps. A mask
  // on the display uses its own place there; one off the display is placed in this
  // object's parent space. The mask itself is never drawn.
  DisplayPtr mask;

  Container* parent() const { return parent_; }
  // The topmost ancestor (this object when it has no parent).
  const DisplayObject* root() const;

  // The object's own content bounds in its local space (before its own transform).
  virtual Rect localBounds() const { return Rect{}; }
  // Drawn size: bounds × |scale|. Setting it changes the scale and keeps its sign.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  double get(Prop p) const;
  void set(Prop p, double v);

  // Local → parent transform, and local → root (display) transform.
  Matrix matrix() const;
  Matrix globalMatrix() const;
  // Bounds in the space of `space` (nullptr: the root's space, i.e. display pixels).
  Rect boundsIn(const DisplayObject* space = nullptr) const;
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;

  // Visible here and in every ancestor.
  bool visibleOnDisplay() const;

  // Does the object's own geometry (not its children) cover this local point? Leaves
  // override with their shape; the default is the local bounds.
  virtual bool hitsLocal(Point local) const { return localBounds().contains(local); }

  // Tap listeners live on the object: attaching one keeps nothing else alive, and dropping
  // the object drops its listeners. A listener with an owner runs only while the owner lives.
  ListenerId addTapListener(TapListener fn);
  ListenerId addTapListener(std::weak_ptr<const void> owner, TapListener fn);
  void removeTapListener(ListenerId id);
  void removeAllTapListeners();
  bool hasTapListeners() const;
  // Runs this object's listeners for the tap (in the order added).
  void dispatchTap(TapEvent& e);

  // True for containers (they have children).
  virtual Container* asContainer() { return nullptr; }
  // True for timeline clips (no cast needed on the per-frame walk).
  virtual Clip* asClip() { return nullptr; }

 private:
  friend class Container;
  Container* parent_ = nullptr;
  struct Entry {
    ListenerId id;
    bool owned;
    std::weak_ptr<const void> owner;
    TapListener fn;
  };
  std::vector<Entry> tapListeners_;
};

}  // namespace hh
