#include "platform/backend/sdl/audio_device.h"

#include <algorithm>

namespace hh {

bool AudioDevice::open(double extraLatencyMs, std::string* why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (why) *why = SDL_GetError();
    return false;
  }
  subsystem_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = sampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = bufferFrames;
  want.callback = &AudioDevice::fill;
  want.userdata = this;
  // No changes allowed: SDL converts to whatever the hardware wants behind the callback.
  dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev_ == 0) {
    if (why) *why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  clock_.emplace(AudioClock::Config{
      double(sampleRate), have.samples ? int(have.samples) : bufferFrames, extraLatencyMs});
  return true;
}

void AudioDevice::start(Mixer& mixer) {
  if (!dev_) return;
  mixer_ = &mixer;  // published to the audio thread by the unpause below
  mixer.setPositionSource([this](const Channel& ch) { return position(ch); });
  SDL_PauseAudioDevice(dev_, 0);
}

void AudioDevice::close() {
  if (dev_) {
    SDL_CloseAudioDevice(dev_);  // waits for a running callback
    dev_ = 0;
  }
  if (mixer_) {
    mixer_->setPositionSource({});
    mixer_ = nullptr;
  }
  if (subsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
  }
}

double AudioDevice::seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

void AudioDevice::fill(void* self, Uint8* stream, int len) {
  auto& d = *static_cast<AudioDevice*>(self);
  const int frames = len / int(2 * sizeof(float));
  if (!d.mixer_) {
    std::fill(stream, stream + len, Uint8{0});
    return;
  }
  {
    // Counted before mixing: PlaybackClock relies on the stream never lagging a playback.
    std::lock_guard lock(d.clockMu_);
    d.clock_->onCallback(d.seconds(), frames);
  }
  d.mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

double AudioDevice::position(const Channel& ch) {
  const std::int64_t mine = ch.framesDelivered();  // first: see PlaybackClock
  std::int64_t delivered = 0;
  double heard = 0;
  const double now = seconds();
  {
    std::lock_guard lock(clockMu_);
    delivered = clock_->delivered();
    heard = clock_->heardFrames(now);
  }
  return playbacks_.playedMs(ch.id, mine, delivered, heard, now);
}

}  // namespace hh
