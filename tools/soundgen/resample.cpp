#include "tools/soundgen/resample.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace hh {
namespace {

constexpr int halfTaps = 16;       // kernel zero crossings on each side
constexpr double passband = 0.95;  // of the lower Nyquist frequency

// The windowed-sinc low-pass at `v` zero crossings from its centre.
double kernel(double v) {
  if (std::abs(v) >= halfTaps) return 0;
  const double arg = std::numbers::pi * passband * v;
  const double sinc = v == 0 ? 1.0 : std::sin(arg) / arg;
  const double u = std::abs(v) / halfTaps;
  return sinc *
         (0.42 + 0.5 * std::cos(std::numbers::pi * u) + 0.08 * std::cos(2 * std::numbers::pi * u));
}

}  // namespace

// Polyphase: output j sits at input position j * down / up, whose fraction takes one of `up`
// values, each with its own precomputed taps.
std::vector<float> resample(const std::vector<float>& x, int fromRate, int toRate) {
  if (fromRate == toRate || x.empty()) return x;
  const long g = std::gcd(fromRate, toRate);
  const long up = toRate / g, down = fromRate / g;
  const double s =
      std::min(1.0, static_cast<double>(up) / down);  // narrows the kernel when downsampling
  const long reach = static_cast<long>(std::ceil(halfTaps / s));
  const long taps = 2 * reach;
  std::vector<float> coeffs(static_cast<std::size_t>(up * taps));
  for (long phase = 0; phase < up; ++phase) {
    const double frac = static_cast<double>(phase) / up;
    for (long k = 0; k < taps; ++k) {
      // Tap k reads input (base - reach + 1 + k); its distance from the output instant:
      const double dist = frac - static_cast<double>(k - reach + 1);
      coeffs[phase * taps + k] = static_cast<float>(passband * s * kernel(dist * s));
    }
  }
  std::vector<float> padded(x.size() + 2 * reach + 1, 0.0f);
  std::copy(x.begin(), x.end(), padded.begin() + reach);
  const auto outCount =
      static_cast<std::size_t>((static_cast<long>(x.size()) * up + down - 1) / down);
  std::vector<float> out(outCount);
  for (std::size_t j = 0; j < outCount; ++j) {
    const long pos = static_cast<long>(j) * down;
    const long base = pos / up, phase = pos % up;
    const float* in = padded.data() + base + 1;  // = input (base - reach + 1), shifted by reach
    const float* c = coeffs.data() + phase * taps;
    float sum = 0;
    for (long k = 0; k < taps; ++k) sum += in[k] * c[k];
    out[j] = sum;
  }
  return out;
}

}  // namespace hh
