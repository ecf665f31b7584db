#include "platform/display/clip.h"

#include <algorithm>

namespace hh {
namespace {

void place(DisplayObject& o, const Placement& p) {
  o.x = p.x;
  o.y = p.y;
  o.scaleX = p.scaleX;
  o.scaleY = p.scaleY;
  o.rotation = p.rotation;
  o.alpha = p.alpha;
  o.visible = p.visible;
}

}  // namespace

Clip::Clip() = default;

// Frame 1 is entered as on any other frame, so a stop on frame 1 leaves the clip resting there.
Clip::Clip(TimelinePtr timeline) : timeline_(std::move(timeline)) {
  if (!timeline_) return;
  slots_.resize(timeline_->layers.size());
  enterFrame(1, true);
}

Clip::~Clip() = default;

int Clip::totalFrames() const {
  return timeline_ ? std::max(1, timeline_->totalFrames) : 1;
}

void Clip::play() {
  playing_ = true;
}
void Clip::stop() {
  playing_ = false;
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame != current_) enterFrame(frame, false);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  frame = std::clamp(frame, 1, totalFrames());
  if (frame != current_) enterFrame(frame, true);
}

void Clip::nextFrame() {
  gotoAndStop(current_ + 1);
}
void Clip::prevFrame() {
  gotoAndStop(current_ - 1);
}

void Clip::advance() {
  if (!playing_) return;
  int next = current_ < totalFrames() ? current_ + 1 : 1;
  // A one-frame clip stays where it is: same frame, same spans, nothing to do.
  if (next != current_) enterFrame(next, true);
}

void Clip::enterFrame(int frame, bool byPlaying) {
  bool changed = frame != current_;
  current_ = frame;
  if (timeline_) {
    // `top`: the index just above every lower layer's instance, where a fresh instance goes
    // (above the lower layers' instances, hence below the higher layers' and code's
    // children). Kept up to date as instances are kept, dropped and added, so that the
    // layers are placed in one pass.
    int top = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
      const Span* span = Timeline::spanAt(timeline_->layers[i], frame);
      Slot& slot = slots_[i];
      if (span == slot.span) {
        // Same span: keep the instance (or the gap code left by removing it); a moving
        // span places it again.
        if (slot.instance) {
          if (span && span->keys.size() > 1) {
            place(*slot.instance, Timeline::placementAt(*span, frame));
          }
          top = std::max(top, indexFrom(slot.instance.get(), top) + 1);
        }
        continue;
      }
      DisplayPtr old = std::move(slot.instance);
      const int at = old ? indexFrom(old.get(), top) : -1;
      slot.instance = nullptr;
      slot.span = span;
      DisplayPtr fresh = span && span->make ? span->make() : nullptr;
      if (fresh) {
        fresh->name = span->name;
        place(*fresh, Timeline::placementAt(*span, frame));
        slot.instance = fresh;
      }
      dropping_ = old.get();
      if (fresh && at == top) {
        // Where the old one lay is where the fresh one goes: swapped in place.
        replaceChildAt(at, std::move(fresh));
      } else if (at >= 0) {
        removeChildAt(at);
        if (at < top) --top;
      }
      dropping_ = nullptr;
      if (fresh) addChildAt(std::move(fresh), top);
      if (slot.instance) ++top;
    }
    if (byPlaying && playing_ &&
        std::find(timeline_->stopFrames.begin(), timeline_->stopFrames.end(), frame) !=
            timeline_->stopFrames.end()) {
      playing_ = false;
    }
  }
  if (changed && frameChanged) {
    // The watcher may drop this clip or replace itself.
    auto self = weak_from_this().lock();
    auto watcher = frameChanged;
    watcher(current_);
  }
}

int Clip::indexFrom(const DisplayObject* child, int from) const {
  const auto& kids = children();
  const int n = numChildren();
  for (int i = std::max(from, 0); i < n; ++i) {
    if (kids[i].get() == child) return i;
  }
  for (int i = std::min(from, n) - 1; i >= 0; --i) {
    if (kids[i].get() == child) return i;
  }
  return -1;
}

void Clip::childRemoved(const DisplayObject* child) {
  if (child == dropping_) return;  // the span rule's own removal: its slot is already clear
  // The slot remembers its span, so the timeline rebuilds only on a frame of another span.
  for (Slot& slot : slots_) {
    if (slot.instance.get() == child) slot.instance = nullptr;
  }
}

}  // namespace hh
