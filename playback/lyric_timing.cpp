#include "playback/lyric_timing.h"

#include <algorithm>
#include <cmath>

#include "platform/time/nanos.h"

namespace hh {

double wipeDelay(double starting, double positionExact) {
  double intoBucket = (positionExact - std::floor(positionExact)) / 2;
  return std::fmod(starting, 0.5) - intoBucket;
}

WipeTimes wipeTimes(double now, double delay, double length) {
  // The tween keeps its origin and length in whole nanoseconds; so do these.
  Nanos from = toNanos(now) + toNanos(delay);
  Nanos to = from + std::max<Nanos>(toNanos(length), 0);
  return WipeTimes{toSeconds(from), toSeconds(to)};
}

}  // namespace hh
