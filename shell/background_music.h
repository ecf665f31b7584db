// The menu screens' background music: a random rotation of the three instrumental tracks.
// A track is started where the screens say so; `playIntro`, once attached to the playing
// track's channel, starts a new random track whenever the current one completes. Stopping
// all sounds ends the rotation, since a stopped channel never reports completion.
#pragma once

#include <array>
#include <memory>

#include "platform/assets/symbol_space.h"
#include "platform/audio/mixer.h"
#include "platform/services/random.h"

namespace hh {

// The pick rule: index = round(r × 2), halves rounded up, for r uniform in [0, 1). The middle
// track is therefore twice as likely as each of the other two.
int bgPickIndex(double r);

class BackgroundMusic {
 public:
  BackgroundMusic(Mixer& mixer, Random& random, const SymbolSpace* symbols);

  // Picks a track and plays it once; its channel becomes `bgSoundchan`. No continuation.
  void start();
  // Attaches the continuation to the current channel. On a channel that already has it this
  // changes nothing; on one that has ended or was stopped it has no effect.
  void attachPlayIntro();

  // merry_christmas_instrumental, JingleBellsInstrument, _12DAYS_INSTR_211014 (a missing
  // sound plays as an idle channel, which never completes).
  std::array<SoundPtr, 3> bgArray;
  ChannelPtr bgSoundchan = Channel::idle();  // the track playing now, or the last one played

 private:
  void playIntro();

  Mixer& mixer_;
  Random& random_;
  // Held weakly by the continuation: a track completing after the shell is gone does nothing.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace hh
