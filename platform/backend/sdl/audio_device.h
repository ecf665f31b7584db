// The SDL audio output: 48 kHz stereo float, its callback filling the buffer from the mixer,
// and channel positions reported as heard (see AudioClock and PlaybackClock).
//
// Order of use: open(), build the mixer on the device clock, start(mixer); close() before the
// mixer goes. When open() fails there is no device and the mixer runs on the loop's clock.
#pragma once

#include <SDL.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/backend/sdl/audio_clock.h"
#include "platform/backend/sdl/playback_clock.h"

namespace hh {

class AudioDevice {
 public:
  static constexpr int sampleRate = 48000;
  static constexpr int bufferFrames = 1024;

  AudioDevice() = default;
  ~AudioDevice() { close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the default output, paused. False (with SDL's reason in *why) when there is none.
  bool open(double extraLatencyMs, std::string* why);
  // Feeds `mixer` from the device from now on and makes it report heard positions.
  void start(Mixer& mixer);
  // Stops the callback for good and detaches from the mixer.
  void close();
  bool isOpen() const { return dev_ != 0; }

 private:
  static void fill(void* self, Uint8* stream, int len);
  double seconds() const;
  double position(const Channel& ch);

  SDL_AudioDeviceID dev_ = 0;
  bool subsystem_ = false;
  Mixer* mixer_ = nullptr;
  std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
  std::mutex clockMu_;  // the clock is written by the audio thread, read by the loop thread
  std::optional<AudioClock> clock_;
  PlaybackClock playbacks_{sampleRate};  // loop thread only
};

}  // namespace hh
