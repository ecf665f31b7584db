/*
 * Moves a value linearly between two ends on the loop's clock. Every way of playing a tween goes
 * through run, which fixes the loop time at which elapsed is zero, joins the engine's running set
 * and books an end event. From then on stepFrame derives each value from that origin, so late or
 * skipped frames add no drift, and complete finishes the tween. halt undoes what run set up and
 * must come before another run, or the old end event would still fire.
 */
#include "platform/time/tween.h"

#include <algorithm>
#include <utility>

#include "platform/time/nanos.h"

namespace hh {

std::shared_ptr<Tween> Tween::create(Loop& loop, std::weak_ptr<DisplayObject> target, Prop prop,
                                     double begin, double finish, double duration, double delay) {
  // Captures a copy of the weak pointer, because target itself is moved into the tween below.
  // Locking on each call makes the setter do nothing once the object is gone.
  Setter set = [target, prop](double v) {
    if (auto t = target.lock()) t->set(prop, v);
  };
  return std::shared_ptr<Tween>(
      new Tween(loop, std::move(target), true, std::move(set), begin, finish, duration, delay));
}

std::shared_ptr<Tween> Tween::create(Loop& loop, Setter setter, double begin, double finish,
                                     double duration, double delay) {
  return std::shared_ptr<Tween>(
      new Tween(loop, {}, false, std::move(setter), begin, finish, duration, delay));
}

std::shared_ptr<Tween> Tween::create(Loop& loop, std::weak_ptr<const void> owner, Setter setter,
                                     double begin, double finish, double duration, double delay) {
  return std::shared_ptr<Tween>(
      new Tween(loop, std::move(owner), true, std::move(setter), begin, finish, duration, delay));
}

// Starting elapsedNs_ at minus the delay lets resume on a fresh tween wait like start: a delay of
// 0.5 s gives -500000000. ownerPtr_ is kept only for comparing addresses in stopTweensOf.
Tween::Tween(Loop& loop, std::weak_ptr<const void> owner, bool owned, Setter setter, double begin,
             double finish, double duration, double delay)
    : engine_(loop.tweens().weak_from_this()),
      owner_(std::move(owner)),
      ownerPtr_(owner_.lock().get()),
      owned_(owned),
      setter_(std::move(setter)),
      begin_(begin),
      finish_(finish),
      durationNs_(std::clamp<Nanos>(toNanos(duration), 0, kLongestSpan)),
      delayNs_(std::clamp<Nanos>(toNanos(delay), -kLongestSpan, kLongestSpan)),
      elapsedNs_(-delayNs_),
      value_(begin) {}

double Tween::elapsed() const {
  return toSeconds(elapsedNs(nowNs()));
}

double Tween::duration() const {
  return toSeconds(durationNs_);
}

Nanos Tween::nowNs() const {
  auto engine = engine_.lock();
  return engine ? engine->loop_.nowNs() : 0;
}

Nanos Tween::elapsedNs(Nanos now) const {
  return playing_ ? std::min(now - originNs_, durationNs_) : elapsedNs_;
}

void Tween::start() {
  halt();
  run(-delayNs_);
}

// pause records the position first, as applyAt needs a fixed elapsed time. Inside a delay that
// time is negative and nothing is applied.
void Tween::stop() {
  if (!playing_) return;
  pause();
  if (elapsedNs_ >= 0 && targetAlive()) applyAt(elapsedNs_);
}

void Tween::resume() {
  if (playing_ || finished_) return;
  run(elapsedNs_);
}

void Tween::restart() {
  halt();
  run(0);
}

void Tween::reverse() {
  // Read before halt, since elapsedNs falls back to the stored value once playing_ is false. With
  // ends 0 and 100 over 2 s, turning at 0.5 s (value 25) runs on from 1.5 s between 100 and 0,
  // which is 25 again.
  Nanos e = std::clamp<Nanos>(elapsedNs(nowNs()), 0, durationNs_);
  halt();
  std::swap(begin_, finish_);
  run(durationNs_ - e);
}

void Tween::run(Nanos elapsed) {
  auto engine = engine_.lock();
  if (!engine || !targetAlive()) return;
  elapsed = std::min(elapsed, durationNs_);
  finished_ = false;
  finalApplied_ = false;
  playing_ = true;
  // A negative elapsed puts the origin in the future, so the delay needs no timer of its own.
  originNs_ = engine->loop_.nowNs() - elapsed;
  if (elapsed >= durationNs_) {
    complete();
    return;
  }
  engine->add(shared_from_this());
  std::weak_ptr<Tween> weak = weak_from_this();
  // The weak capture keeps the event from owning the tween. endEvent_ is zeroed first so that halt
  // does not cancel the event that is now firing.
  endEvent_ = engine->loop_.atNs(originNs_ + durationNs_, Loop::Kind::tween, [weak] {
    if (auto t = weak.lock()) {
      t->endEvent_ = 0;
      t->complete();
    }
  });
  if (elapsed >= 0) applyAt(elapsed);
}

void Tween::halt() {
  playing_ = false;
  auto engine = engine_.lock();
  if (!engine) return;
  if (endEvent_) engine->loop_.cancel(endEvent_);
  endEvent_ = 0;
  engine->remove(this);
}

void Tween::pause() {
  elapsedNs_ = elapsedNs(nowNs());
  halt();
}

void Tween::applyAt(Nanos elapsed) {
  double v = elapsed >= durationNs_
                 ? finish_
                 : begin_ + (finish_ - begin_) *
                                (static_cast<double>(elapsed) / static_cast<double>(durationNs_));
  setter_(v);
  // Set before onUpdate runs, so value() already agrees with the callback's argument.
  value_ = v;
  if (onUpdate) {
    auto cb = onUpdate;  // the callback may replace onUpdate
    cb(v);
  }
}

void Tween::complete() {
  auto self = shared_from_this();  // the engine may hold the last reference
  halt();
  elapsedNs_ = durationNs_;
  if (!targetAlive()) return;
  finished_ = true;
  if (!finalApplied_) applyAt(durationNs_);
  // finished_ is tested again because onUpdate, called from applyAt, may have restarted the tween,
  // and run clears the flag.
  if (onComplete && finished_) {
    auto cb = onComplete;  // the callback may replace onComplete or restart this tween
    cb();
  }
}

std::size_t TweenEngine::runningCount() const {
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(),
                                                [](const auto& t) { return t->targetAlive(); }));
}

