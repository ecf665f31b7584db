// Helpers the Merry Christmas scene tables are written with.
#pragma once

#include <string>
#include <vector>

#include "playback/scene_def.h"

namespace hh {

// A plain hotspot: played on by a tap, its sound at the trigger frames, back to frame 1 at its
// last frame. `pair` is the sound field the sound plays through.
HotspotRow merryRow(std::string name, std::string pair, std::string asset,
                    std::vector<int> triggers);

// A scene with its schedule slot filled in (clip, frame, placement, window, hand-over), fitted
// to the display width, its arrow hint `sceneNarrow`.
SceneDef merryScene(int scene);

// Makes the named rows visible at set-up.
void showAtSetUp(SceneDef& def, const std::vector<std::string>& names);

// Frame rules and end actions of the scene-5 lamp and fire that need no flag of the player.
HotspotHook lampEnd();        // frame 1, stopped, its tap attached again
HotspotHook lampFrameRule();  // rests lit on frame 8 with its tap attached
HotspotHook fireFrameRule();  // tap back at frame 65; rests dark on frame 30 with its tap

}  // namespace hh
