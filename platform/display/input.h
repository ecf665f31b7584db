// Turns finger and mouse events into taps and drags. A touch that goes down and comes up
// without moving further than `tapSlop` is a tap on the object hit where it went down; a
// gesture handler (the touch scroller) may claim a touch that starts in its area, and then
// receives the drag instead.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/container.h"

namespace hh {

class GestureHandler {
 public:
  virtual ~GestureHandler() = default;
  // A touch went down here: take part in it? (hit-tested area, visibility...)
  virtual bool wantsTouch(Point global) = 0;
  virtual void touchDown(Point global, double t) = 0;
  virtual void touchMove(Point global, double t) = 0;
  virtual void touchUp(Point global, double t) = 0;
  // While true, taps on the handler's content are swallowed (it is scrolling).
  virtual bool blocksTaps() const = 0;
};

class Input {
 public:
  explicit Input(std::shared_ptr<Container> root);

  // Times are the loop's clock in seconds.
  void down(Point p, double t);
  void move(Point p, double t);
  void up(Point p, double t);
  // A touch that goes down and up at the same point at once: hit-tested like a finger. Returns
  // the name of the object that took it (nullopt: nothing did). Reports a `tap` trace event.
  std::optional<std::string> tap(Point p, double t);

  // Handlers are held weakly; a dead one is forgotten.
  void addGestureHandler(std::weak_ptr<GestureHandler> h);

  double tapSlop = 12;  // pixels

 private:
  // Ends the touch; when it was a tap, delivers it and returns the name of the object that
  // took it.
  std::optional<std::string> endTouch(Point p, double t);
  std::optional<std::string> deliverTap(Point p, const DisplayPtr& downTarget);

  std::shared_ptr<Container> root_;
  std::vector<std::weak_ptr<GestureHandler>> handlers_;
  std::vector<std::shared_ptr<GestureHandler>> active_;  // handlers taking part in this touch
  bool isDown_ = false;
  Point downAt_;
  std::weak_ptr<DisplayObject> downTarget_;
  bool moved_ = false;    // went further than tapSlop from where it went down
  bool blocked_ = false;  // a handler swallowed taps during this touch
  Point lastAt_;
};

}  // namespace hh
