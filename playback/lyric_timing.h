// When a lyric line's highlight wipe runs. The lyric position is the recording's position in
// half-seconds; its floor is the bucket. The wipe of the cue of bucket b is timed to begin at
// b × 0.5 + (start mod 0.5) seconds of the recording, whichever tick of the bucket first shows
// the line: the delay counts from that tick and is negative when the tick came later.
#pragma once

namespace hh {

// Seconds from now until the wipe begins: (start mod 0.5) − (time already spent in the bucket).
double wipeDelay(double starting, double positionExact);

struct WipeTimes {
  double from = 0, to = 0;  // loop seconds
};

// The loop times at which a wipe started at `now` with this delay and length begins and ends,
// to the nanosecond as a tween runs them (a negative length counts as none).
WipeTimes wipeTimes(double now, double delay, double length);

}  // namespace hh
