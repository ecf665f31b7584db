// Fundamental frequency of a steady voiced stretch, by normalized autocorrelation.
#pragma once

#include <cstddef>

namespace hh {

// Hz, or 0 when nothing between minHz and maxHz repeats clearly enough to be voiced.
double estimateF0(const float* samples, std::size_t count, int sampleRate, double minHz,
                  double maxHz);

double midiToHz(double key);
double hzToMidi(double hz);

}  // namespace hh
