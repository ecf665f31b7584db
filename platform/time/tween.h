// Linear tweens of a display property or of any setter, on the loop's clock.
//
// A tween runs from `begin` to `finish` over `duration` seconds. Its delay is counted from
// start(): a positive delay waits (the target is left alone until it has passed), a negative
// one starts the tween already that far in (a delay beyond -duration finishes at once).
// While running, a tween is stepped once per display frame to the frame's time, and it
// completes at its exact end instant by a loop event of kind `tween`: the final value is set,
// then onUpdate, then onComplete. A completion callback may start further tweens (the next
// stroke of a swing starts exactly where this one ended).
//
// The loop's TweenEngine holds running tweens, so a started tween needs no other owner. A
// tween whose target (or owner) has died ends silently, without callbacks. Created tweens
// wait for start(), so that callbacks can be attached first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/time/loop.h"

namespace hh {

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Setter = std::function<void(double)>;

  // Tweens a numeric property of a display object.
  static std::shared_ptr<Tween> create(Loop& loop, std::weak_ptr<DisplayObject> target, Prop prop,
                                       double begin, double finish, double duration,
                                       double delay = 0);
  // Tweens whatever the setter sets. With an owner, the tween ends once the owner is gone.
  static std::shared_ptr<Tween> create(Loop& loop, Setter setter, double begin, double finish,
                                       double duration, double delay = 0);
  static std::shared_ptr<Tween> create(Loop& loop, std::weak_ptr<const void> owner, Setter setter,
                                       double begin, double finish, double duration,
                                       double delay = 0);

  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  // Runs whenever a value is applied (each frame, at stop(), at the end), with that value.
  std::function<void(double value)> onUpdate;
  // Runs once the tween has reached `finish` by itself.
  std::function<void()> onComplete;

  // From `begin`, honouring the delay. Completes at once when nothing is left to run.
  void start();
  // Pauses where it is; the value at this instant is applied.
  void stop();
  // Continues from where stop() left it (also inside the delay). A fresh tween starts; a
  // finished one stays finished (use restart()).
  void resume();
  // From `begin` again, without the delay (it only ever delays the first start).
  void restart();
  // Turns round where it is and plays back to `begin` over the time it has run so far:
  // `begin` and `finish` swap and the elapsed time is mirrored. Always leaves the tween
  // playing (a finished tween plays all the way back; one that has not moved yet, e.g. still
  // in its delay, completes at once at its begin value).
  void reverse();

  bool isPlaying() const { return playing_; }
  bool isFinished() const { return finished_; }
  // The last value applied (`begin` before anything was).
  double value() const { return value_; }
  // Seconds into the tween at the loop's time: negative while a delay is waiting, at most the
  // duration.
  double elapsed() const;
  double duration() const;
  // The current direction's ends (reverse() swaps them).
  double begin() const { return begin_; }
  double finish() const { return finish_; }

 protected:
  Tween(Loop& loop, std::weak_ptr<const void> owner, bool owned, Setter setter, double begin,
        double finish, double duration, double delay);

 private:
  friend class TweenEngine;

  std::int64_t nowNs() const;
  std::int64_t elapsedNs(std::int64_t now) const;
  bool targetAlive() const { return !owned_ || !owner_.expired(); }
  // Plays from `elapsed` nanoseconds into the tween.
  void run(std::int64_t elapsed);
  // Leaves the running set and drops the completion event, without callbacks.
  void halt();
  // Records where it is and halts, without applying anything.
  void pause();
  void applyAt(std::int64_t elapsed);
  void complete();

  std::weak_ptr<TweenEngine> engine_;
  std::weak_ptr<const void> owner_;
  const void* ownerPtr_ = nullptr;
  bool owned_ = false;
  Setter setter_;
  double begin_, finish_;
  std::int64_t durationNs_, delayNs_;

  bool playing_ = false;
  bool finished_ = false;
  bool registered_ = false;     // in the engine's running set
  bool finalApplied_ = false;   // a frame at the end instant already applied `finish`
  std::int64_t originNs_ = 0;   // while playing: the loop time at which elapsed is zero
  std::int64_t elapsedNs_ = 0;  // while not playing
  Handle endEvent_ = 0;
  double value_;
};

using TweenPtr = std::shared_ptr<Tween>;

// The running set of one loop's tweens (`Loop::tweens()`).
class TweenEngine : public std::enable_shared_from_this<TweenEngine> {
 public:
  explicit TweenEngine(Loop& loop) : loop_(loop) {}
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Running tweens whose target is still alive.
  std::size_t runningCount() const;
  // Halts, where they are and without callbacks, the running tweens of this target or owner.
  void stopTweensOf(const void* target);
  // Halts every running tween, without callbacks.
  void stopAll();

  // Steps every running tween to the loop's time. The loop calls this once per display frame;
  // tweens started during it are first stepped next frame.
  void stepFrame();

 private:
  friend class Tween;
  void add(const std::shared_ptr<Tween>& t);
  void remove(Tween* t);

  Loop& loop_;
  std::vector<std::shared_ptr<Tween>> running_;
};

}  // namespace hh
