// A player's effect sounds as pairs of a sound field and its channel slot, by the sound field's
// name (`santasound`, `jingleSc2Bell1S`). Several pairs may hold the same asset; each has a slot
// of its own, unless the bank shares one slot among all of them (Twelve Days).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/assets/symbol_space.h"
#include "platform/audio/mixer.h"
#include "playback/channel_slot.h"

namespace hh {

struct SoundPairDef {
  std::string pair;   // the sound field's name
  std::string asset;  // the library sound it holds
};

class SoundBank {
 public:
  explicit SoundBank(Mixer& mixer, bool sharedSlot = false)
      : mixer_(mixer), sharedSlot_(sharedSlot) {}
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  // A pair already there keeps its sound and its slot.
  void add(const std::string& pair, SoundPtr sound);
  void add(const SymbolSpace& symbols, const std::vector<SoundPairDef>& pairs);
  // Drops pairs; a playback of theirs runs on. The shared slot stays.
  void remove(const std::string& pair);
  bool has(const std::string& pair) const { return pairs_.contains(pair); }

  // Starts the pair's sound and puts the playback in its slot. An unknown pair plays nothing.
  void play(const std::string& pair);
  // Stops what the pair's slot holds.
  void stop(const std::string& pair);
  // Stops every slot (the recording, which is no pair's, plays on).
  void stopAll();

  // The pair's slot (the shared one when slots are shared); nullptr for an unknown pair.
  ChannelSlot* slot(const std::string& pair);
  ChannelSlot& sharedSlot() { return shared_; }

 private:
  struct Pair {
    SoundPtr sound;
    ChannelSlot slot;
  };

  Mixer& mixer_;
  bool sharedSlot_;
  std::map<std::string, Pair> pairs_;
  ChannelSlot shared_;
};

}  // namespace hh
