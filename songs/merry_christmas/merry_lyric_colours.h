// The lyric colour changes of the Merry Christmas end windows, hung on the scenes' window hook.
#pragma once

#include <vector>

#include "playback/christmas_lyrics_class.h"
#include "playback/scene_def.h"
#include "songs/merry_christmas/merry_schedule.h"

namespace hh {

// Sets the default formats of the two copies as `colours` says (unchanged: nothing).
void setLyricColours(ChristmasLyricsClass& lyrics, LyricColours colours);

// The black line and white wipe the song starts with.
void resetLyricColours(ChristmasLyricsClass& lyrics);

// Gives each scene whose window recolours the line its window hook; `scenes` in schedule order.
// The lyric line must outlive the scenes.
void hookLyricColours(std::vector<SceneDef>& scenes, ChristmasLyricsClass& lyrics);

}  // namespace hh
