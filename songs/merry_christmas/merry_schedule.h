// The Merry Christmas scene schedule: where each of the eight scenes stands in the movie, when
// its end window runs, where it hands over, and how its window recolours the lyric line.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "playback/scene_def.h"

namespace hh {

// Which colour the lyric line takes for the next lines.
enum class LyricColours {
  unchanged,
  whiteOnBlack,  // lyrics_text in format2 (white), lyrics_highlight in format1 (black)
  blackOnWhite,  // lyrics_text in format1 (black), lyrics_highlight in format2 (white)
};

struct MerrySlot {
  int scene = 0;          // 1 ... 8
  int frame = 0;          // frame of the MerryChristmas movie
  std::string_view clip;  // the scene clip on that frame
  Anchor anchor = Anchor::asPlaced;
  EndWindow window;     // lyric positions, both ends included
  double handOver = 0;  // lyric position of the hand-over (last scene: the song's end)
  LyricColours colours = LyricColours::unchanged;  // set inside the end window
};

inline constexpr int kMerrySceneCount = 8;
inline constexpr int kMerryEndFrame = 9;  // the end picture, the movie's last frame
inline constexpr std::string_view kMerryEndClip = "Merry_Sc9";
inline constexpr double kMerrySongEnd = 248;  // lyric position of the end screen

// In the order the song runs them.
const std::array<MerrySlot, kMerrySceneCount>& merrySchedule();

// The slot of scene n (1 ... 8); none for any other n.
std::optional<MerrySlot> merrySlot(int scene);

}  // namespace hh
