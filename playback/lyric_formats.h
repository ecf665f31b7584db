// The stock hook that recolours a lyric line's next lines, for the scene files to name:
//   lyricFormats  (scene; "text", "highlight": "format1" (black) or "format2" (white)) the
//                 default formats of the base and the highlight copy; the line on display
//                 keeps its own, the next line shows in these. Repeating it changes nothing.
#pragma once

#include "playback/christmas_lyrics_class.h"
#include "playback/hook_registry.h"

namespace hh {

// `lyrics` must outlive the scenes bound with `hooks`.
void addLyricFormats(HookRegistry& hooks, ChristmasLyricsClass& lyrics);

}  // namespace hh
