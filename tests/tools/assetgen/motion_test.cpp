/*
 * Checks the keyframes that `keys` makes when it lays a motion over a part's resting placement
 * within a range of frames. One table of motions is run through the general rules: keys in order
 * inside the range, a return to rest, and enough keys for each stroke. Separate tests cover ranges
 * too short for the strokes asked for, and how far a motion goes at its extreme.
 */
#include "tools/assetgen/kit/motion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace hh::kit::motion {
namespace {

void expectPlacement(const Placement& a, const Placement& b, bool wholeTurns = false) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
  EXPECT_NEAR(a.scaleX, b.scaleX, 1e-9);
  EXPECT_NEAR(a.scaleY, b.scaleY, 1e-9);
  double turn = a.rotation - b.rotation;
  // Brings the difference to within half a turn of zero, so a part that ends at 720 degrees
  // matches one resting at 0.
  if (wholeTurns) turn = std::remainder(turn, 360);
  EXPECT_NEAR(turn, 0, 1e-9);
}

// The two flags relax the rest checks: a fall begins away from its resting place, and a spin ends
// whole turns away from its starting angle.
struct Case {
  const char* name;
  Motion motion;
  bool startsAtRest = true;
  bool wholeTurns = false;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"breathe", breathe(3, 0.02, 2)},
      {"bounce", bounce(20, 3)},
      {"jump", jump(40, 2)},
      {"swing", swing(15, 2)},
      {"wave", wave(16, 3, -110)},
      {"clap", clap(50, 3)},
      {"shake", shake(20, 4)},
      {"spin", spin(2), true, true},
      {"squash", squash(0.2, 2)},
      {"fall", fall(80), false},
      {"flap", flap(30, 4)},
      {"walk", walk(3, 4, 4)},
      {"sum", bounce(10, 2) + swing(8, 3)},
  };
  return all;
}

// Loops are seamless: keys start and end at rest, inside the range, one per frame at most.
TEST(Motion, KeysStayInTheRangeAndEndAtRest) {
  Placement rest;
  // No field but scaleY is left at its default, so a motion that replaced the part's own placement
  // instead of adding to it would fail.
  rest.x = 12, rest.y = -40, rest.rotation = 5, rest.scaleX = -1;  // a mirrored part
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    std::vector<Keyframe> k = keys(rest, 5, 52, c.motion);
    ASSERT_GE(k.size(), 2u);
    EXPECT_EQ(k.front().frame, 5);
    EXPECT_EQ(k.back().frame, 52);
    for (std::size_t i = 1; i < k.size(); ++i) EXPECT_GT(k[i].frame, k[i - 1].frame);
    // The last key is left out, as it has no later key to tween towards.
    for (std::size_t i = 0; i + 1 < k.size(); ++i) EXPECT_TRUE(k[i].tween);
    expectPlacement(k.back().at, rest, c.wholeTurns);
    if (c.startsAtRest) expectPlacement(k.front().at, rest);
  }
}

// Each stroke gets several keys, so that linear tweens between them still ease.
TEST(Motion, StrokesGetSeveralKeysAndAMotionMoves) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    std::vector<Keyframe> k = keys(Placement{}, 1, 200, c.motion);
    EXPECT_GE(int(k.size()), 3 * c.motion.strokes);
    bool moved = false;
    for (const Keyframe& key : k) {
      moved |= std::abs(key.at.y) > 0.5 || std::abs(key.at.rotation) > 0.5 ||
               std::abs(key.at.scaleY - 1) > 0.01;
    }
    EXPECT_TRUE(moved);
  }
}

TEST(Motion, ShortRangesNeverPutTwoKeysOnOneFrame) {
  std::vector<Keyframe> k = keys(Placement{}, 3, 6, shake(20, 10));
  // Frames 3 to 6 hold four keys at most, far fewer than ten strokes would want, so each frame
  // gets exactly one.
  ASSERT_EQ(k.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(k[i].frame, 3 + i);
  EXPECT_EQ(keys(Placement{}, 7, 7, bounce(5, 1)).size(), 1u);
}

TEST(Motion, ExtremesReachTheirAmplitude) {
  struct Peak {
    const char* name;
    Motion motion;
    // A pointer to member lets each row name the field in which its extreme is sought.
    double Placement::*field;
    double expected;  // the extreme, signed
  };
  const Peak peaks[] = {
      {"bounce goes up", bounce(20, 1), &Placement::y, -20},
      {"jump goes up", jump(40, 1), &Placement::y, -40},
      {"clap turns in", clap(-50, 2), &Placement::rotation, -50},
      {"swing reaches both sides", swing(15, 1), &Placement::rotation, 15},
      {"fall starts above", fall(80), &Placement::y, -80},
  };
  for (const Peak& p : peaks) {
    SCOPED_TRACE(p.name);
    double extreme = 0;
    for (const Keyframe& k : keys(Placement{}, 1, 97, p.motion)) {
      double v = k.at.*p.field;
      // Compares sizes but keeps the sign, so a bounce yields -20, not 20. On a tie the earlier
      // key stays.
      if (std::abs(v) > std::abs(extreme)) extreme = v;
    }
    EXPECT_NEAR(extreme, p.expected, std::abs(p.expected) * 0.05);
  }
}

}  // namespace
}  // namespace hh::kit::motion
