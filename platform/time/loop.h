// The event loop and frame clock. One clock drives display frames, timers, tweens, posted
// notifications (sound completions, finished loads), taps and focus changes; the headless
// backend runs it on virtual time, the on-screen backend on the monotonic clock.
//
// One display frame, in order:
//   1. every playing clip in the display tree advances one frame (pre-order; clips built
//      during this step are not advanced in it);
//   2. per-frame listeners run in registration order; one added during this step first runs
//      next frame, one removed during it does not run;
//   3. running tweens are stepped to the frame's time;
//   4. the frame is drawn (`onDraw`).
// Events due at the same instant are delivered in this order: display frames, timer ticks,
// tween completions, posted notifications (sound completions, loads), input, focus changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/display/container.h"
#include "platform/time/nanos.h"

namespace hh {

using Handle = std::uint64_t;  // 0 is never a valid handle

class TweenEngine;

class Loop {
 public:
  explicit Loop(double fps = 24);
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  double fps() const { return fps_; }
  // The time since the loop started. The clock counts whole nanoseconds; now() is the same
  // instant in seconds. Whatever measures one instant from another (a sound's position, a
  // tween's progress) subtracts nanoseconds, so that two things started by one event agree.
  double now() const { return toSeconds(nowNs_); }
  Nanos nowNs() const { return nowNs_; }
  long frameCount() const { return frames_; }

  void setRoot(std::shared_ptr<Container> root) { root_ = std::move(root); }
  const std::shared_ptr<Container>& root() const { return root_; }

  // Per-frame listeners. With an owner, the listener is dropped once the owner is gone.
  Handle addFrameListener(std::function<void()> fn);
  Handle addFrameListener(std::weak_ptr<const void> owner, std::function<void()> fn);
  void removeFrameListener(Handle h);
  // Drops every listener (frame or timer) whose owner is this object.
  void removeListenersOf(const void* owner);
  std::size_t frameListenerCount() const;

  // Repeating timers: fn runs every `interval` seconds from now (first after one interval),
  // `repeat` times (0: until removed). Intervals under 1 ms count as 1 ms.
  Handle addTimer(double interval, std::function<void()> fn, int repeat = 0);
  Handle addTimer(std::weak_ptr<const void> owner, double interval, std::function<void()> fn,
                  int repeat = 0);
  void removeTimer(Handle h);
  std::size_t timerCount() const;

  // One-shot callback at an absolute loop time (tween completions, headless sound ends); a
  // time already past is delivered now.
  enum class Kind { frame = 0, timer = 1, tween = 2, notify = 3, input = 4, focus = 5 };
  Handle at(double time, Kind kind, std::function<void()> fn);
  Handle atNs(Nanos time, Kind kind, std::function<void()> fn);
  void cancel(Handle h);

  // Thread-safe: runs fn on the loop at its next step, as a notification of this kind.
  void post(Kind kind, std::function<void()> fn);
  // Runs on the posting thread after each post(), so that a backend sleeping in a wait of its
  // own wakes at once. Set it before any other thread may post.
  void setWakeUp(std::function<void()> wake);

  TweenEngine& tweens();

  // Driving. `nextDue` is the time of the earliest pending event. `step` delivers the next
  // event if it is due at or before `limit` and returns whether it did; `advanceTo` delivers
  // everything due up to `t` and leaves the clock at `t` (to the nearest nanosecond).
  double nextDue() const;
  bool step(double limit);
  bool stepNs(Nanos limit);
  void advanceTo(double t);
  void advanceToNs(Nanos t);

  // Called at the end of each display frame.
  std::function<void()> onDraw;
  // Called after every delivered event (the headless runner checks `waitfor` here).
  std::function<void()> afterEvent;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  double fps_;
  Nanos nowNs_ = 0;
  long frames_ = 0;
  std::shared_ptr<Container> root_;
};

}  // namespace hh
