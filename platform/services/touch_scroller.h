// The touch scroller: shows a tall content through a window and lets a finger drag it up and
// down, with momentum after release and a spring back when dragged beyond either end.
//
// Only vertical scrolling is supported: `horizontal` is accepted for symmetry but the content
// never moves sideways, whatever the finger does; with `vertical` off the scroller takes no
// touches at all.
//
// Create it with std::make_shared (it registers itself weakly with the input and the loop),
// then attach. The loop and the input must outlive it. Everything runs on the loop's clock.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/container.h"
#include "platform/display/input.h"
#include "platform/display/shape.h"
#include "platform/time/loop.h"

namespace hh {

class TouchScroller : public GestureHandler, public std::enable_shared_from_this<TouchScroller> {
 public:
  TouchScroller(Loop& loop, Input& input);
  ~TouchScroller() override;
  TouchScroller(const TouchScroller&) = delete;
  TouchScroller& operator=(const TouchScroller&) = delete;

  bool horizontal = false;  // not supported (see above)
  bool vertical = true;

  // `window` is in the container's space. The content becomes a child of the container (if
  // it is not one already) with its top-left corner at the window's, and gets a mask of the
  // window's size there (a FilledRect added to the container, taking no taps), so only the
  // part inside the window is drawn and takes taps. Touches that go down inside the window,
  // where the topmost object under the finger is the container or inside it, are claimed.
  // Attaching again first detaches.
  void attach(std::shared_ptr<DisplayObject> content, std::shared_ptr<Container> container,
              Rect window);
  // Stops any motion and takes the mask away; the content stays where it is.
  void detach();

  // How far the content is scrolled down from its top, in the container's space: 0 at rest at
  // the top, negative while pulled down beyond it.
  double scrollY() const;
  // Dragged beyond the slop, gliding on, or springing back.
  bool moving() const { return phase_ != Phase::idle; }

  // GestureHandler, called by the input with display coordinates.
  bool wantsTouch(Point global) override;
  void touchDown(Point global, double t) override;
  void touchMove(Point global, double t) override;
  void touchUp(Point global, double t) override;
  // True while the content moves, and for a touch that started while it moved (that touch
  // only stops it) until the next display frame after it ends.
  bool blocksTaps() const override;

 private:
  enum class Phase { idle, dragging, momentum, spring };
  struct Sample {
    double t, y;
  };

  double topY() const;     // the content's y at rest at its top
  double bottomY() const;  // at rest at its bottom (the top when it is shorter than the window)
  double resist(double raw) const;
  double unresist(double y) const;
  bool fingerLocalY(Point global, double& y) const;
  void follow(Point global, double t);
  void release(double velocity);
  void startMomentum(double velocity);
  void startSpring(double start, double target, double velocity, double startTime);
  void step();
  void stop();

  Loop& loop_;
  Input& input_;
  std::weak_ptr<DisplayObject> content_;
  std::weak_ptr<Container> container_;
  std::shared_ptr<FilledRect> mask_;
  Rect window_;
  bool registered_ = false;
  Handle frameListener_ = 0;

  Phase phase_ = Phase::idle;
  // The finger.
  bool fingerDown_ = false;
  bool swallowTouch_ = false;
  long upFrame_ = -1;
  double downGlobalY_ = 0, downLocalY_ = 0;
  double rawStart_ = 0;  // the content's y at touch down, as if nothing resisted
  std::vector<Sample> samples_;
  // Momentum: y(s) = y0 + v0·τ·(1 − e^(−s/τ)), s seconds after t0.
  // Spring (critically damped): y(s) = target + (x0 + (v0 + ω·x0)·s)·e^(−ω·s).
  double t0_ = 0, y0_ = 0, v0_ = 0, target_ = 0;
};

}  // namespace hh
