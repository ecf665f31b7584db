/*
 * Turns a colour choice into the order of the lyric line's two formats, and hangs the scheduled
 * choices on the scenes' window hooks so that each takes effect when its hook runs.
 */
#include "songs/merry_christmas/merry_lyric_colours.h"

namespace hh {

void setLyricColours(ChristmasLyricsClass& lyrics, LyricColours colours) {
  switch (colours) {
    case LyricColours::whiteOnBlack:
      lyrics.setDefaultFormats(lyrics.format2, lyrics.format1);
      break;
    case LyricColours::blackOnWhite:
      lyrics.setDefaultFormats(lyrics.format1, lyrics.format2);
      break;
    case LyricColours::unchanged:
      break;
  }
}

void resetLyricColours(ChristmasLyricsClass& lyrics) {
  setLyricColours(lyrics, LyricColours::blackOnWhite);
}

void hookLyricColours(std::vector<SceneDef>& scenes, ChristmasLyricsClass& lyrics) {
  const auto& schedule = merrySchedule();
  // Scene and schedule entry pair by index; the shorter list ends the loop.
  for (std::size_t i = 0; i < scenes.size() && i < schedule.size(); ++i) {
    LyricColours colours = schedule[i].colours;
    if (colours == LyricColours::unchanged) continue;
    // Replaces any window hook set earlier.
    scenes[i].inWindow = [&lyrics, colours](Scene&) { setLyricColours(lyrics, colours); };
  }
}

}  // namespace hh
