/*
 * Checks the seeded generator: equal seeds repeat the same mixed sequence of fractions and
 * integers, and both kinds of draw stay in range and spread out. Seeds are fixed, so a run's draws
 * do not vary.
 */
#include "platform/services/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace hh {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), other(43);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    double x = a.next01();
    ASSERT_EQ(x, b.next01()) << i;
    ASSERT_EQ(a.below(7), b.below(7)) << i;
    differs = differs || x != other.next01();
    // Draws and discards, so that `other` makes the same calls as `a` and `b` and stays in step.
    other.below(7);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.seed, 42u);
}

TEST(Random, Next01IsAMultipleOfTwoToTheMinus53InsideTheUnitInterval) {
  Random r(7);
  double lo = 1, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    double x = r.next01();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    // Scaling by a power of two is exact here, so a finer value such as 2^-54 would show as 0.5
    // and fail.
    double scaled = x * 0x1.0p53;
    ASSERT_EQ(scaled, std::floor(scaled)) << x;
    lo = std::min(lo, x), hi = std::max(hi, x);
  }
  EXPECT_LT(lo, 0.001);
  EXPECT_GT(hi, 0.999);
}

TEST(Random, BelowStaysInRangeAndIsEven) {
  struct Case {
    int n;
    int draws;
  };
  const std::vector<Case> cases = {{2, 20000}, {3, 30000}, {7, 70000}, {1000, 200000}};
  Random r(2024);
  for (const auto& c : cases) {
    std::vector<int> counts(c.n);
    for (int i = 0; i < c.draws; ++i) {
      int v = r.below(c.n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, c.n);
      ++counts[v];
    }
    // For n = 1000 this is 200, so each count must lie within 70 of it.
    double expected = static_cast<double>(c.draws) / c.n;
    for (int v = 0; v < c.n; ++v)
      EXPECT_NEAR(counts[v], expected, expected * 0.35) << "n=" << c.n << " value " << v;
  }
}

TEST(Random, BelowOfOneOrLessIsZero) {
  Random r(1);
  for (int n : {1, 0, -5}) EXPECT_EQ(r.below(n), 0) << n;
}

}  // namespace
}  // namespace hh
