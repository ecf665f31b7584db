/*
 * Checks when frames fall, what happens within one frame and how frame listeners may change the
 * registrations while they run. The first tests compare the clock and the frame counter with
 * computed values. The listener tests share a fixture whose log gets a letter for each run and a
 * bar for each draw, so that one string shows both order and frame boundaries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/display/clip.h"
#include "platform/display/shape.h"
#include "platform/time/loop.h"
#include "platform/time/tween.h"

namespace hh {
namespace {

TEST(LoopFrames, FrameKFallsOnItsExactInstantWithoutDrift) {
  for (double fps : {24.0, 25.0, 30.0, 60.0}) {
    SCOPED_TRACE(fps);
    Loop loop(fps);
    long k = 0;
    long late = 0;
    loop.addFrameListener([&] {
      ++k;
      // Each instant is derived from the frame number and rounded once. At 24 fps frame 1 falls at
      // 41,666,667 ns; adding that rounded period up instead would be 8 ns late after 24 frames
      // and 4,800 ns late after 600 s.
      double expected = std::llround(static_cast<double>(k) * 1e9 / fps) / 1e9;
      if (loop.now() != expected) ++late;
    });
    loop.advanceTo(600);
    EXPECT_EQ(loop.frameCount(), std::lround(600 * fps));
    EXPECT_EQ(late, 0);
    EXPECT_EQ(loop.now(), 600.0);
  }
}

TEST(LoopFrames, StepDeliversOneDueEventAndAdvanceToLeavesTheClockThere) {
  Loop loop(24);
  EXPECT_NEAR(loop.nextDue(), 1 / 24.0, 1e-9);  // to the nanosecond
  EXPECT_FALSE(loop.step(0.04));                // frame 1 is at 0.041666...
  EXPECT_EQ(loop.now(), 0);
  // The limit is 0.05, but the clock stops at the event's own instant, 1/24 s.
  EXPECT_TRUE(loop.step(0.05));
  EXPECT_NEAR(loop.now(), 1 / 24.0, 1e-9);
  EXPECT_EQ(loop.frameCount(), 1);
  // Frame 12 falls at 0.5 and frame 13 after 0.54, so the clock ends between two frames, at the
  // time asked for.
  loop.advanceTo(0.51);
  EXPECT_EQ(loop.frameCount(), 12);
  EXPECT_EQ(loop.now(), 0.51);
  loop.advanceTo(0.2);  // time never runs backwards
  EXPECT_EQ(loop.now(), 0.51);
}

// A timeline with a length but no content, enough for a clip to step through.
TimelinePtr frames(int n) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = n;
  return t;
}

// One frame: the clips advance, then the listeners run, then the tweens step, then it is drawn.
TEST(LoopFrames, ListenersSeeTheFrameJustEnteredAndTweensStepBeforeDrawing) {
  Loop loop(24);
  auto root = std::make_shared<Clip>(frames(3));
  auto box = std::make_shared<FilledRect>(10, 10, 0xff0000ff);
  root->addChild(box);
  loop.setRoot(root);
  auto tween = Tween::create(loop, box, Prop::x, 0, 24, 1);  // one pixel per frame
  tween->start();

  struct Seen {
    int clipFrame;
    long frameCount;
    double xBefore, xDrawn;
  };
  std::vector<Seen> seen;
  loop.addFrameListener([&] {
    // The last field is a placeholder that onDraw fills in. That relies on the listener having run
    // first in the same frame; otherwise back() would be called on an empty vector.
    seen.push_back({root->currentFrame(), loop.frameCount(), box->x, 0});
  });
  loop.onDraw = [&] { seen.back().xDrawn = box->x; };
  loop.advanceTo(4 / 24.0);

  ASSERT_EQ(seen.size(), 4u);
  // The clip has already left frame 1 when the first listener runs, and wraps from 3 to 1.
  const int expectedClipFrame[] = {2, 3, 1, 2};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].clipFrame, expectedClipFrame[i]);
    // The counter goes up only after the listeners: they see 0 to 3, and it reads 4 once the last
    // frame is done.
    EXPECT_EQ(seen[i].frameCount, i);
    EXPECT_NEAR(seen[i].xBefore, i, 1e-6);  // frames fall on whole nanoseconds
    EXPECT_NEAR(seen[i].xDrawn, i + 1, 1e-6);
  }
  EXPECT_EQ(loop.frameCount(), 4);
}

// Listeners change the registrations while the frame's listeners run.
struct ListenerFixture : ::testing::Test {
  Loop loop{24};
  std::string log;  // one letter per run, '|' between frames
  Handle a = 0, b = 0, c = 0;

  void SetUp() override {
    // Drawing comes after the listeners, so the bar closes the frame whose letters precede it.
    loop.onDraw = [this] { log += '|'; };
  }
  // Inside the fixture this hides the free function of the same name, which builds a timeline.
  void frames(int n) { loop.advanceTo(loop.now() + n / 24.0); }
};

TEST_F(ListenerFixture, AddedDuringAFrameFirstRunsNextFrame) {
  a = loop.addFrameListener([this] {
    log += 'a';
    // Zero stands for "not yet added", so b is registered once although a runs every frame.
    if (!b) b = loop.addFrameListener([this] { log += 'b'; });
  });
  frames(3);
  EXPECT_EQ(log, "a|ab|ab|");
  EXPECT_EQ(loop.frameListenerCount(), 2u);
}

TEST_F(ListenerFixture, RemovedDuringAFrameDoesNotRunAgain) {
  a = loop.addFrameListener([this] {
    log += 'a';
    loop.removeFrameListener(c);  // later in the order: skipped this very frame
    loop.removeFrameListener(a);  // itself
  });
  b = loop.addFrameListener([this] { log += 'b'; });
  c = loop.addFrameListener([this] { log += 'c'; });
  frames(2);
  EXPECT_EQ(log, "ab|b|");
  EXPECT_EQ(loop.frameListenerCount(), 1u);
}

TEST_F(ListenerFixture, ListenersOfAnExpiredOwnerAreDroppedAndNotCounted) {
  auto owner = std::make_shared<int>(0);
  auto other = std::make_shared<int>(0);
  loop.addFrameListener(owner, [this] { log += 'o'; });
  loop.addFrameListener(other, [this] { log += 'p'; });
  loop.addFrameListener([this] { log += 'x'; });
  frames(1);
  EXPECT_EQ(loop.frameListenerCount(), 3u);
  owner.reset();
  // Checked before the next frame: an expired owner's listener is left out of the count at once.
  EXPECT_EQ(loop.frameListenerCount(), 2u);
  frames(1);
  loop.removeListenersOf(other.get());
  EXPECT_EQ(loop.frameListenerCount(), 1u);
  frames(1);
  EXPECT_EQ(log, "opx|px|x|");
}

TEST_F(ListenerFixture, AListenerThatDropsItsOwnOwnerFinishesSafely) {
  auto owner = std::make_shared<std::string>("alive");
  std::weak_ptr<std::string> weak = owner;
  // The raw pointer stays readable after the reset only because of the loop's own reference. Once
  // the call returns that goes too, so the second frame logs just a bar.
  loop.addFrameListener(owner, [this, raw = owner.get(), &owner] {
    owner.reset();  // the loop holds the owner for the duration of the call
    log += *raw == "alive" ? 'k' : '?';
  });
  frames(2);
  EXPECT_EQ(log, "k||");
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(loop.frameListenerCount(), 0u);
}

TEST_F(ListenerFixture, ADroppedListenerMayUnhookOthersAsItIsDestroyed) {
  struct Unhook {
    Loop& loop;
    Handle listener = 0, timer = 0;
    explicit Unhook(Loop& loop) : loop(loop) {}
    // Runs inside the loop's own clean-up, when the callback holding the last reference is
    // destroyed, so both removals re-enter the loop. The loop must outlive this object.
    ~Unhook() {
      loop.removeFrameListener(listener);
      loop.removeTimer(timer);
    }
  };
  auto unhook = std::make_shared<Unhook>(loop);
  a = loop.addFrameListener([this, unhook] {
    log += 'a';
    loop.removeFrameListener(a);
  });
  unhook->listener = loop.addFrameListener([this] { log += 'b'; });
  unhook->timer = loop.addTimer(0.01, [this] { log += 't'; });
  // Leaves the callback of a as the only holder, so removing a is what triggers the destructor.
  unhook.reset();
  frames(2);
  // The timer ticks at 0.01 to 0.04, before frame 1 at about 0.0417. b still gets its turn in that
  // frame, then it and the timer are gone.
  EXPECT_EQ(log, "ttttab||");
  EXPECT_EQ(loop.frameListenerCount(), 0u);
  EXPECT_EQ(loop.timerCount(), 0u);
}

}  // namespace
}  // namespace hh
