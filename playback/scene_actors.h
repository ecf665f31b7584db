// What moves in a scene by itself: its tweens, its per-frame movers and the objects it puts on
// the display root, owned by the showing that starts them and ending with it, as the actors
// of a scene graph own their tweens. The hand-over, a recap, `remove` and unloading the movie
// therefore cannot leave one running, and no callback of theirs needs a guard of its own: once
// the showing has ended, none of them runs again.
//
//   TweenPtr t = scene.actors().tween(walker, Prop::x, from, to, 8);
//   t->onComplete = [&scene] { ... };   // runs only while the showing lasts
//   t->start();
//   scene.actors().mover([&scene] { ... });  // every display frame until the showing ends
//
// Tweens may be put in a group, so that a tap pauses and resumes them together.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/container.h"
#include "platform/time/loop.h"
#include "platform/time/tween.h"

namespace hh {

class SceneActors {
 public:
  explicit SceneActors(Loop& loop) : loop_(loop) {}
  ~SceneActors() { end(); }
  SceneActors(const SceneActors&) = delete;
  SceneActors& operator=(const SceneActors&) = delete;

  // A linear tween of the target's property, owned by the showing; it waits for start(), and
  // runs only while the showing lasts.
  TweenPtr tween(const DisplayPtr& target, Prop prop, double from, double to, double seconds,
                 const std::string& group = "");
  // Takes a tween made elsewhere (a curve) into the showing's keeping.
  TweenPtr adopt(TweenPtr tween, const std::string& group = "");
  // Every tween of the group pauses where it is, or resumes from there.
  void pause(const std::string& group);
  void resume(const std::string& group);

  // `fn` runs every display frame, after the listeners already registered, until the showing
  // ends or stopMover.
  Handle mover(std::function<void()> fn);
  void stopMover(Handle h);

  // `obj` goes on top of `root` for the showing; it is taken away when the showing ends.
  void place(const DisplayPtr& obj, Container& root);
  const std::vector<DisplayPtr>& placed() const { return placed_; }

  // Tweens stop where they are (their handlers dropped first, so ending sets nothing off),
  // movers are removed, placed objects taken away. Ending twice changes nothing.
  void end();
  bool ended() const { return ended_; }

 private:
  struct Owned {
    TweenPtr tween;
    std::string group;
  };

  Loop& loop_;
  std::vector<Owned> tweens_;
  std::vector<Handle> movers_;
  std::vector<DisplayPtr> placed_;
  // Owner of the tweens and the movers: they go when it does.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  bool ended_ = false;
};

}  // namespace hh
