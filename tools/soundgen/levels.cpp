/*
 * Measures loudness and applies gain to float buffers, with no state between calls. Functions that
 * take `channels` work in whole frames and give all channels of a frame the same gain, so the
 * stereo image does not move. The others treat the buffer as a plain run of samples.
 */
#include "tools/soundgen/levels.h"

#include <algorithm>
#include <cmath>

namespace hh {

double dbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}
// Zero has no logarithm, so silence is given as -300 dB, a finite number that can still be
// compared.
double gainToDb(double gain) {
  return gain > 0 ? 20 * std::log10(gain) : -300;
}

double peakLevel(const std::vector<float>& x) {
  float p = 0;
  for (float v : x) p = std::max(p, std::abs(v));
  return p;
}

// The blocks hold mean squares, which are powers, so the range is divided by 10 and not 20: 30 dB
// keeps blocks down to a thousandth of the loudest. A last partial block is ignored, and audio
// shorter than one block gives 0.
double activeRms(const std::vector<float>& x, int channels, int rate, double rangeDb) {
  const std::size_t block = static_cast<std::size_t>(rate / 100) * channels;
  std::vector<double> energy;
  for (std::size_t at = 0; at + block <= x.size(); at += block) {
    double e = 0;
    for (std::size_t i = at; i < at + block; ++i) e += double(x[i]) * x[i];
    energy.push_back(e / block);
  }
  if (energy.empty()) return 0;
  const double loudest = *std::max_element(energy.begin(), energy.end());
  if (loudest <= 0) return 0;
  const double floor = loudest * std::pow(10.0, -rangeDb / 10);
  double sum = 0;
  std::size_t count = 0;
  for (double e : energy) {
    if (e >= floor) {
      sum += e;
      ++count;
    }
  }
  return std::sqrt(sum / count);
}

void scaleBy(std::vector<float>& x, float gain) {
  for (float& v : x) v *= gain;
}

void limitPeaks(std::vector<float>& x, int channels, int rate, double ceiling) {
  const std::size_t frames = x.size() / static_cast<std::size_t>(channels);
  // The gain each frame needs, and where the next frame that needs one is.
  std::vector<double> need(frames, 1.0);
  // next[f] is the first frame at or after f that is over the ceiling, or `frames` if none is. The
  // extra last entry lets the scan below step past the end.
  std::vector<std::size_t> next(frames + 1, frames);
  for (std::size_t f = frames; f-- > 0;) {
    double peak = 0;
    for (int c = 0; c < channels; ++c) peak = std::max<double>(peak, std::abs(x[f * channels + c]));
    if (peak > ceiling) need[f] = ceiling / peak;
    next[f] = need[f] < 1 ? f : next[f + 1];
  }
  if (next[0] == frames) return;
  // At 48000 Hz this is 72 frames.
  const std::size_t ahead = std::max<std::size_t>(1, static_cast<std::size_t>(rate) * 3 / 2000);
  const double release = 1 - std::exp(-1.0 / (0.05 * rate));
  double gain = 1;
  for (std::size_t f = 0; f < frames; ++f) {
    // The lowest of the straight glides down to each coming peak's gain.
    double target = 1;
    // Jumps from one loud frame to the next within reach. For a peak needing gain 0.5, the target
    // is 1 at 72 frames before it, 0.75 at 36 and 0.5 on the peak itself.
    for (std::size_t k = next[f]; k < frames && k <= f + ahead; k = next[k + 1]) {
      target = std::min(target, need[k] + (1 - need[k]) * static_cast<double>(k - f) / ahead);
    }
    // The gain drops at once to the target but climbs back only by a small share of the remaining
    // gap per frame. As it never exceeds the target, the peak frame stays under the ceiling.
    gain = std::min(target, gain + (1 - gain) * release);
    for (int c = 0; c < channels; ++c) x[f * channels + c] *= static_cast<float>(gain);
  }
}

void addScaled(std::vector<float>& dst, const std::vector<float>& src, float gain) {
  const std::size_t n = std::min(dst.size(), src.size());
  for (std::size_t i = 0; i < n; ++i) dst[i] += gain * src[i];
}

std::vector<float> monoToStereo(const std::vector<float>& mono) {
  std::vector<float> out(mono.size() * 2);
  for (std::size_t i = 0; i < mono.size(); ++i) out[2 * i] = out[2 * i + 1] = mono[i];
  return out;
}

// The outermost frame gets gain 0: a fade-in of 4 frames uses 0, 0.25, 0.5, 0.75. Where the two
// fades overlap, their gains multiply.
void fadeEnds(std::vector<float>& x, int channels, std::size_t inFrames, std::size_t outFrames) {
  const std::size_t frames = x.size() / channels;
  inFrames = std::min(inFrames, frames);
  outFrames = std::min(outFrames, frames);
  for (std::size_t f = 0; f < inFrames; ++f) {
    for (int c = 0; c < channels; ++c) x[f * channels + c] *= static_cast<float>(f) / inFrames;
  }
  for (std::size_t f = 0; f < outFrames; ++f) {
    const std::size_t at = frames - 1 - f;
    for (int c = 0; c < channels; ++c) x[at * channels + c] *= static_cast<float>(f) / outFrames;
  }
}

}  // namespace hh
