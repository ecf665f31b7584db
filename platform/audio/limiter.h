// The mixer's output stage: a fixed gain for headroom, then a soft knee that passes quiet
// signals unchanged and bends loud ones smoothly towards full scale, so that many
// overlapping sounds never clip.
#pragma once

#include <cmath>

namespace hh {

constexpr float mixGain = 0.8f;  // about -2 dB: one full-scale sound barely touches the knee
constexpr float limiterKnee = 0.7f;

// Identity up to the knee; above it a tanh curve with matching slope that never exceeds 1.
inline float softLimit(float x) {
  const float a = std::fabs(x);
  if (!(a > limiterKnee)) return x;
  const float room = 1.0f - limiterKnee;
  const float y = limiterKnee + room * std::tanh((a - limiterKnee) / room);
  return std::copysign(std::fmin(y, 1.0f), x);
}

}  // namespace hh
