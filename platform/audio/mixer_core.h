// State shared by a mixer and its channels, internal to the audio module. Channels hold it
// weakly, so they stay safe to use after their mixer is gone.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/mixer.h"

namespace hh::detail {

// The audio thread's side of a device-clock playback.
struct Voice {
  std::unique_ptr<SoundReader> reader;  // used by the audio thread only, once queued
  std::weak_ptr<Channel> channel;
  std::atomic<bool> stopped{false};
  std::atomic<std::int64_t> delivered{0};
  bool music = false;  // mixed at the music volume, else at the effects volume
};

// The pending end event of a virtual-time playback, owned by the event the loop holds. Its
// destruction without having run or been cancelled means the loop itself is being destroyed.
struct Completion {
  std::weak_ptr<Channel> channel;
  Handle handle = 0;
  bool settled = false;  // ran or cancelled
  ~Completion();
};

struct MixerCore {
  Loop* loop = nullptr;  // null once the loop is known to be gone
  Mixer::Clock clock = Mixer::Clock::virtualTime;
  int nextId = 1;
  std::vector<ChannelPtr> playing;  // in start order
  std::function<double(const Channel&)> positionSource;
  // Set on the loop thread, read by the audio thread.
  std::atomic<float> musicGain{1}, effectsGain{1};

  // Device clock: playbacks started on the loop thread, not yet taken by mix().
  std::mutex pendingMu;
  std::vector<std::shared_ptr<Voice>> pending;
  // Audio thread only.
  std::vector<std::shared_ptr<Voice>> voices;
  std::vector<std::weak_ptr<Channel>> ended;
  std::vector<float> scratch;

  void remove(const Channel& ch);
};

}  // namespace hh::detail
