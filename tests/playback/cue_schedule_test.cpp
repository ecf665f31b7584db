// The cue schedule on a virtual clock: each tick runs its bucket's row in order (watcher, hand-
// over, cue, guard, stop), a hand-over runs once per arming, the guard keeps an unarmed one
// from running, and a stop ends the ticks.
#include "playback/cue_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "playback/lyric_display.h"
#include "tests/playback/playback_rig.h"

namespace hh::test {
namespace {

struct ScheduleRig : PlaybackRig {
  ScheduleRig(std::vector<ScheduleRow> rows, std::vector<LyricCue> cues)
      : line(ctx, metrics, LyricDisplay::Placing::once),
        schedule(loop, CueSchedule::rows(rows, cues), line) {
    schedule.stopWatcher = [this] {  // every tick of its bucket: logged once
      if (std::find(log.begin(), log.end(), "watcher") == log.end()) log.push_back("watcher");
    };
    schedule.setUp = [this](int n) { log.push_back("setUp " + std::to_string(n)); };
    schedule.recap = [this](int n) { log.push_back("recap " + std::to_string(n)); };
    schedule.stopped = [this] { log.push_back("stopped"); };
  }
  void start() { schedule.start(mixer.play(symbols.sound("merry_christmas"))); }

  LyricDisplay line;
  CueSchedule schedule;
  std::vector<std::string> log;
};

ScheduleRow row(int bucket) {
  ScheduleRow r;
  r.bucket = bucket;
  return r;
}

// Buckets are half seconds: bucket b is met by the ticks from b / 2 s on.
TEST(CueSchedule, EachRowActsInOrderAndEachHandOverOncePerArming) {
  ScheduleRow arm = row(2), handOver = row(4), rearm = row(5), recap = row(6), unarmed = row(8),
              last = row(10);
  arm.arm = rearm.arm = true;
  handOver.stopWatcher = true;
  handOver.setUp = 2;
  recap.recap = 1;
  unarmed.setUp = 3;  // no row arms it: it never runs
  last.stop = true;
  ScheduleRig rig({arm, handOver, rearm, recap, unarmed, last},
                  {{4, "Two", 2.0, 2.3}, {6, "One", 3.0, 3.2}});
  rig.schedule.handOver([&] { rig.log.push_back("start"); });  // the start of play
  rig.start();
  rig.runTo(2.25);
  rig.schedule.handOver([&] { rig.log.push_back("refused"); });  // the guard is set
  rig.runTo(6);
  EXPECT_EQ(rig.log,
            (std::vector<std::string>{"start", "watcher", "setUp 2", "recap 1", "stopped"}));
  std::vector<trace::Json> lines = rig.events("lyric");
  ASSERT_EQ(lines.size(), 2u);  // once each, though every tick of the bucket meets it
  EXPECT_EQ(lines[0]["text"], "Two");
  EXPECT_EQ(lines[0]["bucket"], 4);
  EXPECT_EQ(lines[1]["bucket"], 6);
  EXPECT_FALSE(rig.schedule.running());
  const double position = rig.line.lyrics_position;
  EXPECT_EQ(position, 10);
  rig.runTo(7);
  EXPECT_EQ(rig.line.lyrics_position, position);  // no tick any more
}

TEST(CueSchedule, StartingAgainKeepsOneTick) {
  ScheduleRig rig({}, {});
  const std::size_t timers = rig.loop.timerCount();
  rig.start();
  rig.start();
  EXPECT_EQ(rig.loop.timerCount(), timers + 1);
  rig.schedule.stop();
  EXPECT_EQ(rig.loop.timerCount(), timers);
}

// The line placed once: every line it shows brings the base copy second from the top, the
// highlight copy to the top and the mask third from the top (read at the first tick of each
// bucket: a wipe shorter than its bucket lets a later tick show the line again).
TEST(LyricDisplay, PlacedOnceAndBroughtForwardByThreeMoves) {
  ScheduleRig rig({}, {{1, "One", 0.5, 0.7}, {3, "Three", 1.5, 1.7}});
  auto other = std::make_shared<Clip>();
  other->name = "character";
  EXPECT_TRUE(rig.line.lineShown());  // on the display from the start, empty
  rig.root->addChild(other);          // placed since: on top
  rig.start();
  rig.runTo(0.55);  // the first tick of the first line's bucket
  auto topFour = [&] {
    std::vector<std::string> names;
    const auto& kids = rig.root->children();
    for (std::size_t i = kids.size() - 4; i < kids.size(); ++i) names.push_back(kids[i]->name);
    return names;
  };
  EXPECT_EQ(topFour(),
            (std::vector<std::string>{"lyrics_movie2", "mask_mc", "character", "lyrics_movie"}));
  rig.runTo(1.55);  // a lyric object was on top: mask, base, highlight
  std::vector<std::string> top = topFour();
  EXPECT_EQ(std::vector<std::string>(top.begin() + 1, top.end()),
            (std::vector<std::string>{"mask_mc", "lyrics_movie2", "lyrics_movie"}));
}

}  // namespace
}  // namespace hh::test
