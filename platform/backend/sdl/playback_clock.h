// Turns the heard position of the device's stream into one playback's position.
//
// A playback's frames sit in the stream from the frame at which it was first mixed (its
// start), contiguously: start = stream delivered - playback delivered, whenever both are read
// between two callbacks. The audio thread may run between the two reads, so the playback's
// count is read first and the stream's count second (the callback counts the stream before it
// mixes): a torn pair then only ever overstates the start. Keeping the smallest start seen
// therefore never puts a position ahead of what was heard, and positions only grow.
//
// Used on the loop thread only.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace hh {

class PlaybackClock {
 public:
  explicit PlaybackClock(double sampleRate = 48000) : rate_(sampleRate) {}

  // Milliseconds heard of playback `id`, given its frames mixed so far, then the stream's
  // frames delivered and heard; `now` (seconds) only ages out playbacks no longer asked about.
  double playedMs(int id, std::int64_t playbackDelivered, std::int64_t streamDelivered,
                  double streamHeard, double now);

  std::size_t tracked() const { return starts_.size(); }

 private:
  struct Entry {
    std::int64_t start;
    double lastAsked;
  };
  void forgetOld(double now);

  double rate_;
  std::unordered_map<int, Entry> starts_;
};

}  // namespace hh
