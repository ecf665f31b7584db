#include "platform/services/touch_scroller.h"

#include <algorithm>
#include <cmath>

#include "platform/display/hit_test.h"

namespace hh {
namespace {

constexpr double kVelocityWindow = 0.1;  // seconds of finger moves that give the release speed
constexpr double kTimeConstant = 0.3;    // momentum decay, seconds
constexpr double kMinSpeed = 15;         // px/s: slower than this, momentum ends
constexpr double kSpringRate = 24;       // 1/s: settles within about 0.35 s
constexpr double kSettled = 0.5;         // px: close enough to the end to snap onto it
constexpr double kResistance = 0.5;      // share of the finger's motion beyond an end
constexpr double kEpsilon = 1e-9;

}  // namespace

TouchScroller::TouchScroller(Loop& loop, Input& input) : loop_(loop), input_(input) {}

TouchScroller::~TouchScroller() {
  if (frameListener_) loop_.removeFrameListener(frameListener_);
}

void TouchScroller::attach(std::shared_ptr<DisplayObject> content,
                           std::shared_ptr<Container> container, Rect window) {
  detach();
  if (!content || !container) return;
  if (content->parent() != container.get()) container->addChild(content);
  content->x = window.x;
  content->y = window.y;
  mask_ = std::make_shared<FilledRect>(window.w, window.h, 0xffffffff);
  mask_->x = window.x;
  mask_->y = window.y;
  mask_->ignoreTaps = true;  // the mask only clips; taps go to what it shows
  container->addChild(mask_);
  content->mask = mask_;
  content_ = content;
  container_ = container;
  window_ = window;
  if (!registered_) {
    input_.addGestureHandler(weak_from_this());
    registered_ = true;
  }
}

void TouchScroller::detach() {
  stop();
  fingerDown_ = false;
  swallowTouch_ = false;
  if (auto content = content_.lock(); content && content->mask == mask_) content->mask = nullptr;
  if (auto container = container_.lock(); container && mask_) container->removeChild(mask_.get());
  mask_.reset();
  content_.reset();
  container_.reset();
}

double TouchScroller::scrollY() const {
  auto content = content_.lock();
  return content ? topY() - content->y : 0;
}

double TouchScroller::topY() const {
  return window_.y;
}

double TouchScroller::bottomY() const {
  auto content = content_.lock();
  if (!content) return topY();
  // The content's extent below its origin, as placed in the container (its mask aside).
  Rect r = content->matrix().map(content->localBounds());
  double below = r.empty ? 0 : r.bottom() - content->y;
  return std::min(topY(), window_.y + window_.h - below);
}

double TouchScroller::resist(double raw) const {
  double top = topY(), bottom = bottomY();
  if (raw > top) return top + (raw - top) * kResistance;
  if (raw < bottom) return bottom + (raw - bottom) * kResistance;
  return raw;
}

double TouchScroller::unresist(double y) const {
  double top = topY(), bottom = bottomY();
  if (y > top) return top + (y - top) / kResistance;
  if (y < bottom) return bottom + (y - bottom) / kResistance;
  return y;
}

bool TouchScroller::fingerLocalY(Point global, double& y) const {
  auto container = container_.lock();
  if (!container) return false;
  y = container->globalToLocal(global).y;
  return true;
}

bool TouchScroller::wantsTouch(Point global) {
  auto content = content_.lock();
  auto container = container_.lock();
  if (!vertical || !content || !container) return false;
  if (!container->visibleOnDisplay() || !content->visible) return false;
  if (!window_.contains(container->globalToLocal(global))) return false;
  // Something drawn over the window (a panel opened on top) keeps the touch for itself.
  auto root = dynamic_cast<const Container*>(container->root());
  if (!root) return true;
  DisplayPtr hit = hitTest(*root, global);
  return !hit || hit.get() == container.get() || container->contains(hit.get());
}

void TouchScroller::touchDown(Point global, double t) {
  auto content = content_.lock();
  double localY = 0;
  if (!content || !fingerLocalY(global, localY)) return;
  // A finger on moving content catches it; that touch is not a tap on what it shows.
  swallowTouch_ = moving();
  stop();
  fingerDown_ = true;
  downGlobalY_ = global.y;
  downLocalY_ = localY;
  rawStart_ = unresist(content->y);
  samples_.assign(1, Sample{t, localY});
}

void TouchScroller::touchMove(Point global, double t) {
  if (!fingerDown_) return;
  if (phase_ != Phase::dragging && std::abs(global.y - downGlobalY_) > input_.tapSlop) {
    phase_ = Phase::dragging;
    swallowTouch_ = true;
  }
  follow(global, t);
}

void TouchScroller::follow(Point global, double t) {
  auto content = content_.lock();
  double localY = 0;
  if (!content || !fingerLocalY(global, localY)) return;
  samples_.push_back(Sample{t, localY});
  std::erase_if(samples_, [t](const Sample& s) { return s.t < t - kVelocityWindow; });
  // Relative to where the finger went down, so crossing the slop causes no jump.
  if (phase_ == Phase::dragging) content->y = resist(rawStart_ + localY - downLocalY_);
}

void TouchScroller::touchUp(Point global, double t) {
  if (!fingerDown_) return;
  fingerDown_ = false;
  upFrame_ = loop_.frameCount();
  if (phase_ != Phase::dragging) {
    release(0);  // a touch that only caught the content: it may rest beyond an end
    return;
  }
  follow(global, t);
  double velocity = 0;
  if (samples_.size() >= 2) {
    const Sample &first = samples_.front(), &last = samples_.back();
    if (last.t - first.t > kEpsilon) velocity = (last.y - first.y) / (last.t - first.t);
  }
  phase_ = Phase::idle;
  release(velocity);
}

bool TouchScroller::blocksTaps() const {
  return moving() || (swallowTouch_ && (fingerDown_ || loop_.frameCount() == upFrame_));
}

void TouchScroller::release(double velocity) {
  auto content = content_.lock();
  if (!content) return;
  double y = content->y, top = topY(), bottom = bottomY();
  if (y > top + kEpsilon) {
    startSpring(y, top, 0, loop_.now());
  } else if (y < bottom - kEpsilon) {
    startSpring(y, bottom, 0, loop_.now());
  } else if (std::abs(velocity) > kMinSpeed) {
    startMomentum(velocity);
  }
}

void TouchScroller::startMomentum(double velocity) {
  auto content = content_.lock();
  if (!content) return;
  phase_ = Phase::momentum;
  t0_ = loop_.now();
  y0_ = content->y;
  v0_ = velocity;
  if (!frameListener_)
    frameListener_ = loop_.addFrameListener(weak_from_this(), [this] { step(); });
}

void TouchScroller::startSpring(double start, double target, double velocity, double startTime) {
  // Arriving fast at an end would overshoot far: keep the overshoot within a fifth of the
  // window (a critically damped spring started at its rest overshoots by v / (ω·e)).
  double maxSpeed = std::max(10.0, window_.h * 0.2) * kSpringRate * std::exp(1.0);
  phase_ = Phase::spring;
  t0_ = startTime;
  y0_ = start;
  v0_ = std::clamp(velocity, -maxSpeed, maxSpeed);
  target_ = target;
  if (!frameListener_)
    frameListener_ = loop_.addFrameListener(weak_from_this(), [this] { step(); });
}

void TouchScroller::step() {
  auto content = content_.lock();
  if (!content) return stop();
  double t = loop_.now();
  if (phase_ == Phase::momentum) {
    double s = t - t0_, decay = std::exp(-s / kTimeConstant);
    double y = y0_ + v0_ * kTimeConstant * (1 - decay);
    double top = topY(), bottom = bottomY();
    double end = y > top ? top : y < bottom ? bottom : y;
    if (end == y) {
      content->y = y;
      if (std::abs(v0_ * decay) < kMinSpeed) stop();
      return;
    }
    // Reached an end during this frame: from the moment it got there, the spring takes the
    // motion over with the speed it had then.
    double frac = std::clamp((end - y0_) / (v0_ * kTimeConstant), 0.0, 1.0 - kEpsilon);
    double reached = t0_ - kTimeConstant * std::log(1 - frac);
    startSpring(end, end, v0_ * (1 - frac), reached);
  }
  if (phase_ == Phase::spring) {
    double s = std::max(0.0, t - t0_), e = std::exp(-kSpringRate * s);
    double x0 = y0_ - target_;
    double x = (x0 + (v0_ + kSpringRate * x0) * s) * e;
    double v = (v0_ - kSpringRate * (v0_ + kSpringRate * x0) * s) * e;
    if (std::abs(x) < kSettled && std::abs(v) < kMinSpeed) {
      content->y = target_;
      stop();
    } else {
      content->y = target_ + x;
    }
  }
}

void TouchScroller::stop() {
  phase_ = Phase::idle;
  if (frameListener_) loop_.removeFrameListener(frameListener_);
  frameListener_ = 0;
}

}  // namespace hh
