// The colours of the lyric line as each line comes, for a song's lyric test: it runs the song
// to its end reading them, then checks every cue's line against the colours it was shown in.
//
//   std::map<int, LyricColours> seen;
//   ASSERT_TRUE(runReadingLyricColours(
//       rig, [&]() -> const LyricDisplay& { return *rig.player()->lyrics; },
//       [&] { return rig.player()->endScreenShown(); }, 200, seen));
#pragma once

#include <cstddef>
#include <functional>
#include <map>

#include "playback/lyric_display.h"
#include "tests/support/song_rig.h"

namespace hh::test {

struct LyricColours {
  Rgba text, highlight;
};

// Runs the song until `done` holds (false: not within `timeout` seconds). At every lyric event
// of the trace the line's text and highlight colours go into `seen` under the event's bucket.
inline bool runReadingLyricColours(SongRig& rig, const std::function<const LyricDisplay&()>& line,
                                   const std::function<bool()>& done, double timeout,
                                   std::map<int, LyricColours>& seen) {
  std::size_t next = rig.trace().events.size();
  return rig.runUntil(
      [&] {
        for (; next < rig.trace().events.size(); ++next) {
          const Json& e = rig.trace().events[next];
          if (e["ev"] != "lyric") continue;
          const LyricDisplay& lyrics = line();
          seen[e["bucket"]] = {lyrics.lyrics_text->format.color,
                               lyrics.lyrics_highlight->format.color};
        }
        return done();
      },
      timeout);
}

}  // namespace hh::test
