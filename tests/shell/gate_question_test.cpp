#include <gtest/gtest.h>

#include <cmath>

#include "shell/parental_gate.h"
#include "tests/platform/services/trace_capture.h"
#include "tests/shell/help_gate_fixture.h"

namespace hh {
namespace {

// The questions of `entries` entries to the gate in a run with this seed, as traced.
std::vector<std::string> questionsOfRun(std::uint64_t seed, int entries) {
  TraceCapture trace;
  test::HelpGateRig rig(1280, 800, seed);
  ParentalGate gate(
      rig.ctx, rig.metrics, [] {}, [] {});
  for (int i = 0; i < entries; ++i) gate.build();
  std::vector<std::string> out;
  for (const auto& e : trace.named("text"))
    if (e["name"] == "questionTxt") out.push_back(e["text"]);
  EXPECT_EQ(out.size(), static_cast<std::size_t>(entries));
  return out;
}

TEST(GateQuestion, SameSeedSameQuestions) {
  auto first = questionsOfRun(77, 8);
  EXPECT_EQ(questionsOfRun(77, 8), first);
  EXPECT_NE(questionsOfRun(78, 8), first);
  for (const std::string& q : first) EXPECT_TRUE(test::gateAddends(q)) << q;
}

// firstNO = round(4 r1 + 1) and secondNO = round(3 r2 + 1), halves up, independent: the end
// values are half as likely as the inner ones.
TEST(GateQuestion, AddendsFollowTheirDistributionOverManySeeds) {
  constexpr int kRuns = 12000;
  const double pFirst[6] = {0, 1.0 / 8, 1.0 / 4, 1.0 / 4, 1.0 / 4, 1.0 / 8};
  const double pSecond[5] = {0, 1.0 / 6, 1.0 / 3, 1.0 / 3, 1.0 / 6};
  int counts[10][10] = {};
  test::HelpGateRig rig(1280, 800);
  ParentalGate gate(
      rig.ctx, rig.metrics, [] {}, [] {});
  for (int seed = 1; seed <= kRuns; ++seed) {
    rig.random = Random(static_cast<std::uint64_t>(seed));
    gate.build();
    auto addends = test::gateAddends(gate.questionTxt->text());
    ASSERT_TRUE(addends) << gate.questionTxt->text();
    ++counts[addends->first][addends->second];
  }
  // Every pair within 5 standard deviations of its expected count (a binomial count of p over
  // kRuns); pairs outside 1..5 × 1..4 never.
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      SCOPED_TRACE(testing::Message() << a << " + " << b);
      double p = (a <= 5 ? pFirst[a] : 0) * (b <= 4 ? pSecond[b] : 0);
      if (p == 0) {
        EXPECT_EQ(counts[a][b], 0);
        continue;
      }
      double expected = kRuns * p, sigma = std::sqrt(kRuns * p * (1 - p));
      EXPECT_NEAR(counts[a][b], expected, 5 * sigma);
    }
  }
}

}  // namespace
}  // namespace hh
