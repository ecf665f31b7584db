/*
 * Looks up effect sounds by pair name and starts or stops them through a channel slot, either the
 * pair's own or the one shared by the whole bank.
 */
#include "playback/sound_bank.h"

namespace hh {

void SoundBank::add(const std::string& pair, SoundPtr sound) {
  pairs_.try_emplace(pair, Pair{std::move(sound), {}});
}

void SoundBank::add(const SymbolSpace& symbols, const std::vector<SoundPairDef>& pairs) {
  for (const SoundPairDef& p : pairs) add(p.pair, symbols.sound(p.asset));
}

void SoundBank::remove(const std::string& pair) {
  pairs_.erase(pair);
}

// In shared mode the name only has to exist: stop on one pair then stops whatever the shared slot
// holds, even another pair's sound.
ChannelSlot* SoundBank::slot(const std::string& pair) {
  auto it = pairs_.find(pair);
  if (it == pairs_.end()) return nullptr;
  return sharedSlot_ ? &shared_ : &it->second.slot;
}

void SoundBank::play(const std::string& pair) {
  auto it = pairs_.find(pair);
  if (it == pairs_.end()) return;
  (sharedSlot_ ? shared_ : it->second.slot).start(mixer_, it->second.sound);
}

void SoundBank::stop(const std::string& pair) {
  if (ChannelSlot* s = slot(pair)) s->stop();
}

void SoundBank::stopAll() {
  shared_.stop();
  for (auto& [name, p] : pairs_) p.slot.stop();
}

}  // namespace hh