void TweenEngine::stopTweensOf(const void* target) {
  if (!target) return;
  // pause takes tweens out of running_, so the loop walks a copy.
  auto snapshot = running_;
  for (auto& t : snapshot)
    if (t->owned_ && t->ownerPtr_ == target) t->pause();
}

void TweenEngine::stopAll() {
  auto snapshot = running_;
  for (auto& t : snapshot) t->pause();
}

void TweenEngine::stepFrame() {
  Nanos now = loop_.nowNs();
  auto snapshot = running_;  // callbacks may start and stop tweens
  for (auto& t : snapshot) {
    if (!t->playing_) continue;
    if (!t->targetAlive()) {
      t->halt();
      continue;
    }
    Nanos e = now - t->originNs_;
    if (e < 0) continue;
    // A frame at the very end instant shows the final value; the completion event that follows
    // at the same instant then only reports it.
    if (e >= t->durationNs_) {
      if (t->finalApplied_) continue;
      // Set before applyAt: if a callback restarts the tween, run clears the flag and it must stay
      // cleared.
      t->finalApplied_ = true;
    }
    t->applyAt(e);
  }
}

void TweenEngine::add(const std::shared_ptr<Tween>& t) {
  if (t->registered_) return;
  t->registered_ = true;
  running_.push_back(t);
}

void TweenEngine::remove(Tween* t) {
  if (!t->registered_) return;
  t->registered_ = false;
  auto it =
      std::find_if(running_.begin(), running_.end(), [t](const auto& p) { return p.get() == t; });
  if (it == running_.end()) return;
  auto gone = std::move(*it);  // may be the last reference: let it go after the erase
  running_.erase(it);
}

}  // namespace hh
