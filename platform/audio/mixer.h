// Plays sounds on channels. Two clocks:
//   virtualTime: nothing is mixed; a channel's position is the loop time since its start and
//     its end is an event on the loop (headless runs and tests);
//   device: the audio thread calls mix() to fill the device buffer; positions count the frames
//     mixed, and ends are posted to the loop.
// Everything but mix() runs on the loop thread.
//
// Lifetime: create the loop first, then the mixer; close the audio device (no mix() running
// or to come) before destroying the mixer or the loop. Destroying the mixer ends its playing
// channels silently; channels may outlive it. Should the loop go first, virtual-time
// channels notice it through their pending end events and end silently too, keeping the
// last position read from them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/audio/channel.h"
#include "platform/audio/sound.h"
#include "platform/time/loop.h"

namespace hh {

class Mixer {
 public:
  enum class Clock { virtualTime, device };

  Mixer(Loop& loop, Clock clock);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  Clock clock() const { return clock_; }

  // Starts a playback of the sound (trace `sound`). The mixer keeps the channel until it
  // stops or ends, so dropping it does not stop the sound. A null sound gives an idle channel.
  ChannelPtr play(SoundPtr sound);
  // How loud the two kinds of sound are mixed, each from 0 (silent) to 100 (as made; values
  // outside are clamped): music is every streamed sound (the recordings, which the menus play
  // too), effects every sound held as samples. The percentage is squared into a gain, so that
  // the steps sound even. Takes effect from the next mixed block, for playing sounds too.
  void setVolumes(int musicPercent, int effectsPercent);

  // Stops every playing channel (a trace `stop` for each, in start order), then trace `stopall`.
  void stopAll();
  std::size_t playingCount() const;

  // Device clock, audio thread: writes `frames` stereo frames (48 kHz, interleaved float) to
  // `out`. On virtual time it writes silence.
  void mix(float* out, int frames);

  // Device clock: supplies a playing channel's position in ms in place of frames mixed, so the
  // on-screen backend can subtract output latency and interpolate between callbacks. Called on
  // the loop thread; the result is clamped to the sound's length. Empty: frames mixed. It
  // should read framesDelivered(): calling position() from it would recurse.
  void setPositionSource(std::function<double(const Channel&)> source);

 private:
  Loop& loop_;
  Clock clock_;
  std::shared_ptr<detail::MixerCore> core_;
};

}  // namespace hh
