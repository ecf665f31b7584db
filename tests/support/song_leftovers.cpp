#include "tests/support/song_leftovers.h"

#include <gtest/gtest.h>

#include "platform/display/hit_test.h"
#include "platform/time/tween.h"

namespace hh::test {

LoopCounts loopCounts(Loop& loop) {
  return {loop.frameListenerCount(), loop.timerCount(), loop.tweens().runningCount()};
}

void expectNothingOfTheSongLeft(SongRig& rig, const LoopCounts& before, int songFrom) {
  EXPECT_EQ(rig.playerObject(), nullptr);
  const LoopCounts now = loopCounts(rig.loop());
  EXPECT_EQ(now.listeners, before.listeners) << "per-frame listeners";
  EXPECT_EQ(now.timers, before.timers) << "timers";
  EXPECT_EQ(now.tweens, before.tweens) << "running tweens";
  for (const Json& s : rig.trace().all("sound", {}, songFrom)) {
    if (isTrack(s["asset"])) continue;
    const bool ended = rig.trace().find("stop", {{"ch", s["ch"]}}, songFrom) >= 0 ||
                       rig.trace().find("done", {{"ch", s["ch"]}}, songFrom) >= 0;
    EXPECT_TRUE(ended) << s["asset"];
  }
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "lyrics_text"), nullptr);
  EXPECT_EQ(findVisibleByName(*rig.shell().root, "HomeBtn"), nullptr);
}

}  // namespace hh::test
