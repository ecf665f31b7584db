/*
 * Compares a stretch of sound with delayed copies of itself and turns the delay that matches best
 * into a frequency.
 */
#include "tools/soundgen/pitch_track.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hh {

// Key 69 is 440 Hz, and 12 keys make an octave.
double midiToHz(double key) {
  return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}
double hzToMidi(double hz) {
  return 69 + 12 * std::log2(hz / 440.0);
}

double estimateF0(const float* x, std::size_t n, int rate, double minHz, double maxHz) {
  const int minLag = std::max(2, static_cast<int>(std::floor(rate / maxHz)));
  const int maxLag = static_cast<int>(std::ceil(rate / minHz));
  if (n < static_cast<std::size_t>(2 * maxLag + 2)) return 0;
  // Each lag sums the same number of products, and the furthest read, at lag maxLag + 1, is the
  // last sample.
  const std::size_t span = n - static_cast<std::size_t>(maxLag) - 1;
  std::vector<double> r(static_cast<std::size_t>(maxLag) + 2, 0.0);
  double e0 = 0;
  for (std::size_t i = 0; i < span; ++i) e0 += double(x[i]) * x[i];
  if (e0 <= 0) return 0;
  // One extra lag at each end gives the peak test its neighbours.
  for (int lag = minLag - 1; lag <= maxLag + 1; ++lag) {
    double num = 0, e1 = 0;
    for (std::size_t i = 0; i < span; ++i) {
      num += double(x[i]) * x[i + lag];
      e1 += double(x[i + lag]) * x[i + lag];
    }
    r[static_cast<std::size_t>(lag)] = e1 > 0 ? num / std::sqrt(e0 * e1) : 0;
  }
  double best = 0;
  for (int lag = minLag; lag <= maxLag; ++lag) best = std::max(best, r[lag]);
  if (best < 0.5) return 0;
  // The shortest lag that nearly matches the best avoids reporting an octave too low.
  for (int lag = minLag; lag <= maxLag; ++lag) {
    const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
    if (b >= 0.9 * best && b >= a && b >= c) {
      // A parabola through the three points places the peak between lags: 0.8, 0.9, 0.85 shifts it
      // by about 0.17.
      const double den = a - 2 * b + c;
      const double shift = den != 0 ? 0.5 * (a - c) / den : 0;
      return rate / (lag + std::clamp(shift, -0.5, 0.5));
    }
  }
  return 0;
}

}  // namespace hh
