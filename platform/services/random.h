// The one source of every random choice in the app (music picks, gate questions). Seeded, so
// a headless run with --seed repeats exactly, and the same on every platform: the engine is
// fully defined by the C++ standard and the conversions below are our own.
#pragma once

#include <cstdint>
#include <random>

namespace hh {

class Random {
 public:
  explicit Random(std::uint64_t seed);

  // Uniform in [0, 1): the top 53 bits of one engine output, so every value is a multiple
  // of 2^-53 and 1 is never reached.
  double next01();
  // Uniform in 0..n-1 without modulo bias; 0 when n <= 1.
  int below(int n);

  std::uint64_t seed;  // as given; the engine state moves on, this does not

 private:
  std::mt19937_64 engine_;
};

}  // namespace hh
