/*
 * Trims a stereo effect to its sounding part, fades both ends, brings it to the common loudness
 * and bends the highest peaks. The order matters: the fades need the final ends, the loudness is
 * measured on what is left after them, and the limiter comes last because the gain can push peaks
 * over its knee.
 */
#include "tools/soundgen/effect_finish.h"

#include <algorithm>
#include <cmath>

#include "tools/soundgen/levels.h"
#include "tools/soundgen/score.h"

namespace hh {
namespace {

constexpr double startDb = -40;  // under the peak: the first sound that counts
constexpr double endDb = -50;    // under the peak: the tail worth keeping

// Scans interleaved samples, so a sound in either channel counts, and halves the index to get a
// frame. If nothing reaches the level it returns the frame count.
std::size_t firstFrameAbove(const std::vector<float>& x, float level) {
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::abs(x[i]) >= level) return i / 2;
  }
  return x.size() / 2;
}

std::size_t lastFrameAbove(const std::vector<float>& x, float level) {
  for (std::size_t i = x.size(); i > 0; --i) {
    if (std::abs(x[i - 1]) >= level) return (i - 1) / 2;
  }
  return 0;
}

// Keeps quiet samples as they are and bends the rare peak above the knee below 1.
float softLimit(float v) {
  constexpr float knee = 0.7f;
  const float a = std::abs(v);
  if (a <= knee) return v;
  // The curve leaves the knee with slope 1, so there is no corner, and flattens towards 1: an
  // input of 1.0 comes out near 0.93.
  const float bent = knee + (1 - knee) * std::tanh((a - knee) / (1 - knee));
  return v < 0 ? -bent : bent;
}

}  // namespace

void finishEffect(std::vector<float>& x, double maxSeconds) {
  const auto peak = static_cast<float>(peakLevel(x));
  if (peak <= 0) {
    // A silent sound has no level to scale to, so it becomes a tenth of a second of zeros.
    x.assign(2 * renderRate / 10, 0.0f);
    return;
  }
  const std::size_t preRoll = renderRate / 2000;  // 0.5 ms before the first sound
  std::size_t first = firstFrameAbove(x, peak * static_cast<float>(dbToGain(startDb)));
  first = first > preRoll ? first - preRoll : 0;
  std::size_t last =
      lastFrameAbove(x, peak * static_cast<float>(dbToGain(endDb))) + renderRate / 100;
  last = std::min({last, x.size() / 2, first + static_cast<std::size_t>(maxSeconds * renderRate)});
  x = std::vector<float>(x.begin() + static_cast<long>(2 * first),
                         x.begin() + static_cast<long>(2 * last));

  const std::size_t frames = x.size() / 2;
  // A very short sound fades over at most its last quarter, so most of it keeps its level.
  const std::size_t fade =
      std::min<std::size_t>(static_cast<std::size_t>(effectFadeSeconds * renderRate), frames / 4);
  for (std::size_t f = 0; f < std::min(preRoll, frames); ++f) {
    x[2 * f] *= static_cast<float>(f) / preRoll;
    x[2 * f + 1] *= static_cast<float>(f) / preRoll;
  }
  for (std::size_t f = 0; f < fade; ++f) {
    const float g = static_cast<float>(f) / fade;
    x[2 * (frames - 1 - f)] *= g * g;
    x[2 * (frames - 1 - f) + 1] *= g * g;
  }
  const double level = activeRms(x, 2, renderRate);
  if (level > 0) scaleBy(x, static_cast<float>(dbToGain(effectRmsDb) / level));
  for (float& v : x) v = softLimit(v);
}

}  // namespace hh
