/*
 * Estimates the heard position from callback times and frame counts: onCallback moves the anchor,
 * estimate extrapolates from it, and heardFrames holds the highest result and subtracts the
 * latency.
 */
#include "platform/backend/sdl/audio_clock.h"

#include <algorithm>

namespace hh {

AudioClock::AudioClock(Config config)
    : rate_(config.sampleRate),
      latency_(config.bufferFrames +
               std::max(0.0, config.extraLatencyMs) * config.sampleRate / 1000.0) {}

double AudioClock::estimate(double t) const {
  if (!started_) return 0;
  double free = anchorFrames_ + std::max(0.0, t - anchorT_) * rate_;
  return std::min(free, static_cast<double>(delivered_));
}

void AudioClock::onCallback(double t, std::int64_t frames) {
  const double reported = static_cast<double>(delivered_);
  if (!started_) {
    started_ = true;
    anchorFrames_ = reported;
  } else {
    double est = estimate(t);
    double error = reported - est;
    // At 48000 Hz, an estimate 400 frames behind moves up by 100; one more than 4800 behind jumps
    // to the report.
    anchorFrames_ = std::abs(error) > jumpSeconds * rate_ ? reported : est + error * nudge;
  }
  anchorT_ = t;
  delivered_ += std::max<std::int64_t>(0, frames);
}

double AudioClock::heardFrames(double t) {
  last_ = std::max(last_, estimate(t));
  return std::max(0.0, last_ - latency_);
}

}  // namespace hh
