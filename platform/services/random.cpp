#include "platform/services/random.h"

namespace hh {

Random::Random(std::uint64_t seed) : seed(seed), engine_(seed) {}

double Random::next01() {
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int Random::below(int n) {
  if (n <= 1) return 0;
  // Reject the top partial block of outputs so that every residue is equally likely.
  const std::uint64_t span = static_cast<std::uint64_t>(n);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do {
    r = engine_();
  } while (r >= limit);
  return static_cast<int>(r % span);
}

}  // namespace hh
