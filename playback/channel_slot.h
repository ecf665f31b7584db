// A channel slot: the playback most recently started for one hotspot sound. Starting the sound
// again puts the new playback in the slot without stopping the earlier one, which runs on to
// its end; stopping the slot stops only the playback it holds.
#pragma once

#include "platform/audio/mixer.h"

namespace hh {

struct ChannelSlot {
  ChannelPtr chan = Channel::idle();  // before any start: a playback that stops without effect

  void start(Mixer& mixer, const SoundPtr& sound) { chan = mixer.play(sound); }
  void stop() { chan->stop(); }
};

}  // namespace hh
