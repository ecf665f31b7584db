// What fundamental espeak-ng sings at each of its pitch values 0..99 with our singer's voice,
// measured once at start-up, so that a note picks the pitch value nearest its frequency.
#pragma once

#include <array>
#include <string>

#include "tools/soundgen/espeak_engine.h"

namespace hh {

struct PitchCalibration {
  SpeechSettings voice;          // the voice and rate the table was measured with
  std::array<double, 100> f0{};  // Hz at each pitch value (0 where nothing was measured)

  // The pitch value whose measured f0 lies nearest `hz` (in semitones).
  int nearest(double hz) const;
};

// The singer's voice on one flat pitch, as the songs use it.
SpeechSettings singerVoice();

bool calibratePitch(Espeak& espeak, const SpeechSettings& voice, PitchCalibration& out,
                    std::string& error);

// Calibrated once per process for singerVoice().
const PitchCalibration* singerCalibration(std::string& error);

}  // namespace hh
