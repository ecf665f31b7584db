// A timeline clip: a container whose frames 1..N each show the children of the spans that
// cover them. See timeline.h for the data and the span rule below for the children.
//
// Span rule: whenever the clip comes to frame f (by playing or by a goto), each layer's child
// is the span covering f. The current instance is kept only if it belongs to that same span;
// otherwise it is dropped and a fresh one is built by the span's `make`, placed, at its frame 1,
// playing. Coming back to a frame therefore gives a fresh copy. Children added by code (not by
// the timeline) stay until code removes them, above the timeline's children.
#pragma once

#include "platform/display/container.h"
#include "platform/display/timeline.h"

namespace hh {

class Clip : public Container {
 public:
  // A clip without a timeline has one frame and no authored children.
  Clip();
  explicit Clip(TimelinePtr timeline);
  ~Clip() override;

  void play();
  void stop();
  void gotoAndStop(int frame);  // frames are clamped to 1..totalFrames
  void gotoAndPlay(int frame);
  void nextFrame();  // one frame on and stop; stays on the last frame
  void prevFrame();  // one frame back and stop; stays on frame 1
  int currentFrame() const { return current_; }
  int totalFrames() const;
  bool isPlaying() const { return playing_; }

  // One display tick for a playing clip: on to the next frame, after the last at frame 1.
  // The loop calls this; children built by it are not advanced in the same tick.
  void advance();

  const TimelinePtr& timeline() const { return timeline_; }
  Clip* asClip() override { return this; }

  // Called after the clip has come to a different frame, by playing or by any goto, once its
  // children show that frame.
  std::function<void(int frame)> frameChanged;

 protected:
  void childRemoved(const DisplayObject* child) override;

 private:
  void enterFrame(int frame, bool byPlaying);
  // The index of a child, looked for from `from` on first (where the span rule expects it).
  int indexFrom(const DisplayObject* child, int from) const;

  TimelinePtr timeline_;
  int current_ = 1;
  bool playing_ = true;
  struct Slot {
    const Span* span = nullptr;  // which span the instance belongs to
    DisplayPtr instance;
  };
  std::vector<Slot> slots_;                  // one per layer
  const DisplayObject* dropping_ = nullptr;  // the instance the span rule is removing
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace hh
