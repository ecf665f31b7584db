#include "platform/backend/sdl/playback_clock.h"

#include <algorithm>

namespace hh {
namespace {

// A playing channel is asked about every frame; one unasked for this long has ended.
constexpr double kForgetAfterS = 10;
constexpr std::size_t kPruneAbove = 32;

}  // namespace

double PlaybackClock::playedMs(int id, std::int64_t playbackDelivered, std::int64_t streamDelivered,
                               double streamHeard, double now) {
  if (playbackDelivered <= 0) return 0;  // not mixed yet: nothing of it can have been heard
  const std::int64_t start = streamDelivered - playbackDelivered;
  auto [it, added] = starts_.try_emplace(id, Entry{start, now});
  Entry& e = it->second;
  e.start = std::min(e.start, start);
  e.lastAsked = now;
  double frames = std::clamp(streamHeard - static_cast<double>(e.start), 0.0,
                             static_cast<double>(playbackDelivered));
  if (added && starts_.size() > kPruneAbove) forgetOld(now);
  return frames * 1000.0 / rate_;
}

void PlaybackClock::forgetOld(double now) {
  std::erase_if(starts_,
                [now](const auto& kv) { return now - kv.second.lastAsked > kForgetAfterS; });
}

}  // namespace hh
