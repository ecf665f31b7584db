/*
 * Runs everything from one queue ordered by time, kind and sequence number. stepNs() takes the
 * first due event out, sets the clock to its time and runs it; frames and timers keep going by
 * queueing their own successor. post() only fills a mutex-guarded inbox, which the next step moves
 * into the queue. Callbacks may add and remove listeners, timers and events while they run, so the
 * tables are brought up to date before a callback is run or destroyed.
 */
#include "platform/time/loop.h"

#include <algorithm>
#include <atomic>
#include <compare>
#include <map>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "platform/display/advance.h"
#include "platform/time/nanos.h"
#include "platform/time/tween.h"

namespace hh {
namespace {

// Queue order: time, then kind, then the order in which the events were scheduled.
struct Key {
  Nanos time = 0;
  int kind = 0;
  // Drawn from a counter that only goes up, so two events with equal time and kind still have
  // distinct keys in the map.
  std::uint64_t seq = 0;
  // The defaulted comparison follows declaration order, so reordering the fields would change the
  // delivery order.
  auto operator<=>(const Key&) const = default;
};

struct Event {
  Handle handle = 0;  // non-zero only for at() events, which cancel() can name
  std::function<void()> fn;
};

struct FrameListener {
  Handle handle = 0;
  // Tells a listener without an owner from one whose owner has died: an empty weak_ptr reports
  // expired in both cases.
  bool owned = false;
  const void* ownerPtr = nullptr;
  std::weak_ptr<const void> owner;
  std::shared_ptr<std::function<void()>> fn;  // shared so a running listener survives removal
  bool removed = false;

  bool live() const { return !removed && !(owned && owner.expired()); }
};

struct Timer {
  bool owned = false;
  const void* ownerPtr = nullptr;
  std::weak_ptr<const void> owner;
  Nanos start = 0;
  Nanos interval = 0;
  int repeat = 0;
  int fired = 0;
  Key pending;  // the queued tick
  std::function<void()> fn;

  bool live() const { return !(owned && owner.expired()); }
};

// Shorter intervals would let a repeating timer pin the clock to one instant.
constexpr Nanos kMinInterval = 1'000'000;

}  // namespace

struct Loop::Impl {
  explicit Impl(Loop& self) : self(self) {}

  Loop& self;
  std::uint64_t nextId = 0;
  bool delivering = false;  // step() is not re-entrant
  long nextFrame = 1;       // index of the frame that is queued

  std::map<Key, Event> queue;
  std::unordered_map<Handle, Key> atEvents;

  std::vector<FrameListener> listeners;
  bool runningListeners = false;  // removals are only marked while listeners run

  std::unordered_map<Handle, std::shared_ptr<Timer>> timers;

  std::shared_ptr<TweenEngine> tweens;

  std::mutex inboxMu;
  std::function<void()> wake;  // set once, before other threads post
  std::vector<std::pair<Kind, std::function<void()>>> inbox;
  std::atomic<bool> posted{false};

  Key push(Nanos time, int kind, Event ev) {
    Key key{time, kind, ++nextId};
    queue.emplace(key, std::move(ev));
    return key;
  }

  Nanos frameTime(long k) const {
    // Worked out from the frame index so that rounding does not add up: at 24 fps frame 1 is due
    // at 41,666,667 ns and frame 3 at 125,000,000, where three rounded periods would give
    // 125,000,001.
    return static_cast<Nanos>(std::llround(static_cast<double>(k) * 1e9 / self.fps_));
  }

  void scheduleFrame() {
    push(frameTime(nextFrame), static_cast<int>(Kind::frame), Event{0, [this] { frame(); }});
  }

  void frame() {
    ++nextFrame;
    scheduleFrame();
    if (auto root = self.root_) advanceTimelines(*root);
    runListeners();
    tweens->stepFrame();
    if (self.onDraw) self.onDraw();
    // Counted last, so code running inside the first frame still reads a frameCount() of 0.
    ++self.frames_;
  }

  void runListeners() {
    // Only the listeners registered before this point run; later ones are appended past `n`.
    std::size_t n = listeners.size();
    runningListeners = true;
    // A guard object, so the flag is cleared and dead listeners are swept even when a listener
    // throws.
    struct Reset {
      Impl& m;
      ~Reset() {
        m.runningListeners = false;
        m.sweep([](const FrameListener& l) { return !l.live(); });
      }
    } reset{*this};
    for (std::size_t i = 0; i < n; ++i) {
      FrameListener& l = listeners[i];
      if (!l.live()) {
        l.removed = true;
        continue;
      }
      // `l` may move when a listener adds another; the owner is held for the call.
      auto fn = l.fn;
      auto keep = l.owner.lock();
      (*fn)();
    }
  }

  // Erasing during runListeners() would shift the indices it walks, so the entries stay in place
  // until its guard sweeps them.
  void removeListenerIf(auto pred) {
    for (auto& l : listeners)
      if (pred(l)) l.removed = true;
    if (!runningListeners) sweep([](const FrameListener& l) { return l.removed; });
  }

