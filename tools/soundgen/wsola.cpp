/*
 * Lays half-overlapping windowed frames at a fixed output spacing and picks for each a place in
 * the input. The time map gives the nominal place; a search nearby then finds the start that best
 * resembles what would have followed the previous frame. Each choice thus depends on the one
 * before, and the frames must be handled in order. The sum is finally divided by the accumulated
 * window weight.
 */
#include "tools/soundgen/wsola.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hh {
namespace {

// Interpolates between neighbouring points and holds the end values outside the map: with points
// (0, 0) and (100, 50), output 50 reads input 25. The map must not be empty.
double mapAt(const std::vector<WarpPoint>& map, double out) {
  if (out <= map.front().out) return map.front().in;
  for (std::size_t i = 1; i < map.size(); ++i) {
    if (out <= map[i].out) {
      const WarpPoint& a = map[i - 1];
      const WarpPoint& b = map[i];
      const double span = b.out - a.out;
      return span > 0 ? a.in + (out - a.out) / span * (b.in - a.in) : b.in;
    }
  }
  return map.back().in;
}

// The candidate start in [lo, hi] (every `step`-th) whose frame best matches the one at
// `natural`, comparing every `stride`-th sample.
long bestMatch(const std::vector<float>& in, long natural, int frame, long lo, long hi, long step,
               int stride) {
  double best = -2;
  long chosen = lo;
  for (long c = lo; c <= hi; c += step) {
    double dot = 0, energy = 0;
    for (int i = 0; i < frame; i += stride) {
      dot += double(in[c + i]) * in[natural + i];
      energy += double(in[c + i]) * in[c + i];
    }
    // Dividing by the candidate's own energy keeps loud passages from winning by level alone. The
    // reference frame's energy is the same for each candidate and can be left out.
    const double score = energy > 0 ? dot / std::sqrt(energy) : -1;
    if (score > best) {
      best = score;
      chosen = c;
    }
  }
  return chosen;
}

}  // namespace

std::vector<float> wsolaStretch(const std::vector<float>& x, const std::vector<WarpPoint>& map,
                                std::size_t outLength, int rate) {
  std::vector<float> out(outLength, 0.0f);
  if (x.empty() || outLength == 0 || map.empty()) return out;
  // Kept even so that two hops make exactly one frame; at 48 kHz the frame is 960 samples, the hop
  // 480 and the tolerance 288.
  const int frame = std::max(16, static_cast<int>(std::lround(0.02 * rate)) / 2 * 2);
  const int hop = frame / 2;
  const int tolerance = static_cast<int>(std::lround(0.006 * rate));
  std::vector<float> window(static_cast<std::size_t>(frame));
  for (int i = 0; i < frame; ++i) {
    window[i] = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / frame));
  }
  // The input padded with a frame of silence at both ends, so every frame reads inside it.
  std::vector<float> in(x.size() + 2 * static_cast<std::size_t>(frame), 0.0f);
  std::copy(x.begin(), x.end(), in.begin() + frame);
  const long lastStart = static_cast<long>(in.size()) - frame;
  auto padded = [&](double inputPos) { return static_cast<long>(std::lround(inputPos)) + frame; };

  // The extra frame holds the tail of the last frames, which start before `outLength` but may run
  // past it.
  std::vector<double> acc(outLength + frame, 0.0), weight(outLength + frame, 0.0);
  long previous = 0;
  for (std::size_t k = 0;; ++k) {
    const long outPos = static_cast<long>(k) * hop - hop;  // the first frame fades in before 0
    if (outPos >= static_cast<long>(outLength)) break;
    // The map is read at the frame's centre, where the window peaks, and stepping back one hop
    // gives the frame's start.
    const long nominal =
        std::clamp(padded(mapAt(map, static_cast<double>(outPos + hop)) - hop), 0L, lastStart);
    long chosen = nominal;
    if (k > 0) {
      const long natural = std::min(previous + hop, lastStart);
      // Following on directly makes overlapping frames read the same input samples, so the sum
      // gives them back unaltered. The one-sample slack absorbs rounding of the map.
      if (std::abs(nominal - natural) <= 1) {
        chosen = natural;
      } else {
        // Normalized cross-correlation with the natural continuation: coarsely over the
        // whole tolerance, then finely around the best.
        const long lo = std::max(0L, nominal - tolerance),
                   hi = std::min(lastStart, nominal + tolerance);
        // At 48 kHz this tries up to 289 starts on 240 samples each; the second pass compares full
        // frames at no more than five.
        chosen = bestMatch(in, natural, frame, lo, hi, 2, 4);
        chosen =
            bestMatch(in, natural, frame, std::max(lo, chosen - 2), std::min(hi, chosen + 2), 1, 1);
      }
    }
    for (int i = 0; i < frame; ++i) {
      const long o = outPos + i;
      if (o < 0 || o >= static_cast<long>(acc.size())) continue;
      acc[o] += double(in[chosen + i]) * window[i];
      weight[o] += window[i];
    }
    previous = chosen;
  }
  for (std::size_t i = 0; i < outLength; ++i) {
    out[i] = weight[i] > 1e-6 ? static_cast<float>(acc[i] / weight[i]) : 0.0f;
  }
  return out;
}

std::vector<float> wsolaStretch(const std::vector<float>& x, std::size_t outLength, int rate) {
  // Two points make a constant slope: 1000 samples stretched to 2000 advance the input by half a
  // sample per output sample.
  return wsolaStretch(x, {{0, 0}, {static_cast<double>(outLength), static_cast<double>(x.size())}},
                      outLength, rate);
}

}  // namespace hh
