// The cue schedule as the scene file gives it and the song file's cues join it: every
// hand-over armed by exactly one earlier row, the recaps counting down within every day, the
// cues in their buckets.
#include <gtest/gtest.h>

#include <map>

#include "playback/cue_files.h"
#include "playback/cue_schedule.h"
#include "tests/songs/twelve_days/twelve_days_rig.h"

namespace hh::test {
namespace {

std::vector<CueSchedule::Row> joinedRows() {
  CueTableSet cues;
  std::string error;
  EXPECT_TRUE(loadCueTables(packDir() + "/songs", cues, error)) << error;
  return CueSchedule::rows(twelveDaysFile().cueSchedule, cues["thumb2"]);
}

// The scene each hand-over shows, in schedule order, and the bucket of each: the days' own
// scenes from day 2 on, each followed by the recaps from the day before down to scene 1.
TEST(TwelveDaysSchedule, EveryHandOverIsArmedOnceAndTheRecapsCountDown) {
  int arms = 0, setUps = 0, recaps = 0;
  bool armed = false;
  int shown = 1;  // scene 1 is set up by the start of play
  int lastArm = -1;
  for (const ScheduleRow& r : twelveDaysFile().cueSchedule) {
    SCOPED_TRACE("bucket " + std::to_string(r.bucket));
    EXPECT_FALSE(r.setUp && r.recap);
    if (r.setUp || r.recap) {
      EXPECT_TRUE(armed) << "a hand-over no row armed";
      armed = false;
      if (r.setUp) {
        ++setUps;
        EXPECT_EQ(r.setUp, setUps + 1);  // days 2 to 12 in order
        EXPECT_EQ(shown, 1) << "a day follows the recap of scene 1 (or day 1)";
        shown = r.setUp;
      } else {
        ++recaps;
        EXPECT_EQ(r.recap, shown - 1) << "a recap follows the scene numbered one higher";
        shown = r.recap;
      }
    }
    if (r.arm) {
      ++arms;
      EXPECT_GT(r.bucket, lastArm);
      lastArm = r.bucket;
      armed = true;
    }
  }
  EXPECT_EQ(setUps, 11);
  EXPECT_EQ(recaps, 66);
  EXPECT_EQ(arms, 78);
  EXPECT_EQ(shown, 1);
}

TEST(TwelveDaysSchedule, TheWatcherOfScene1AndTheTickStopWhereTheSongSays) {
  std::map<int, ScheduleRow> byBucket;
  for (const ScheduleRow& r : twelveDaysFile().cueSchedule) byBucket[r.bucket] = r;
  for (const auto& [bucket, r] : byBucket) {
    EXPECT_EQ(r.stopWatcher, bucket == 35) << bucket;
    EXPECT_EQ(r.stop, bucket == 535) << bucket;
  }
  EXPECT_EQ(byBucket[35].setUp, 2);
  EXPECT_TRUE(byBucket[534].arm);
  EXPECT_EQ(byBucket.rbegin()->first, 535);
}

TEST(TwelveDaysSchedule, The71CuesJoinTheRowsOfTheirBuckets) {
  const std::vector<CueSchedule::Row> rows = joinedRows();
  int cues = 0, blank = 0;
  std::map<int, const CueSchedule::Row*> at;
  for (const CueSchedule::Row& r : rows) {
    at[r.actions.bucket] = &r;
    if (!r.cue) continue;
    ++cues;
    if (r.cue->text == " ") ++blank;
  }
  EXPECT_EQ(cues, 71);
  EXPECT_EQ(blank, 4);
  // The telling rows: day 1's gift line arms day 2; day 12's opening line comes with its
  // hand-over; the last sung line with the recap of scene 2 on day 12.
  ASSERT_TRUE(at[28]->cue);
  EXPECT_TRUE(at[28]->actions.arm);
  EXPECT_DOUBLE_EQ(at[28]->cue->start, 14);
  EXPECT_DOUBLE_EQ(at[28]->cue->end, 16.5);
  ASSERT_TRUE(at[465]->cue);
  EXPECT_EQ(at[465]->actions.setUp, 12);
  EXPECT_DOUBLE_EQ(at[465]->cue->start, 232.965594);
  ASSERT_TRUE(at[521]->cue);
  EXPECT_EQ(at[521]->actions.recap, 2);
  EXPECT_DOUBLE_EQ(at[521]->cue->end, 266.24539);
  ASSERT_TRUE(at[18]->cue);
  EXPECT_DOUBLE_EQ(at[18]->cue->start, 9.314974);
  // Apart from day 1's gift line and the closing blank line, an arming row carries nothing else.
  for (const CueSchedule::Row& r : rows) {
    if (!r.actions.arm) continue;
    const int b = r.actions.bucket;
    EXPECT_FALSE(r.actions.setUp || r.actions.recap) << b;
    EXPECT_EQ(r.cue.has_value(), b == 28 || b == 534) << b;
  }
}

}  // namespace
}  // namespace hh::test