  // Drops listeners from the list first and destroys them after, so that whatever their
  // callbacks held may call back into the loop as it goes.
  void sweep(auto dead) {
    // The partition must be stable because list order is the order in which listeners run.
    auto first = std::stable_partition(listeners.begin(), listeners.end(),
                                       [&](const FrameListener& l) { return !dead(l); });
    std::vector<FrameListener> gone(std::make_move_iterator(first),
                                    std::make_move_iterator(listeners.end()));
    listeners.erase(first, listeners.end());
  }

  void scheduleTick(Handle h, Timer& t) {
    // Counted from the start rather than from the last tick, so ticks do not drift: start 2 s,
    // interval 0.5 s and one tick fired put the next at 3 s.
    Nanos when = t.start + static_cast<Nanos>(t.fired + 1) * t.interval;
    t.pending = push(when, static_cast<int>(Kind::timer), Event{0, [this, h] { tick(h); }});
  }

  void tick(Handle h) {
    auto it = timers.find(h);
    if (it == timers.end()) return;
    auto timer = it->second;  // keeps the callback alive if it removes its own timer
    if (!timer->live()) {
      timers.erase(it);
      return;
    }
    // The timer is erased or requeued before its callback runs, so a callback that removes its own
    // timer finds the new pending tick and takes it out too. With repeat 3, the third tick erases
    // the entry and the callback still runs through the local pointer.
    ++timer->fired;
    if (timer->repeat > 0 && timer->fired >= timer->repeat)
      timers.erase(it);
    else
      scheduleTick(h, *timer);
    auto keep = timer->owner.lock();
    timer->fn();
  }

  void removeTimer(Handle h) {
    auto it = timers.find(h);
    if (it == timers.end()) return;
    auto gone = std::move(it->second);  // destroyed once the tables are consistent
    timers.erase(it);
    queue.erase(gone->pending);
  }

