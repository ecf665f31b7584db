/*
 * Pins down the order and the instants at which the loop delivers timers, one-shots, posted
 * callbacks and tween completions, and what happens when they are removed, cancelled or outlived
 * by their owner. Callbacks write to local logs or counters while the test advances a virtual
 * clock, and the logs are then compared. Instants are compared exactly in most places, because the
 * expected times are whole nanoseconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/time/loop.h"
#include "platform/time/tween.h"

namespace hh {
namespace {

using Kind = Loop::Kind;

// Everything due at t = 1 (frame 24 at 24 fps), scheduled in the opposite order of delivery.
TEST(LoopEvents, EqualInstantsAreDeliveredByKind) {
  Loop loop(24);
  std::vector<std::string> log;
  // The text is captured by value, since the callback runs long after note has returned; the log
  // is shared by reference.
  auto note = [&](std::string what) { return [&log, what] { log.push_back(what); }; };
  loop.at(1.0, Kind::focus, note("focus"));
  loop.at(1.0, Kind::input, note("input"));
  loop.at(1.0, Kind::notify, note("notify"));
  auto tween = Tween::create(
      loop, [](double) {}, 0, 1, 1.0);
  tween->onComplete = note("tween");
  tween->start();
  loop.advanceTo(0.5);
  loop.addTimer(0.5, note("timer"), 1);  // created at 0.5: ticks at 1.0
  loop.addFrameListener([&] {
    if (loop.now() == 1.0) {
      log.push_back("frame");
      loop.post(Kind::notify, note("posted"));  // at the current instant, after what was queued
      loop.post(Kind::frame, note("posted frame"));
    }
  });

  loop.advanceTo(1.0);
  // Kind decides before age: the posted frame callback overtakes the timer that was already
  // waiting. Within one kind the earlier entry goes first, so "posted" follows "notify" but still
  // precedes "input".
  EXPECT_EQ(log, (std::vector<std::string>{"frame", "posted frame", "timer", "tween", "notify",
                                           "posted", "input", "focus"}));
}

TEST(LoopEvents, TimerTicksStayExactOverLongRuns) {
  Loop loop(24);
  loop.advanceTo(0.25);  // ticks count from the timer's creation
  long ticks = 0, offBeat = 0;
  double last = 0;
  loop.addTimer(0.1, [&] {
    ++ticks;
    last = loop.now();
    // The expected time is computed in whole nanoseconds and divided once: tick 3 is due at
    // 550,000,000 ns, or 0.55. Adding 0.1 repeatedly as a double would drift away from it. The LL
    // suffix keeps the product in 64 bits where long has only 32.
    if (last != (250'000'000 + ticks * 100'000'000LL) / 1e9) ++offBeat;
  });
  loop.advanceTo(600.25);
  EXPECT_EQ(ticks, 6000);
  EXPECT_EQ(offBeat, 0);
  EXPECT_EQ(last, 600.25);
}

TEST(LoopEvents, TimersRunTheirRepeatCount) {
  struct Case {
    int repeat;
    int ticksIn1s;
    std::size_t countAfter;
  };
  // A repeat of 0 means without end. The tick at exactly 1.0 counts, which makes ten; with 15
  // repeats five are still to come, so that timer remains registered.
  for (Case c : std::vector<Case>{{0, 10, 1}, {1, 1, 0}, {3, 3, 0}, {15, 10, 1}}) {
    SCOPED_TRACE(c.repeat);
    Loop loop(24);
    int ticks = 0;
    loop.addTimer(
        0.1, [&] { ++ticks; }, c.repeat);
    EXPECT_EQ(loop.timerCount(), 1u);
    loop.advanceTo(1.0);
    EXPECT_EQ(ticks, c.ticksIn1s);
    EXPECT_EQ(loop.timerCount(), c.countAfter);
  }
}

TEST(LoopEvents, CallbacksRemoveTimersAndEvents) {
  Loop loop(24);
  std::string log;
  int ticks = 0;
  // The callbacks capture these by reference and so see handles assigned after they were
  // registered.
  Handle self = 0, later = 0, event = 0;
  self = loop.addTimer(0.1, [&] {
    log += 's';
    if (++ticks == 2) later = loop.addTimer(0.1, [&] { log += 'L'; });  // due with tick 3
    if (ticks == 3) {
      loop.removeTimer(self);
      loop.removeTimer(later);  // due at this same instant, not yet delivered
      loop.cancel(event);
    }
  });
  event = loop.at(0.5, Kind::notify, [&] { log += 'E'; });
  loop.at(0.1, Kind::notify, [&] { log += 'n'; });
  loop.advanceTo(2);
  // At 0.1 the timer precedes the notify event, giving "sn"; ticks 2 and 3 add "ss". Tick 3
  // removes everything left, so neither 'L' nor 'E' appears.
  EXPECT_EQ(log, "snss");
  EXPECT_EQ(loop.timerCount(), 0u);
}

TEST(LoopEvents, OwnedTimersEndWithTheirOwner) {
  Loop loop(24);
  auto owner = std::make_shared<int>(0);
  auto keeper = std::make_shared<int>(0);
  int ownedTicks = 0, keptTicks = 0, plainTicks = 0;
  loop.addTimer(owner, 0.1, [&] { ++ownedTicks; });
  loop.addTimer(keeper, 0.1, [&] { ++keptTicks; });
  loop.addTimer(0.1, [&] { ++plainTicks; });
  loop.addFrameListener(keeper, [] {});
  loop.advanceTo(0.35);
  owner.reset();
  // The count drops as soon as the owner is gone, without waiting for another tick.
  EXPECT_EQ(loop.timerCount(), 2u);
  loop.advanceTo(0.55);
  // One call removes both the timer and the frame listener registered under this owner.
  loop.removeListenersOf(keeper.get());
  EXPECT_EQ(loop.timerCount(), 1u);
  EXPECT_EQ(loop.frameListenerCount(), 0u);
  loop.advanceTo(1.0);
  EXPECT_EQ(ownedTicks, 3);
  EXPECT_EQ(keptTicks, 5);
  EXPECT_EQ(plainTicks, 10);
}

TEST(LoopEvents, OneShotsInThePastRunNowAndCancelledOnesNever) {
  Loop loop(24);
  loop.advanceTo(1.0);
  std::vector<double> at;
  loop.at(0.5, Kind::notify, [&] { at.push_back(loop.now()); });
  Handle gone = loop.at(1.5, Kind::notify, [&] { at.push_back(-1); });
  loop.at(1.5, Kind::notify, [&] { at.push_back(loop.now()); });
  loop.cancel(gone);
  loop.cancel(gone);  // twice is harmless
  loop.advanceTo(2.0);
  // The one-shot asked for 0.5 sees the clock at 1.0, since time is not turned back for it. A -1
  // here would mean that the cancelled one ran.
  EXPECT_EQ(at, (std::vector<double>{1.0, 1.5}));
}

TEST(LoopEvents, StepInsideACallbackDeliversNothing) {
  Loop loop(24);
  // Starts true, so that a false at the end also proves that the callback ran.
  bool nested = true;
  int events = 0;
  loop.afterEvent = [&] { ++events; };
  loop.at(0.01, Kind::notify, [&] { nested = loop.step(1.0); });
  loop.advanceTo(1.0);
  EXPECT_FALSE(nested);
  EXPECT_EQ(events, 25);  // the one-shot and 24 frames, each followed by afterEvent
}

TEST(LoopEvents, PostFromAnotherThreadIsDeliveredOnTheLoopAtTheCurrentTime) {
  Loop loop(24);
  loop.advanceTo(0.3);
  std::thread::id ranOn, wokeOn;
  double ranAt = -1;
  // A backend asleep in its own wait is woken from the posting thread.
  loop.setWakeUp([&] { wokeOn = std::this_thread::get_id(); });
  std::thread poster([&] {
    loop.post(Kind::notify, [&] {
      ranOn = std::this_thread::get_id();
      ranAt = loop.now();
    });
  });
  // Read before the join, because a joined thread no longer reports its id.
  const std::thread::id posterId = poster.get_id();
  // The join also orders the write to wokeOn before the read below, so the two threads do not
  // race.
  poster.join();
  EXPECT_EQ(wokeOn, posterId);
  // The posted callback is due now, ahead of the next frame at 8/24 s.
  EXPECT_EQ(loop.nextDue(), 0.3);
  EXPECT_TRUE(loop.step(0.3));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(ranAt, 0.3);
  EXPECT_FALSE(loop.step(0.3));
}

TEST(LoopEvents, TeardownDropsPendingCallbacksWithoutRunningThem) {
  bool ran = false;
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> weak = token;
  {
    Loop loop(24);
    loop.at(5, Kind::notify, [&ran, token] { ran = true; });
    loop.addTimer(1, [token] {});
    loop.addFrameListener([token] {});
    loop.post(Kind::notify, [token] {});
    auto t = Tween::create(
        loop, [token](double) {}, 0, 1, 10);
    t->start();
    // From here only the callbacks held by the loop and the tween keep the token alive, so its
    // expiry after the block shows that all five were released.
    token.reset();
  }
  EXPECT_FALSE(ran);
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace hh
