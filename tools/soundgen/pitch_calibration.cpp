/*
 * Has espeak-ng speak a long vowel at each pitch value and measures the frequency that comes out,
 * giving a table that nearest() searches backwards from a frequency to a pitch value.
 * singerCalibration() does this on its first call and shares the result.
 */
#include "tools/soundgen/pitch_calibration.h"

#include <cmath>
#include <memory>

#include "tools/soundgen/pitch_track.h"

namespace hh {

SpeechSettings singerVoice() {
  SpeechSettings s;
  s.voice = "singer";
  s.range = 0;
  s.rate = 165;
  return s;
}

// Compares logarithms, so distance is musical. Unmeasured entries are skipped, a tie keeps the
// lower value, and an empty table gives 50. `hz` must be above zero.
int PitchCalibration::nearest(double hz) const {
  int best = 50;
  double bestDistance = 1e9;
  for (int p = 0; p < 100; ++p) {
    if (f0[p] <= 0) continue;
    const double d = std::abs(std::log2(f0[p] / hz));
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

// Overwrites `out` even when it fails.
bool calibratePitch(Espeak& espeak, const SpeechSettings& voice, PitchCalibration& out,
                    std::string& error) {
  out = PitchCalibration{};
  out.voice = voice;
  int measured = 0;
  for (int p = 0; p < 100; ++p) {
    SpeechSettings s = voice;
    s.pitch = p;
    Speech speech;
    if (!espeak.speak("[[a:::]]", s, speech, error)) return false;
    // The middle of the long vowel is steady; its edges glide in and out.
    const std::size_t n = speech.samples.size();
    const std::size_t from = n * 3 / 10, to = n * 6 / 10;
    if (to <= from) continue;
    out.f0[p] = estimateF0(speech.samples.data() + from, to - from, speech.sampleRate, 80, 1200);
    if (out.f0[p] > 0) ++measured;
  }
  if (measured < 50) {
    error = "espeak-ng voice \"" + voice.voice + "\" gives no steady pitch to calibrate";
    return false;
  }
  return true;
}

// A failure that sets `tableError` is remembered too: later calls return null with the same
// message without trying again.
const PitchCalibration* singerCalibration(std::string& error) {
  static std::unique_ptr<PitchCalibration> table;
  static std::string tableError;
  if (!table && tableError.empty()) {
    Espeak* espeak = Espeak::shared(tableError);
    auto t = std::make_unique<PitchCalibration>();
    if (espeak && calibratePitch(*espeak, singerVoice(), *t, tableError)) table = std::move(t);
  }
  if (!table) error = tableError;
  return table.get();
}

}  // namespace hh
