// Finds where a sound starts and stops by its energy: the RMS envelope in short windows,
// crossing a threshold set relative to the loudest point of the stretch being examined.
#pragma once

#include <vector>

namespace hh {

struct Envelope {
  int rate = 48000;
  double window = 0.005, hop = 0.0025;  // seconds
  std::vector<double> rms;              // one value per hop; window starts at k * hop

  double timeOf(std::size_t k) const { return k * hop + window / 2; }
};

Envelope energyEnvelope(const std::vector<float>& x, int channels, int rate);

// The first rise of the envelope to `relativeDb` under the stretch's loudest point between
// `from` and `to` seconds (after any sound already going at `from` has fallen below it).
// Negative when nothing rises there.
double detectOnset(const Envelope& env, double from, double to, double relativeDb = -30);

// The last time in [from, to] the envelope stands at `relativeDb` under the loudest point
// there; negative when it never does.
double detectEnd(const Envelope& env, double from, double to, double relativeDb = -30);

}  // namespace hh
