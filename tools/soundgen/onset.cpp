/*
 * Reduces sound to an RMS value per short window, then searches a stretch of those values for the
 * first rise or the last loud point. Both searches share the same range and threshold, so the
 * level adapts to each stretch.
 */
#include "tools/soundgen/onset.h"

#include <algorithm>
#include <cmath>

namespace hh {
namespace {

// Half-open: `end` is one past the last window.
struct Range {
  std::size_t begin, end;
};

// Times round down to a window index and are clamped to the envelope: 0.011 s with a 0.0025 s hop
// gives 4.
Range framesIn(const Envelope& env, double from, double to) {
  const auto clampIndex = [&](double t) {
    const double k = std::floor(t / env.hop);
    return static_cast<std::size_t>(std::clamp(k, 0.0, static_cast<double>(env.rms.size())));
  };
  return {clampIndex(std::max(0.0, from)), clampIndex(std::max(0.0, to))};
}

// -30 dB is about 0.032 of the loudest value. An empty or silent range gives 0, which callers
// report as -1.
double threshold(const Envelope& env, Range r, double relativeDb) {
  double loudest = 0;
  for (std::size_t k = r.begin; k < r.end; ++k) loudest = std::max(loudest, env.rms[k]);
  return loudest * std::pow(10.0, relativeDb / 20);
}

}  // namespace

Envelope energyEnvelope(const std::vector<float>& x, int channels, int rate) {
  Envelope env;
  env.rate = rate;
  const auto win = static_cast<std::size_t>(env.window * rate);
  const auto hop = static_cast<std::size_t>(env.hop * rate);
  const std::size_t frames = x.size() / channels;
  for (std::size_t at = 0; at + win <= frames; at += hop) {
    double e = 0;
    for (std::size_t i = at * channels; i < (at + win) * channels; ++i) e += double(x[i]) * x[i];
    // Averages over the samples of all channels; an incomplete last window is dropped.
    env.rms.push_back(std::sqrt(e / (win * channels)));
  }
  return env;
}

double detectOnset(const Envelope& env, double from, double to, double relativeDb) {
  const Range r = framesIn(env, from, to);
  const double thr = threshold(env, r, relativeDb);
  if (thr <= 0) return -1;
  std::size_t k = r.begin;
  while (k < r.end && env.rms[k] >= thr) ++k;  // the tail of something earlier
  for (; k < r.end; ++k) {
    if (env.rms[k] >= thr) return env.timeOf(k);
  }
  return -1;
}

double detectEnd(const Envelope& env, double from, double to, double relativeDb) {
  const Range r = framesIn(env, from, to);
  const double thr = threshold(env, r, relativeDb);
  if (thr <= 0) return -1;
  // Counts one above the index, because an unsigned `k` could not go below zero.
  for (std::size_t k = r.end; k > r.begin; --k) {
    if (env.rms[k - 1] >= thr) return env.timeOf(k - 1);
  }
  return -1;
}

}  // namespace hh