  void drainInbox() {
    if (!posted.load(std::memory_order_acquire)) return;
    std::vector<std::pair<Kind, std::function<void()>>> items;
    {
      std::lock_guard lock(inboxMu);
      items.swap(inbox);
      // Cleared under the same lock as the swap, so a later post() sets it again and its item is
      // not overlooked.
      posted.store(false, std::memory_order_release);
    }
    // Stamped with the current time, so they are due at once; the kind still ranks them among
    // events of that instant, and equal kinds keep their posting order.
    for (auto& [kind, fn] : items)
      push(self.nowNs_, static_cast<int>(kind), Event{0, std::move(fn)});
  }
};

Loop::Loop(double fps) : impl_(std::make_unique<Impl>(*this)), fps_(fps) {
  // Written as a negation so that NaN is rejected along with zero and negative rates.
  if (!(fps > 0)) throw std::invalid_argument("Loop: frame rate must be positive");
  impl_->tweens = std::make_shared<TweenEngine>(*this);
  // The first frame has index 1, so it is due one frame period after the start, not at time 0.
  impl_->scheduleFrame();
}

Loop::~Loop() {
  // Tear down while the loop is still whole, so that callbacks destroyed here may still call
  // cancel() or remove...() harmlessly.
  auto& m = *impl_;
  auto tweens = std::move(m.tweens);
  tweens.reset();
  std::map<Key, Event> queue;
  // While these callbacks are destroyed the member queue is already empty, so a cancel() from one
  // of them extracts nothing and just drops its atEvents entry.
  queue.swap(m.queue);
  queue.clear();
  m.atEvents.clear();
  std::vector<FrameListener> listeners;
  listeners.swap(m.listeners);
  listeners.clear();
  std::unordered_map<Handle, std::shared_ptr<Timer>> timers;
  timers.swap(m.timers);
  timers.clear();
  std::vector<std::pair<Kind, std::function<void()>>> inbox;
  {
    std::lock_guard lock(m.inboxMu);
    inbox.swap(m.inbox);
  }
}

Handle Loop::addFrameListener(std::function<void()> fn) {
  auto& m = *impl_;
  Handle h = ++m.nextId;
  m.listeners.push_back(
      FrameListener{h, false, nullptr, {}, std::make_shared<std::function<void()>>(std::move(fn))});
  return h;
}

Handle Loop::addFrameListener(std::weak_ptr<const void> owner, std::function<void()> fn) {
  auto& m = *impl_;
  Handle h = ++m.nextId;
  const void* ownerPtr = owner.lock().get();
  m.listeners.push_back(FrameListener{h, true, ownerPtr, std::move(owner),
                                      std::make_shared<std::function<void()>>(std::move(fn))});
  return h;
}

void Loop::removeFrameListener(Handle h) {
  if (h == 0) return;
  impl_->removeListenerIf([h](const FrameListener& l) { return l.handle == h; });
}

void Loop::removeListenersOf(const void* owner) {
  if (!owner) return;
  auto& m = *impl_;
  m.removeListenerIf([owner](const FrameListener& l) { return l.owned && l.ownerPtr == owner; });
  // Handles are collected first because removeTimer() erases from the map being walked here.
  std::vector<Handle> owned;
  for (auto& [h, t] : m.timers)
    if (t->owned && t->ownerPtr == owner) owned.push_back(h);
  for (Handle h : owned) m.removeTimer(h);
}

std::size_t Loop::frameListenerCount() const {
  std::size_t n = 0;
  for (auto& l : impl_->listeners) n += l.live() ? 1 : 0;
  return n;
}

Handle Loop::addTimer(double interval, std::function<void()> fn, int repeat) {
  auto& m = *impl_;
  Handle h = ++m.nextId;
  auto t = std::make_shared<Timer>();
  t->start = nowNs_;
  t->interval = std::clamp(toNanos(interval), kMinInterval, kLongestSpan);
  // A negative count becomes 0, which means until removed.
  t->repeat = std::max(repeat, 0);
  t->fn = std::move(fn);
  m.scheduleTick(h, *t);
  m.timers.emplace(h, std::move(t));
  return h;
}

Handle Loop::addTimer(std::weak_ptr<const void> owner, double interval, std::function<void()> fn,
                      int repeat) {
  // The owner can be filled in afterwards because no tick runs before a later step.
  Handle h = addTimer(interval, std::move(fn), repeat);
  Timer& t = *impl_->timers.at(h);
  t.owned = true;
  t.ownerPtr = owner.lock().get();
  t.owner = std::move(owner);
  return h;
}

void Loop::removeTimer(Handle h) {
  impl_->removeTimer(h);
}

std::size_t Loop::timerCount() const {
  std::size_t n = 0;
  for (auto& [h, t] : impl_->timers) n += t->live() ? 1 : 0;
  return n;
}

Handle Loop::at(double time, Kind kind, std::function<void()> fn) {
  return atNs(toNanos(time), kind, std::move(fn));
}

Handle Loop::atNs(Nanos time, Kind kind, std::function<void()> fn) {
  auto& m = *impl_;
  Nanos when = std::max(time, nowNs_);  // the past is delivered now
  Key key{when, static_cast<int>(kind), ++m.nextId};
  // Listeners, timers and events share one counter, so the sequence number can serve as the handle
  // without clashing with theirs.
  Handle h = key.seq;
  m.queue.emplace(key, Event{h, std::move(fn)});
  m.atEvents.emplace(h, key);
  return h;
}

void Loop::cancel(Handle h) {
  auto& m = *impl_;
  auto it = m.atEvents.find(h);
  // Also the path for an event already delivered, since stepNs() drops its entry before running
  // it.
  if (it == m.atEvents.end()) return;
  auto gone = m.queue.extract(it->second);  // destroyed once the tables are consistent
  m.atEvents.erase(it);
}

void Loop::post(Kind kind, std::function<void()> fn) {
  auto& m = *impl_;
  {
    std::lock_guard lock(m.inboxMu);
    m.inbox.emplace_back(kind, std::move(fn));
    m.posted.store(true, std::memory_order_release);
  }
  // Called after the lock is released, so the woken loop can take the inbox at once.
  if (m.wake) m.wake();
}

void Loop::setWakeUp(std::function<void()> wake) {
  impl_->wake = std::move(wake);
}

TweenEngine& Loop::tweens() {
  return *impl_->tweens;
}

double Loop::nextDue() const {
  auto& m = *impl_;
  if (m.posted.load(std::memory_order_acquire)) return now();
  if (m.queue.empty()) return std::numeric_limits<double>::infinity();
  return toSeconds(m.queue.begin()->first.time);
}

bool Loop::step(double limit) {
  return stepNs(toNanos(limit));
}

bool Loop::stepNs(Nanos limit) {
  auto& m = *impl_;
  if (m.delivering) return false;
  m.drainInbox();
  if (m.queue.empty()) return false;
  auto it = m.queue.begin();
  if (it->first.time > limit) return false;

  Nanos when = it->first.time;
  // Moved out and unlisted before it runs, so the callback may schedule or cancel freely, its own
  // handle included.
  Event ev = std::move(it->second);
  m.queue.erase(it);
  if (ev.handle) m.atEvents.erase(ev.handle);
  nowNs_ = when;

  m.delivering = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{m.delivering};
  ev.fn();
  // Still inside the delivery, so a step() made from this hook returns false as well.
  if (afterEvent) afterEvent();
  return true;
}

void Loop::advanceTo(double t) {
  advanceToNs(toNanos(t));
}

void Loop::advanceToNs(Nanos t) {
  auto& m = *impl_;
  if (m.delivering) return;
  // Events that callbacks add at or before t are delivered in this same call: a 0.25 s timer
  // started at 0 ticks four times on the way to 1 s.
  while (stepNs(t)) {
  }
  // Carries the clock over the idle stretch after the last event; an earlier t does not turn it
  // back.
  if (t >= nowNs_ && t != kNanosMax) nowNs_ = t;
}

}  // namespace hh
