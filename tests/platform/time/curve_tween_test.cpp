/*
 * Checks that a curve through given points meets each of them at its share of the time, and that a
 * tween along it can be paused, resumed and reversed. The path is tested alone first, then through
 * a rig that joins a 24 fps loop, a box and a log of completion times. Time moves only when a test
 * advances the loop.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/display/shape.h"
#include "platform/time/curve_tween.h"
#include "platform/time/loop.h"

namespace hh {
namespace {

// Chords of 50, 100 and 100 pixels: the knots fall at 0, 0.2, 0.6 and 1 of the progress.
const std::vector<Point> kPoints = {{0, 0}, {30, 40}, {30, 140}, {90, 220}};

TEST(CurvePath, SplitsProgressByChordLength) {
  struct Case {
    std::vector<Point> points;
    std::vector<double> knots;
  };
  const std::vector<Case> cases = {
      {kPoints, {0, 0.2, 0.6, 1}},
      {{{5, 5}, {5, 5}, {5, 5}}, {0, 0.5, 1}},  // no length at all: equal shares
      {{{0, 0}, {0, 0}, {10, 0}}, {0, 0, 1}},   // a repeated point takes no time
  };
  for (const Case& c : cases) {
    CurvePath path = CurvePath::through(c.points);
    ASSERT_EQ(path.knots.size(), c.knots.size());
    for (std::size_t i = 0; i < c.knots.size(); ++i) {
      EXPECT_NEAR(path.knots[i], c.knots[i], 1e-12);
      Point p = path.at(path.knots[i]);
      EXPECT_NEAR(p.x, c.points[i == 0 ? 0 : i].x, 1e-9);
    }
  }
  // One point spans no segment, so there is nothing to divide the progress over.
  EXPECT_THROW(CurvePath::through({{1, 1}}), std::invalid_argument);
}

TEST(CurvePath, IsContinuousAcrossKnots) {
  CurvePath path = CurvePath::through(kPoints);
  for (double knot : {0.2, 0.6}) {
    Point before = path.at(knot - 1e-9), after = path.at(knot + 1e-9);
    // The two samples lie 2e-9 of the progress apart, about 5e-7 pixels on a path of 250, so 1e-5
    // leaves room for uneven speed but not for a jump.
    EXPECT_NEAR(before.x, after.x, 1e-5);
    EXPECT_NEAR(before.y, after.y, 1e-5);
  }
}

struct CurveRig {
  Loop loop{24};
  std::shared_ptr<FilledRect> box = std::make_shared<FilledRect>(4, 4, 0x0000ffff);
  std::vector<double> completions;

  std::shared_ptr<CurveTween> make(double duration, double delay = 0) {
    auto t = CurveTween::create(loop, box, kPoints, duration, delay);
    // The callback keeps a pointer to the rig, which must therefore stay in place while the tween
    // can complete.
    t->onComplete = [this] { completions.push_back(loop.now()); };
    return t;
  }
  void expectAt(const Point& p) {
    EXPECT_NEAR(box->x, p.x, 1e-9);
    EXPECT_NEAR(box->y, p.y, 1e-9);
  }
};

struct CurveFixture : ::testing::Test, CurveRig {};

TEST(CurveTween, PassesThroughEveryPointAtItsTimeAndEndsOnTheLast) {
  for (double delay : {0.0, 0.5}) {
    SCOPED_TRACE(delay);
    CurveRig f;
    auto tween = f.make(2.5, delay);
    tween->start();
    const double times[] = {0, 0.5, 1.5, 2.5};  // frame instants at 24 fps
    for (std::size_t i = 0; i < kPoints.size(); ++i) {
      // timeAt leaves the delay out: point 2 gives 0.6 * 2.5 = 1.5 for both delays, hence the sum
      // in the next line.
      EXPECT_DOUBLE_EQ(tween->timeAt(i), times[i]);
      f.loop.advanceTo(delay + times[i]);
      f.expectAt(kPoints[i]);
    }
    f.loop.advanceTo(5);
    EXPECT_EQ(f.completions, std::vector<double>{delay + 2.5});
    // Compared exactly, unlike the points on the way: the end must be the last point itself,
    // without rounding.
    EXPECT_EQ(f.box->x, kPoints.back().x);
    EXPECT_EQ(f.box->y, kPoints.back().y);
  }
}

TEST_F(CurveFixture, StopsResumesAndReversesLikeAnyTween) {
  auto tween = make(2.5);
  double progress = -1;
  tween->onUpdate = [&](double u) { progress = u; };
  tween->start();
  loop.advanceTo(0.5);
  EXPECT_NEAR(progress, 0.2, 1e-12);
  tween->stop();
  loop.advanceTo(3);
  expectAt(kPoints[1]);
  tween->resume();
  loop.advanceTo(4);  // 1.5 s in
  expectAt(kPoints[2]);
  tween->reverse();  // back over the 1.5 s it has run
  loop.advanceTo(5);
  expectAt(kPoints[1]);
  loop.advanceTo(6);
  // Reversed at 4 with 1.5 s behind it, the tween needs the same 1.5 s to get back.
  EXPECT_EQ(completions, std::vector<double>{5.5});
  expectAt(kPoints[0]);
}

TEST_F(CurveFixture, EndsSilentlyWithItsObject) {
  auto tween = make(1);
  tween->start();
  loop.advanceTo(0.5);
  // This is the only strong reference the test holds; the tween must not keep the box alive.
  box.reset();
  loop.advanceTo(2);
  EXPECT_TRUE(completions.empty());
  EXPECT_FALSE(tween->isPlaying());
}

}  // namespace
}  // namespace hh
