/*
 * Renders one animal call or chirp at a time and adds it to an interleaved stereo buffer. A call
 * builds a smoothed sawtooth, mixes in noise, runs it through up to three band-pass filters in
 * parallel and shapes the sum by level, tremolo and short edge fades; a chirp shapes two sines the
 * same way without noise or filters. Contours are read at the fraction of the call that has
 * passed.
 */
#include "tools/soundgen/call_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/score.h"

namespace hh {
namespace {

constexpr double twoPi = 2 * std::numbers::pi;
constexpr double formantGains[3] = {1.0, 0.7, 0.4};

// Frames beyond the buffer are dropped, so a late call is cut off. The square roots keep the power
// even across the pan, about 0.71 a side at 0.5; pan must lie in 0..1.
void put(std::vector<float>& out, std::size_t frame, double v, double pan) {
  if (2 * frame + 1 >= out.size()) return;
  out[2 * frame] += static_cast<float>(v * std::sqrt(1 - pan));
  out[2 * frame + 1] += static_cast<float>(v * std::sqrt(pan));
}

// A sawtooth with its step smoothed (polyBLEP), so high calls do not alias.
double saw(double phase, double step) {
  // The plain saw jumps from 1 to -1 at the wrap. Within one step on either side the correction
  // bends it to meet at 0: phase 0 gives -1 + 1.
  double v = 2 * phase - 1;
  if (phase < step) {
    const double t = phase / step;
    v -= t + t - t * t - 1;
  } else if (phase > 1 - step) {
    const double t = (phase - 1) / step;
    v -= t * t + t + t + 1;
  }
  return v;
}

}  // namespace

// Holds the end values outside the breakpoints. For {0, 400}, {0.2, 850}, a position of 0.1 gives
// 625.
double contourAt(const Contour& c, double u) {
  if (c.empty()) return 0;
  if (u <= c.front().first) return c.front().second;
  for (std::size_t i = 1; i < c.size(); ++i) {
    if (u <= c[i].first) {
      const auto& [u0, v0] = c[i - 1];
      const auto& [u1, v1] = c[i];
      return u1 > u0 ? v0 + (v1 - v0) * (u - u0) / (u1 - u0) : v1;
    }
  }
  return c.back().second;
}

void addCall(const CallShape& call, double at, double pan, NoiseSource& noise,
             std::vector<float>& out) {
  const auto first = static_cast<std::size_t>(std::max(0.0, at) * renderRate);
  const auto frames = static_cast<std::size_t>(call.seconds * renderRate);
  Biquad formants[3];
  double phase = 0, jitter = 1;
  bool oddCycle = false;
  for (std::size_t k = 0; k < frames; ++k) {
    const double u = static_cast<double>(k) / frames, t = static_cast<double>(k) / renderRate;
    // Formants glide slowly, so their coefficients are refreshed every 32 frames and not for each
    // sample.
    if (k % 32 == 0) {
      for (int f = 0; f < 3; ++f) {
        if (!call.formants[f].empty()) {
          formants[f].bandpass(contourAt(call.formants[f], u), call.formantQ, renderRate);
        }
      }
    }
    const double wobble = std::sin(twoPi * call.wobbleRate * t);
    const double hz = contourAt(call.f0, u) * (1 + call.wobbleDepth * wobble) * jitter;
    // At most half a cycle a frame, so one subtraction is enough to wrap the phase.
    const double step = std::min(0.5, hz / renderRate);
    phase += step;
    if (phase >= 1) {
      phase -= 1;
      // Each cycle a little off in length, every other one weaker: a rough throat.
      jitter = 1 + 0.06 * call.rough * noise.white();
      oddCycle = !oddCycle;
    }
    // Weakening alternate cycles adds a tone an octave below. At rough 0.6 they have 0.64 of full
    // strength.
    const double pulse = saw(phase, step) * (oddCycle ? 1 - 0.6 * call.rough : 1);
    const double source = (1 - call.breath) * pulse + call.breath * 2 * noise.white();
    double v = 0;
    for (int f = 0; f < 3; ++f) {
      if (!call.formants[f].empty()) v += formantGains[f] * formants[f].process(source);
    }
    const double pulsing = 1 - call.tremolo * (0.5 - 0.5 * wobble);
    // Fades of 3 ms in and 5 ms out prevent clicks even where the level contour starts or ends
    // above zero.
    const double edge = std::min({1.0, t / 0.003, (call.seconds - t) / 0.005});
    put(out, first + k, v * contourAt(call.level, u) * pulsing * edge, pan);
  }
}

void addChirp(double at, double seconds, const Contour& f0, const Contour& level, double pan,
              std::vector<float>& out) {
  const auto first = static_cast<std::size_t>(std::max(0.0, at) * renderRate);
  const auto frames = static_cast<std::size_t>(seconds * renderRate);
  double phase = 0;
  for (std::size_t k = 0; k < frames; ++k) {
    const double u = static_cast<double>(k) / frames, t = static_cast<double>(k) / renderRate;
    // Summed frame by frame, so the wave stays continuous while the pitch glides.
    phase += twoPi * contourAt(f0, u) / renderRate;
    const double edge = std::min({1.0, t / 0.002, (seconds - t) / 0.004});
    const double v = std::sin(phase) + 0.15 * std::sin(2 * phase);
    put(out, first + k, 0.5 * v * contourAt(level, u) * edge, pan);
  }
}

}  // namespace hh
