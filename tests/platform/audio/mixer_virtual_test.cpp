/*
 * Checks the mixer on virtual time, where positions and ends follow the loop's clock, so a test
 * moves playback with advanceTo() and then reads the channels, completion counts and trace texts.
 * Several tests build a Loop and Mixer for each case; they point the fixture's clockLoop at that
 * loop so that trace times come from it, and set it back before the loop is destroyed. A sound
 * that runs out is traced as "done" before its handler runs, while a stopped one is traced as
 * "stop" and completes nothing.
 */
#include <gtest/gtest.h>

#include "mixer_fixture.h"

namespace hh {
namespace {

using test::Event;
using Strings = std::vector<std::string>;

class AudioVirtualMixer : public test::MixerFixture {
 protected:
  Mixer mixer{loop, Mixer::Clock::virtualTime};
};

// A 2 s sound started at t = 1, seen at various later times.
TEST_F(AudioVirtualMixer, PositionFollowsTheLoopClockUntilTheEnd) {
  struct Case {
    double t;
    double position;
    bool playing;
  };
  // The sound ends at 1 + 2 = 3 s, and at exactly 3.0 it must already be over. Later the position
  // stays at the duration.
  const std::vector<Case> cases = {
      {1.0, 0, true},     {1.25, 250, true},  {2.999, 1999, true},
      {3.0, 2000, false}, {7.5, 2000, false},
  };
  for (const Case& c : cases) {
    Loop caseLoop;
    clockLoop = &caseLoop;
    events.clear();
    Mixer m(caseLoop, Mixer::Clock::virtualTime);
    caseLoop.advanceTo(1.0);
    ChannelPtr ch = m.play(test::silence("song", 2000));
    int completions = 0;
    ch->setOnComplete([&] { ++completions; });

    caseLoop.advanceTo(c.t);
    EXPECT_NEAR(ch->position(), c.position, 1e-6) << "t=" << c.t;
    EXPECT_EQ(ch->playing(), c.playing) << "t=" << c.t;
    EXPECT_EQ(m.playingCount(), c.playing ? 1u : 0u) << "t=" << c.t;
    EXPECT_EQ(completions, c.playing ? 0 : 1) << "t=" << c.t;
    ASSERT_EQ(events.size(), c.playing ? 1u : 2u) << "t=" << c.t;
    EXPECT_EQ(events[0].text, "sound song 1");
    if (!c.playing) {
      EXPECT_EQ(events[1].text, "done 1");
      // The event carries the time of the end itself, even when a single advance jumps to 7.5.
      EXPECT_NEAR(events[1].t, 3.0, 1e-6);
    }
    clockLoop = &loop;
  }
}

// A sound and a 0.1 s timer started by one event read whole positions at every tick, whatever
// the instant: the lyric line's half-second buckets must never come a tick late because a tap
// landed at 131.008333 s rather than on a round number.
TEST_F(AudioVirtualMixer, ATimerStartedWithTheSoundReadsExactPositionsAtAnyInstant) {
  for (int i = 0; i < 20; ++i) {
    Loop caseLoop;
    clockLoop = &caseLoop;
    Mixer m(caseLoop, Mixer::Clock::virtualTime);
    // The 20 starts are 1/480 s apart and spread over just under 1/24 s, so most are not round
    // numbers in binary or decimal.
    const double start = 131.008333 + i / (20.0 * 24.0);
    caseLoop.advanceTo(start);
    ChannelPtr ch;
    std::vector<double> seen;
    // Playing and adding the timer inside one event gives both the same starting instant, which
    // the exact comparison below relies on.
    caseLoop.at(caseLoop.now(), Loop::Kind::input, [&] {
      ch = m.play(test::silence("song", 60000));
      caseLoop.addTimer(0.1, [&] { seen.push_back(ch->position()); });
    });
    caseLoop.advanceTo(start + 30);
    // 30 s hold 300 ticks, but rounding may push the last one just past the end, so 299 are
    // enough.
    ASSERT_GE(seen.size(), 299u) << "start " << start;
    // Compared without tolerance: tick 4, the fifth, must read exactly 500, as a value a hair
    // below would fall in the bucket before. The song lasts 60 s, so its end does not interfere.
    for (std::size_t k = 0; k < seen.size(); ++k)
      ASSERT_EQ(seen[k], 100.0 * static_cast<double>(k + 1)) << "start " << start << " tick " << k;
    clockLoop = &loop;
  }
}

TEST_F(AudioVirtualMixer, StopFreezesThePositionAndNeverCompletes) {
  // The stops fall at the very start, in the middle and 0.1 ms before the end; stopping at 1.5
  // keeps the position at 500.
  for (double stopAt : {1.0, 1.5, 2.9999}) {
    Loop caseLoop;
    clockLoop = &caseLoop;
    events.clear();
    Mixer m(caseLoop, Mixer::Clock::virtualTime);
    caseLoop.advanceTo(1.0);
    ChannelPtr ch = m.play(test::silence("song", 2000));
    int completions = 0;
    ch->setOnComplete([&] { ++completions; });

    caseLoop.advanceTo(stopAt);
    ch->stop();
    const double expected = (stopAt - 1.0) * 1000;
    EXPECT_NEAR(ch->position(), expected, 1e-6);
    ch->stop();  // a second stop reports nothing
    // A handler set after the stop must not run either, neither now nor when the loop passes the
    // old end. Adding 100 would tell it from the first handler.
    ch->setOnComplete([&] { completions += 100; });
    caseLoop.advanceTo(10);

    EXPECT_NEAR(ch->position(), expected, 1e-6) << stopAt;
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(completions, 0) << stopAt;
    EXPECT_EQ(texts(), (Strings{"sound song 1", "stop 1"})) << stopAt;
    EXPECT_EQ(m.playingCount(), 0u);
    clockLoop = &loop;
  }
}

TEST_F(AudioVirtualMixer, StopAllStopsEachPlayingChannelThenReports) {
  auto shortSound = test::silence("short", 500);
  auto longSound = test::silence("long", 2000);
  std::vector<ChannelPtr> chs = {mixer.play(shortSound), mixer.play(longSound),
                                 mixer.play(longSound)};
  int completions = 0;
  for (auto& ch : chs) ch->setOnComplete([&] { ++completions; });
  // The short sound ended at 0.5 and accounts for the one completion; the two long ones are
  // halfway through.
  loop.advanceTo(1.0);
  EXPECT_EQ(mixer.playingCount(), 2u);

  mixer.stopAll();
  EXPECT_EQ(mixer.playingCount(), 0u);
  loop.advanceTo(5.0);
  mixer.stopAll();  // nothing left to stop

  EXPECT_EQ(completions, 1);
  // Each channel's stop comes before "stopall", and the second call still reports itself although
  // nothing was playing.
  EXPECT_EQ(texts(), (Strings{"sound short 1", "sound long 2", "sound long 3", "done 1", "stop 2",
                              "stop 3", "stopall", "stopall"}));
  EXPECT_NEAR(chs[1]->position(), 1000, 1e-6);
}

TEST_F(AudioVirtualMixer, IdsNumberPlaybacksAndAreNeverReused) {
  auto s = test::silence("s", 100);
  std::vector<int> ids;
  for (int i = 0; i < 6; ++i) {
    ChannelPtr ch = mixer.play(s);
    ids.push_back(ch->id);
    if (i % 2) ch->stop();
    if (i == 3) mixer.stopAll();
    // The step grows from 0 to 0.25 s, so new playbacks begin while earlier ones run, after they
    // were stopped and after they ended. None of this may free an id.
    loop.advanceTo(loop.now() + 0.05 * i);
  }
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  std::vector<int> traced;
  for (const Event& e : events) {
    // Skips the eight characters of "sound s ", which fits because the sound's name is one letter.
    if (e.text.starts_with("sound")) traced.push_back(std::stoi(e.text.substr(8)));
  }
  EXPECT_EQ(traced, ids);
}

TEST_F(AudioVirtualMixer, OverlappingPlaybacksOfOneSoundRunIndependently) {
  auto s = test::silence("bell", 1000);
  ChannelPtr first = mixer.play(s);
  loop.advanceTo(0.4);
  ChannelPtr second = mixer.play(s);
  // Each position counts from its own start: 0.7 - 0 and 0.7 - 0.4 s. The ends follow at 1.0 and
  // 1.4.
  loop.advanceTo(0.7);
  EXPECT_NEAR(first->position(), 700, 1e-6);
  EXPECT_NEAR(second->position(), 300, 1e-6);
  EXPECT_EQ(mixer.playingCount(), 2u);

  loop.advanceTo(1.2);
  EXPECT_FALSE(first->playing());
  EXPECT_TRUE(second->playing());
  loop.advanceTo(2.0);
  ASSERT_EQ(texts(), (Strings{"sound bell 1", "sound bell 2", "done 1", "done 2"}));
  EXPECT_NEAR(events[2].t, 1.0, 1e-6);
  EXPECT_NEAR(events[3].t, 1.4, 1e-6);
}

TEST_F(AudioVirtualMixer, CompletionHandlerRunsOnceAfterDone) {
  auto s = test::silence("s", 100);
  struct Case {
    const char* label;
    int handlersSet;  // each replaces the previous one
    bool clear;
    bool dropChannel;
    int expected;  // id of the handler that runs, 0 for none
  };
  const std::vector<Case> cases = {
      {"one handler", 1, false, false, 1},
      {"replaced", 3, false, false, 3},
      {"cleared", 2, true, false, 0},
      {"channel dropped by its owner", 1, false, true, 1},
  };
  for (const Case& c : cases) {
    events.clear();
    std::vector<int> ran;
    ChannelPtr ch = mixer.play(s);
    // Read before the channel may be dropped below; ids go on from case to case because the mixer
    // is shared.
    const int id = ch->id;
    for (int h = 1; h <= c.handlersSet; ++h) {
      // A strong pointer here would make the channel own a handler that owns the channel. That
      // lock() succeeds after the owner let go shows that a playing channel is kept alive without
      // it.
      ch->setOnComplete([&, h, weak = std::weak_ptr<Channel>(ch)] {
        ran.push_back(h);
        auto self = weak.lock();
        ASSERT_TRUE(self);
        EXPECT_FALSE(self->playing());
        EXPECT_EQ(events.back().text, "done " + std::to_string(self->id));
      });
    }
    if (c.clear) ch->clearOnComplete();
    if (c.dropChannel) ch.reset();
    loop.advanceTo(loop.now() + 1);
    EXPECT_EQ(ran, c.expected ? std::vector<int>{c.expected} : std::vector<int>{}) << c.label;
    EXPECT_EQ(texts(), (Strings{"sound s " + std::to_string(id), "done " + std::to_string(id)}))
        << c.label;
  }
}

// The background rotation's pattern: each completion starts the next track.
TEST_F(AudioVirtualMixer, HandlerMayStartTheNextPlayback) {
  auto track = test::silence("track", 1000);
  int left = 3;
  std::function<void(ChannelPtr)> attach = [&](ChannelPtr ch) {
    ch->setOnComplete([&] {
      // left goes 3, 2, 1, 0, so two more tracks follow the first. Capturing attach by reference
      // lets the handler call it again.
      if (--left > 0) attach(mixer.play(track));
    });
  };
  attach(mixer.play(track));
  // One advance runs the whole chain: each track starts at the instant the last one ended, so the
  // third ends at 3.0 and not at 10.
  loop.advanceTo(10);
  EXPECT_EQ(texts(), (Strings{"sound track 1", "done 1", "sound track 2", "done 2", "sound track 3",
                              "done 3"}));
  EXPECT_NEAR(events[5].t, 3.0, 1e-6);
}

TEST_F(AudioVirtualMixer, EdgeSounds) {
  // A null sound still gives a channel that can be used, with id 0. It takes no number, as the
  // next real playback gets 1.
  ChannelPtr none = mixer.play(nullptr);
  EXPECT_EQ(none->id, 0);
  EXPECT_FALSE(none->playing());
  none->stop();

  ChannelPtr idle = Channel::idle();
  EXPECT_EQ(idle->position(), 0);
  idle->stop();
  EXPECT_TRUE(events.empty()) << "idle channels report nothing";

  ChannelPtr empty = mixer.play(test::silence("empty", 0));
  // Even a sound of no length ends through the loop and not inside play(), which leaves the caller
  // time to set a handler.
  EXPECT_TRUE(empty->playing());
  loop.advanceTo(0.001);
  EXPECT_FALSE(empty->playing());
  EXPECT_EQ(texts(), (Strings{"sound empty 1", "done 1"}));

  // Filled with ones, so mix() has to write the zeros and not just leave the buffer alone.
  std::vector<float> out(64, 1.0f);
  mixer.mix(out.data(), 32);
  EXPECT_EQ(out, std::vector<float>(64, 0.0f)) << "virtual time mixes silence";
}

}  // namespace
}  // namespace hh
