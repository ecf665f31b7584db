#include <gtest/gtest.h>

#include <memory>

#include "platform/display/hit_test.h"
#include "shell/parental_gate.h"
#include "tests/shell/help_gate_fixture.h"

namespace hh {
namespace {

constexpr const char* kMessage = "Invalid Answer. Please try again.";

struct Digit {
  const char* button;
  int value;
};
// The index must equal the value, because the tests pick the right button as kDigits[sum]. The sum
// must stay below 10; the largest question is 5 + 4 = 9.
constexpr Digit kDigits[] = {{"zero", 0}, {"one", 1}, {"two", 2},   {"three", 3}, {"four", 4},
                             {"five", 5}, {"six", 6}, {"seven", 7}, {"eight", 8}, {"nine", 9}};

struct GateAnswers : ::testing::Test {
  // Declared before the gate, which is built from its ctx and metrics and must be destroyed first.
  test::HelpGateRig rig{1280, 800};
  int passes = 0, exits = 0;
  std::unique_ptr<ParentalGate> gate = std::make_unique<ParentalGate>(
      rig.ctx, rig.metrics, [this] { ++passes; }, [this] { ++exits; });

  // A missing field, or an object that is no TextField, gives a marker text, so the comparison
  // fails readably instead of dereferencing null.
  std::string shown(const char* field) {
    auto text = std::dynamic_pointer_cast<TextField>(findVisibleByName(*rig.root, field));
    return text ? text->text() : "<no such field>";
  }
};

TEST_F(GateAnswers, WrongDigitsShowTheMessageAndKeepTheQuestionUntilTheRightOne) {
  for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    // The gate draws its addends from this generator, so the seed has to be set before build().
    rig.random = Random(seed);
    passes = 0;
    gate->build();
    const std::string question = shown("questionTxt");
    auto addends = test::gateAddends(question);
    ASSERT_TRUE(addends) << question;
    const int sum = addends->first + addends->second;
    EXPECT_EQ(shown("wrongAnsTxt"), "");  // as the artwork has it, until a wrong answer
    for (const Digit& d : kDigits) {
      // The right digit would end the round, so it is left for last: for 3 + 2 the loop taps nine
      // digits and skips five.
      if (d.value == sum) continue;
      SCOPED_TRACE(d.button);
      // The result names the object that took the tap, so this also shows that nothing else caught
      // it.
      EXPECT_EQ(rig.tapNamed(d.button), d.button);
      EXPECT_EQ(shown("wrongAnsTxt"), kMessage);
      EXPECT_EQ(shown("questionTxt"), question);
      EXPECT_EQ(passes, 0);
    }
    const char* right = kDigits[sum].button;
    EXPECT_EQ(rig.tapNamed(right), right);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(rig.root->numChildren(), 0);  // passing leaves the gate
  }
  EXPECT_EQ(exits, 0);
}

TEST_F(GateAnswers, ExitButtonLeavesAndTheNextEntryAsksAgain) {
  std::vector<std::string> questions;
  for (int entry = 0; entry < 12; ++entry) {
    gate->build();
    questions.push_back(shown("questionTxt"));
    EXPECT_EQ(rig.tapNamed("btnexit"), "btnexit");
    EXPECT_EQ(exits, entry + 1);
    EXPECT_EQ(rig.root->numChildren(), 0);
  }
  EXPECT_EQ(passes, 0);
  // Each entry draws its own question.
  std::sort(questions.begin(), questions.end());
  // On sorted input std::unique drops all repeats, so this asks for at least two different
  // questions among the 12.
  EXPECT_GT(std::unique(questions.begin(), questions.end()) - questions.begin(), 1);
}

TEST_F(GateAnswers, LeavingMayEndTheGate) {
  // As the shell does: the screen left behind is discarded from within its own tap.
  for (bool byExit : {false, true}) {
    SCOPED_TRACE(byExit ? "exit" : "right digit");
    std::unique_ptr<ParentalGate> owned;
    int left = 0;
    // The count comes first: reset() may destroy the very copy of this lambda that is running, so
    // no capture may be touched after it.
    auto leave = [&] {
      ++left;
      owned.reset();
    };
    owned = std::make_unique<ParentalGate>(rig.ctx, rig.metrics, leave, leave);
    owned->build();
    if (byExit) {
      rig.tapNamed("btnexit");
    } else {
      auto addends = test::gateAddends(shown("questionTxt"));
      ASSERT_TRUE(addends);
      rig.tapNamed(kDigits[addends->first + addends->second].button);
    }
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(owned);
    EXPECT_EQ(rig.root->numChildren(), 0);
    // Runs the loop on after the gate is gone, so that anything it left scheduled would come up
    // here.
    rig.frames(2);
  }
}

// The panel is as wide as the display, centred, however tall that makes it; the digits
// follow its scale; the exit button is 0.04 W wide at (10, 10).
struct GateLayout {
  double W, H;
  Rect panel, one, zero, exit;
};

// The panel's scale is W / 1280. At 2400x1000 that is 1.875, so the height is 1350 and the top
// (1000 - 1350) / 2 = -175; digit one, at (100, 300) of the board, lands at (187.5, -175 + 562.5 =
// 387.5).
const GateLayout kGateLayouts[] = {
    {1280, 800, {0, 40, 1280, 720}, {100, 340, 80, 80}, {900, 490, 80, 80}, {10, 10, 51.2, 51.2}},
    {1920,
     1080,
     {0, 0, 1920, 1080},
     {150, 450, 120, 120},
     {1350, 675, 120, 120},
     {10, 10, 76.8, 76.8}},
    {2048,
     1536,
     {0, 192, 2048, 1152},
     {160, 672, 128, 128},
     {1440, 912, 128, 128},
     {10, 10, 81.92, 81.92}},
    {800, 480, {0, 15, 800, 450}, {62.5, 202.5, 50, 50}, {562.5, 296.25, 50, 50}, {10, 10, 32, 32}},
    {2400,
     1000,
     {0, -175, 2400, 1350},
     {187.5, 387.5, 150, 150},
     {1687.5, 668.75, 150, 150},
     {10, 10, 96, 96}},
};

TEST(GateLayout, PanelDigitsAndExitButton) {
  for (const GateLayout& c : kGateLayouts) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
    test::HelpGateRig rig(c.W, c.H);
    ParentalGate gate(
        rig.ctx, rig.metrics, [] {}, [] {});
    gate.build();
    auto bounds = [&](const char* name) {
      DisplayPtr obj = findVisibleByName(*rig.root, name);
      return obj ? obj->boundsIn(nullptr) : Rect{};
    };
    const std::pair<const char*, Rect> expected[] = {
        {"parentalGate", c.panel}, {"one", c.one}, {"zero", c.zero}, {"btnexit", c.exit}};
    for (const auto& [name, want] : expected) {
      SCOPED_TRACE(name);
      Rect got = bounds(name);
      ASSERT_FALSE(got.empty);
      EXPECT_NEAR(got.x, want.x, 1e-3);
      EXPECT_NEAR(got.y, want.y, 1e-3);
      EXPECT_NEAR(got.w, want.w, 1e-3);
      EXPECT_NEAR(got.h, want.h, 1e-3);
    }
    // The exit button above the panel.
    EXPECT_EQ(rig.root->children().back()->name, "btnexit");
  }
}

}  // namespace
}  // namespace hh
