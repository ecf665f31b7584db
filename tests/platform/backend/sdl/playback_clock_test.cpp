// One playback's position from the stream's: where it starts in the stream, torn reads, its end.
#include "platform/backend/sdl/playback_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hh {
namespace {

constexpr double kMs = 48;  // frames per millisecond at 48 kHz

// A reading: the playback's frames mixed, then the stream's delivered and heard frames.
struct Reading {
  std::int64_t mine, delivered;
  double heard;
  double expectMs;
};

struct Case {
  std::string name;
  std::vector<Reading> readings;
};

TEST(PlaybackClockTest, PositionIsTheHeardPartOfThePlayback) {
  const std::vector<Case> cases = {
      {"not mixed yet", {{0, 4800, 4000, 0}}},
      {"mixed but not yet heard", {{960, 4800, 3000, 0}}},
      // Started at stream frame 3840: heard 4320 is 480 frames into it.
      {"steady", {{960, 4800, 4320, 10}, {1920, 5760, 5280, 30}}},
      // The audio thread counted a new buffer for the stream but had not mixed it yet: the
      // start looks 960 frames later, so the position lags; the next reading sets it right.
      {"a torn reading lags, never leads",
       {{960, 4800, 4320, 10}, {960, 5760, 4800, 20}, {1920, 5760, 4800, 20}}},
      {"a torn first reading is corrected",
       {{960, 5760, 4800, 0}, {1920, 5760, 4800, 20}, {1920, 5760, 5040, 25}}},
      // Its last frames were mixed, the stream went on: the position stops at its end.
      {"never past what was mixed of it",
       {{960, 4800, 4320, 10}, {1000, 5760, 5280, 1000 / kMs}, {1000, 9600, 9000, 1000 / kMs}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaybackClock clock;
    double t = 0;
    for (const Reading& r : c.readings)
      EXPECT_NEAR(clock.playedMs(7, r.mine, r.delivered, r.heard, t += 0.04), r.expectMs, 1e-9);
  }
}

TEST(PlaybackClockTest, PlaybacksKeepTheirOwnStarts) {
  PlaybackClock clock;
  EXPECT_DOUBLE_EQ(clock.playedMs(1, 960, 960, 960, 0), 20);  // started at 0
  EXPECT_DOUBLE_EQ(clock.playedMs(2, 480, 960, 960, 0), 10);  // started at 480
  EXPECT_DOUBLE_EQ(clock.playedMs(1, 1440, 1440, 1200, 0.01), 25);
}

TEST(PlaybackClockTest, ForgetsPlaybacksNoLongerAskedAbout) {
  PlaybackClock clock;
  for (int id = 1; id <= 100; ++id) clock.playedMs(id, 480, 480 * id, 0, id * 1.0);
  EXPECT_LT(clock.tracked(), 50u);
  // The one asked last is still known: a torn reading cannot move its start later.
  EXPECT_DOUBLE_EQ(clock.playedMs(100, 480, 480 * 101, 480 * 100, 101), 10);
}

}  // namespace
}  // namespace hh
