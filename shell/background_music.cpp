#include "shell/background_music.h"

#include <cmath>

namespace hh {

int bgPickIndex(double r) {
  // floor(x + 0.5) rounds halves up (r = 0.25 gives 1, r = 0.75 gives 2).
  return static_cast<int>(std::floor(r * 2 + 0.5));
}

BackgroundMusic::BackgroundMusic(Mixer& mixer, Random& random, const SymbolSpace* symbols)
    : mixer_(mixer), random_(random) {
  const char* names[] = {"merry_christmas_instrumental", "JingleBellsInstrument",
                         "_12DAYS_INSTR_211014"};
  for (int i = 0; i < 3; ++i) bgArray[i] = symbols ? symbols->sound(names[i]) : nullptr;
}

void BackgroundMusic::start() {
  bgSoundchan = mixer_.play(bgArray[bgPickIndex(random_.next01())]);
}

void BackgroundMusic::attachPlayIntro() {
  std::weak_ptr<char> alive = alive_;
  bgSoundchan->setOnComplete([this, alive] {
    if (alive.lock()) playIntro();
  });
}

void BackgroundMusic::playIntro() {
  // The finished channel has already let go of its handler; the new one gets it.
  start();
  attachPlayIntro();
}

}  // namespace hh
