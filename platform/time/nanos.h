// Loop time is kept as whole nanoseconds so that instants computed in different ways (frame k,
// a timer's n-th tick, a tween's end) coincide exactly; the public API speaks seconds.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace hh {

using Nanos = std::int64_t;

inline constexpr Nanos kNanosMax = std::numeric_limits<Nanos>::max();
inline constexpr Nanos kNanosMin = std::numeric_limits<Nanos>::min();
// The longest interval, duration or delay accepted (about 52 days), so that sums of instants
// cannot overflow.
inline constexpr Nanos kLongestSpan = Nanos{1} << 52;

// Seconds to the nearest nanosecond; infinities and out-of-range values saturate, NaN is the
// earliest instant.
inline Nanos toNanos(double seconds) {
  double ns = seconds * 1e9;
  if (std::isnan(ns)) return kNanosMin;
  if (ns >= 9.2e18) return kNanosMax;
  if (ns <= -9.2e18) return kNanosMin;
  return static_cast<Nanos>(std::llround(ns));
}

inline double toSeconds(Nanos ns) {
  return static_cast<double>(ns) / 1e9;
}

}  // namespace hh
