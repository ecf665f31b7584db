// An animal's voice as a source and a filter: a buzzing pulse train (jittered and doubled for a
// rough throat, mixed with breath noise) through three formant resonances, every parameter
// gliding along breakpoints over the call. Barks, meows, moos, crows and honks differ only in
// their contours; tonal calls (squeaks, tweets) are plain gliding tones.
#pragma once

#include <utility>
#include <vector>

#include "tools/soundgen/dsp.h"

namespace hh {

// (fraction of the call 0..1, value), in order; between breakpoints the value glides.
using Contour = std::vector<std::pair<double, double>>;

double contourAt(const Contour& c, double u);

struct CallShape {
  double seconds = 0.3;
  Contour f0;           // Hz
  Contour level;        // 0..1
  Contour formants[3];  // Hz; an empty one is left out
  double formantQ = 6;
  double breath = 0.1;     // share of noise in the source
  double rough = 0;        // 0..1: pitch jitter and a subharmonic, a harsh throat
  double wobbleRate = 0;   // Hz: pitch wobble (a whinny's flutter, a vibrato)
  double wobbleDepth = 0;  // fraction of the pitch
  double tremolo = 0;      // 0..1: how much the level pulses with the wobble
};

// Adds the call to interleaved 48 kHz stereo from `at` seconds, panned 0 (left) .. 1 (right).
void addCall(const CallShape& call, double at, double pan, NoiseSource& noise,
             std::vector<float>& out);

// A pure gliding tone with a little second harmonic: a mouse's squeak, a bird's chirp.
void addChirp(double at, double seconds, const Contour& f0, const Contour& level, double pan,
              std::vector<float>& out);

}  // namespace hh
