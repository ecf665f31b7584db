// Where the audio device's output stands, in frames of the one stream the mixer feeds it.
//
// The device only tells us when it asks for more: at a callback it has taken everything
// delivered before (the reported position). Between callbacks the position runs on the
// monotonic clock from an anchor that each callback pulls a quarter of the way toward the
// reported position (or moves onto it when more than 100 ms off), so positions advance
// smoothly instead of in buffer-sized steps. What is heard trails what the device has taken by
// the output latency: one device buffer plus a configured extra.
//
// Invariants of heardFrames(): never decreasing, never past what was delivered minus the
// latency, 0 before the first callback. Not thread-safe: the device guards it.
#pragma once

#include <cstdint>

namespace hh {

class AudioClock {
 public:
  struct Config {
    double sampleRate = 48000;
    int bufferFrames = 1024;
    double extraLatencyMs = 0;
  };

  explicit AudioClock(Config config);

  // The device asks for `frames` more at time `t` (seconds on the monotonic clock).
  void onCallback(double t, std::int64_t frames);
  // Frames of the stream heard by time `t`.
  double heardFrames(double t);

  std::int64_t delivered() const { return delivered_; }
  double latencyFrames() const { return latency_; }

  static constexpr double jumpSeconds = 0.1;  // further off than this: move onto the report
  static constexpr double nudge = 0.25;       // share of the error corrected per callback

 private:
  double estimate(double t) const;  // frames taken by the device by `t`, capped at delivered

  double rate_;
  double latency_;
  std::int64_t delivered_ = 0;
  bool started_ = false;
  double anchorT_ = 0, anchorFrames_ = 0;
  double last_ = 0;  // the highest estimate handed out
};

}  // namespace hh
