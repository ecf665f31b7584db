/*
 * Checks the player, the loop's counts, the trace and the display once a song is over, with
 * expectations that do not stop at the first failure, so one run shows everything that is left.
 */
#include "tests/support/song_leftovers.h"

#include <gtest/gtest.h>

#include "platform/display/hit_test.h"
#include "platform/time/tween.h"

namespace hh::test {

void expectNothingOfTheSongLeft(SongRig& rig, const LoopCounts& before, int songFrom) {
  EXPECT_EQ(rig.playerObject(), nullptr);
  const LoopCounts now = loopCounts(rig.loop());
  // Equality works both ways: ending with fewer listeners than before fails too.
  EXPECT_EQ(now.listeners, before.listeners) << "per-frame listeners";
  EXPECT_EQ(now.timers, before.timers) << "timers";
  EXPECT_EQ(now.tweens, before.tweens) << "running tweens";
  for (const std::string& asset : playbacksLeft(rig.trace(), songFrom))
    ADD_FAILURE() << asset << " neither stopped nor ended";
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "lyrics_text"), nullptr);
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "HomeBtn"), nullptr);
}

}  // namespace hh::test
