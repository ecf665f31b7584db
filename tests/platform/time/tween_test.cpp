/*
 * Checks the value a tween gives at chosen instants, when it completes, and how long it and its
 * target live. A rig ties a 24 fps loop to a box and records updates and completion times; table
 * tests build a new rig for each case, since a loop's clock cannot go back, while the fixture
 * tests use one each. Tweens do nothing until started, and then move as the loop is advanced.
 * Later tests cover chained tweens, expired targets and halting by target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/display/shape.h"
#include "platform/time/loop.h"
#include "platform/time/tween.h"

namespace hh {
namespace {

// A tween of a box's x from 0 to 100; the box starts at -1 so that "left alone" shows.
struct Rig {
  Loop loop{24};
  std::shared_ptr<FilledRect> box = std::make_shared<FilledRect>(10, 10, 0x00ff00ff);
  std::vector<double> completions;  // loop times of onComplete
  std::vector<double> updates;

  Rig() { box->x = -1; }

  // Both callbacks capture the rig and not the tween, so they do not keep the tween alive; the
  // lifetime tests depend on that.
  TweenPtr make(double duration, double delay = 0) {
    auto t = Tween::create(loop, box, Prop::x, 0, 100, duration, delay);
    t->onUpdate = [this](double v) { updates.push_back(v); };
    t->onComplete = [this] { completions.push_back(loop.now()); };
    return t;
  }
};

struct TweenFixture : ::testing::Test, Rig {};

TEST(Tween, DelaysShiftTheMotion) {
  struct Sample {
    double t, x;
  };
  struct Case {
    double duration, delay;
    std::vector<Sample> samples;  // at frame instants
    double completesAt;
  };
  // A positive delay leaves the box at -1 until it is over. A negative one skips into the motion:
  // -0.5 of 2 s starts at 25 and ends at 1.5. If it covers the whole duration or more, the tween
  // is at 100 at once.
  const std::vector<Case> cases = {
      {2, 0, {{0, 0}, {0.5, 25}, {1, 50}, {1.5, 75}}, 2},
      {2, 0.5, {{0, -1}, {0.25, -1}, {0.5, 0}, {1.5, 50}}, 2.5},
      {2, -0.5, {{0, 25}, {1, 75}}, 1.5},
      {2, -2, {{0, 100}}, 0},
      {2, -3, {{0, 100}}, 0},
      {0, 0, {{0, 100}}, 0},
      {0, 0.5, {{0.25, -1}}, 0.5},
      {1.3, 0, {{0.5, 100 * 0.5 / 1.3}}, 1.3},  // ends between two frames
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "duration " << c.duration << " delay " << c.delay);
    Rig f;
    auto tween = f.make(c.duration, c.delay);
    tween->start();
    // Nothing has advanced the loop yet, so the completion can only have come from start().
    if (c.completesAt == 0) {
      EXPECT_EQ(f.completions.size(), 1u) << "finishes inside start()";
      EXPECT_FALSE(tween->isPlaying());
    }
    for (const Sample& s : c.samples) {
      f.loop.advanceTo(s.t);
      EXPECT_NEAR(f.box->x, s.x, 1e-9) << "at " << s.t;
    }
    f.loop.advanceTo(c.completesAt + 3);
    ASSERT_EQ(f.completions.size(), 1u);
    // The completion carries the exact end, not the next frame: 1.3 lies between frames 31 and 32,
    // at about 1.292 and 1.333.
    EXPECT_DOUBLE_EQ(f.completions[0], c.completesAt);
    EXPECT_EQ(f.box->x, 100);
    EXPECT_EQ(f.updates.back(), 100);
    // The end value is reported a single time, even though the loop runs on for 3 s.
    EXPECT_EQ(std::count(f.updates.begin(), f.updates.end(), 100.0), 1);
    EXPECT_FALSE(tween->isPlaying());
    EXPECT_TRUE(tween->isFinished());
  }
}

TEST_F(TweenFixture, StopPausesWhereItIsAndResumeContinues) {
  auto tween = make(2);
  tween->start();
  loop.advanceTo(0.51);
  tween->stop();  // between frames: the value at this instant is applied
  EXPECT_NEAR(box->x, 25.5, 1e-9);
  EXPECT_NEAR(tween->elapsed(), 0.51, 1e-12);
  EXPECT_FALSE(tween->isPlaying());
  loop.advanceTo(5);
  EXPECT_NEAR(box->x, 25.5, 1e-9);
  EXPECT_TRUE(completions.empty());

  tween->resume();
  loop.advanceTo(6);
  EXPECT_NEAR(box->x, 75.5, 1e-9);
  loop.advanceTo(8);
  ASSERT_EQ(completions.size(), 1u);
  // 0.51 s of the 2 s had run at the stop, which leaves 1.49 s from the resume at 5. The pause
  // itself does not count.
  EXPECT_DOUBLE_EQ(completions[0], 5 + 1.49);

  tween->resume();  // a finished tween stays finished
  EXPECT_FALSE(tween->isPlaying());
}

TEST_F(TweenFixture, StopInsideTheDelayKeepsTheRestOfIt) {
  auto tween = make(1, 1);
  tween->start();
  loop.advanceTo(0.25);
  tween->stop();
  EXPECT_EQ(box->x, -1);
  // Negative elapsed time is delay still to wait: 0.25 - 1 = -0.75. Resumed at 2, the motion
  // therefore begins at 2.75 and ends at 3.75.
  EXPECT_DOUBLE_EQ(tween->elapsed(), -0.75);
  loop.advanceTo(2);
  tween->resume();
  loop.advanceTo(2.5);
  EXPECT_EQ(box->x, -1);
  loop.advanceTo(3.25);
  EXPECT_NEAR(box->x, 50, 1e-9);
  loop.advanceTo(4);
  EXPECT_EQ(completions, std::vector<double>{3.75});
}

TEST_F(TweenFixture, RestartBeginsAgainWithoutTheDelay) {
  auto tween = make(2, 1);
  tween->start();
  loop.advanceTo(2);
  tween->restart();  // mid-run
  EXPECT_EQ(box->x, 0);
  loop.advanceTo(5);
  tween->restart();  // after finishing
  EXPECT_EQ(box->x, 0);
  EXPECT_TRUE(tween->isPlaying());
  loop.advanceTo(8);
  // Each restart takes just the 2 s of motion: 2 + 2 and 5 + 2. The run cut short by the first
  // restart reports no completion.
  EXPECT_EQ(completions, (std::vector<double>{4, 7}));
}

TEST(Tween, ReverseMirrorsTheElapsedTime) {
  struct Case {
    const char* what;
    double delay;
    std::vector<double> reverseAt;
    double sampleAt, expectedX;  // a frame instant after the last reverse
    double completesAt;
    double endsOn;
  };
  // Reversing leaves as much time to run as was already covered. In "twice", 0.5 s forward and
  // 0.25 s back leave the box 0.25 s in, so 1.75 s remain from 0.75 and it ends at 2.5. Inside the
  // delay nothing has been covered, so the tween ends at once on its start value.
  const std::vector<Case> cases = {
      {"mid-run", 0, {0.5}, 0.75, 12.5, 1.0, 0},
      {"twice", 0, {0.5, 0.75}, 1.5, 50, 2.5, 100},
      {"after finishing", 0, {3}, 4, 50, 5, 0},
      {"inside the delay", 1, {0.5}, 0.75, 0, 0.5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig f;
    auto tween = f.make(2, c.delay);
    tween->start();
    for (double t : c.reverseAt) {
      f.loop.advanceTo(t);
      double before = f.box->x;
      tween->reverse();
      // A box still at -1 was never written to, and the reverse then moves it to 0, so the check
      // for a jump does not apply.
      if (before != -1) {
        EXPECT_NEAR(f.box->x, before, 1e-9) << "no jump at " << t;
      }
    }
    f.loop.advanceTo(c.sampleAt);
    EXPECT_NEAR(f.box->x, c.expectedX, 1e-9);
    f.loop.advanceTo(10);
    ASSERT_FALSE(f.completions.empty());
    // The last completion is the one compared, because "after finishing" has two, at 2 and at 5.
    EXPECT_DOUBLE_EQ(f.completions.back(), c.completesAt);
    EXPECT_EQ(f.box->x, c.endsOn);
    // The reported end follows the direction: 0 after one reverse, 100 again after two.
    EXPECT_EQ(tween->finish(), c.endsOn);
  }
}

// Each completion starts the next stroke from where the last one ended.
TEST_F(TweenFixture, CompletionChainsASwingWithoutAGap) {
  std::vector<double> strokeStarts;
  std::vector<int> hitsOfTen;
  double target = 10;
  // A std::function, because the completion callback has to call it again by name.
  std::function<void(double from, double duration)> stroke = [&](double from, double duration) {
    strokeStarts.push_back(loop.now());
    auto t = Tween::create(loop, box, Prop::rotation, from, target, duration);
    hitsOfTen.push_back(0);
    // The stroke's index is captured by value, after its counter was added. An index stays valid
    // when the vector grows, where a reference to the element might not.
    t->onUpdate = [&, n = hitsOfTen.size() - 1](double v) { hitsOfTen[n] += v == 10; };
    t->onComplete = [&] {
      // Saved before the sign flips, since the next stroke starts from the value just reached.
      double reached = target;
      target = -target;
      stroke(reached, 2);
    };
    t->start();
  };
  stroke(0, 1);

  loop.advanceTo(1.0);
  EXPECT_EQ(box->rotation, 10);  // the frame at the end instant already shows the end
  loop.advanceTo(1.5);
  EXPECT_NEAR(box->rotation, 5, 1e-9);
  // The third stroke starts from -10 at 3 and covers 20 degrees in 2 s: -10 + 20 * 0.25 / 2 =
  // -7.5.
  loop.advanceTo(3.25);
  EXPECT_NEAR(box->rotation, -7.5, 1e-9);
  loop.advanceTo(7.0);
  EXPECT_EQ(strokeStarts, (std::vector<double>{0, 1, 3, 5, 7}));
  EXPECT_EQ(hitsOfTen[0], 1);  // the end of a stroke is reported once
  // Completed strokes have left the running set; the one left was started by the completion at 7.
  EXPECT_EQ(loop.tweens().runningCount(), 1u);
}

TEST_F(TweenFixture, TheLoopKeepsRunningTweensAliveUntilTheyEnd) {
  std::weak_ptr<Tween> weak;
  {
    auto tween = make(1);
    tween->start();
    weak = tween;
  }
  loop.advanceTo(0.5);
  // The test's own pointer went out of scope above, so the loop must be holding the tween.
  ASSERT_FALSE(weak.expired());
  EXPECT_EQ(loop.tweens().runningCount(), 1u);
  loop.advanceTo(2);
  EXPECT_EQ(completions, std::vector<double>{1});
  EXPECT_TRUE(weak.expired());
}

TEST(Tween, ADeadTargetEndsTheTweenSilently) {
  // Covers a tween in motion and one still waiting in its delay, which has reported no update when
  // its target goes.
  for (double delay : {0.0, 1.0}) {
    SCOPED_TRACE(delay);
    Rig f;
    std::weak_ptr<Tween> weak;
    {
      auto tween = f.make(2, delay);
      tween->start();
      weak = tween;
    }
    f.loop.advanceTo(0.5);
    std::size_t seen = f.updates.size();
    f.box.reset();
    // Already zero before the loop moves again.
    EXPECT_EQ(f.loop.tweens().runningCount(), 0u);
    f.loop.advanceTo(5);
    EXPECT_EQ(f.updates.size(), seen);
    EXPECT_TRUE(f.completions.empty());
    EXPECT_TRUE(weak.expired());
  }
}

TEST_F(TweenFixture, SetterTweensEndWithTheirOwner) {
  auto owner = std::make_shared<int>(0);
  double last = -1, unowned = -1;
  // With a setter the owner is only a lifetime: values go to the lambda, and the tween ends once
  // the owner expires.
  auto owned = Tween::create(
      loop, owner, [&](double v) { last = v; }, 0, 10, 1);
  auto loose = Tween::create(
      loop, [&](double v) { unowned = v; }, 0, 10, 1);
  bool completed = false;
  owned->onComplete = [&] { completed = true; };
  owned->start();
  loose->start();
  loop.advanceTo(0.5);
  EXPECT_NEAR(last, 5, 1e-9);
  owner.reset();
  loop.advanceTo(2);
  EXPECT_NEAR(last, 5, 1e-9);
  EXPECT_FALSE(completed);
  // The tween without an owner is unaffected and reaches its end.
  EXPECT_EQ(unowned, 10);
}

TEST_F(TweenFixture, StopTweensOfHaltsOnlyThatTargetsTweens) {
  auto other = std::make_shared<FilledRect>(1, 1, 0);
  auto mine = make(1);
  auto theirs = Tween::create(loop, other, Prop::alpha, 1, 0, 1);
  mine->start();
  theirs->start();
  loop.advanceTo(0.5);
  // Counted before the halt, so a value reported by the halt itself would show as well. Only mine
  // adds to updates; theirs has no callback.
  std::size_t seen = updates.size();
  // The pointer serves to pick out the tweens of that one object. They stay where they are, at 50,
  // and do not complete.
  loop.tweens().stopTweensOf(box.get());
  loop.advanceTo(2);
  EXPECT_EQ(updates.size(), seen);
  EXPECT_TRUE(completions.empty());
  EXPECT_NEAR(box->x, 50, 1e-9);
  EXPECT_EQ(other->alpha, 0);
}

}  // namespace
}  // namespace hh
