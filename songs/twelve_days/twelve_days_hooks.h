// The special behaviours the Twelve Days scene file names, by name:
//   henJump      (day 3, a hotspot's tap; "height", "seconds") only from frame 1: plays, and
//                jumps up by `height` and back, `seconds` each way.
//   ringFall     (day 5, a tap; "step", "rests", "below", "above"; role "rings") stops the
//                rings and drops them `step` a display frame, the sound restarting every frame,
//                until the first is below `below` display heights; they come back from `above`
//                display heights over their rests and land there, playing again. A tap during a
//                fall only stops them again.
//   drift        (days 5 and 7, a scene's start; "role", "speeds", "wrapTo") the role's clouds
//                move left by their speeds every display frame; one a whole width past the left
//                edge comes back at the display's width (`display`) or a width further
//                (`pastDisplay`).
//   swimBack     (day 7, an end of animation) the swan stops on its last frame and swims back
//                one frame a display frame; at frame 2 it rests on frame 1 and takes taps again.
//   ladies, lords, pipers (days 9 to 11, a scene's start and recap; "symbols", "width", and the
//                pipers' "sounds") the overlay characters, created from their symbols, sized to
//                `width` of the display width, stood in their rows on top of the display root
//                for the showing; a recap names the hook alone and stands them as its first
//                showing does, with no taps (its lords leaping on).
//   ladiesSwap   (day 9, a tap) the tap area's sound; the rows of ladies change places, the one
//                coming forward drawn over the other.
//   lordsLeap    (day 10, a tap) every lord plays (a leaping one leaps on).
//   lordsWatch   (day 10, every watcher pass; "sound") the pair sounds when the first lord shows
//                frame 2; a lord at its last frame rests.
//   pipersWatch  (day 11, every watcher pass) a monkey at its last frame rests; one at frame 2
//                pipes its own sound.
#pragma once

#include "playback/hook_registry.h"

namespace hh {

void addDayMovers(HookRegistry& hooks);
void addOverlayCharacters(HookRegistry& hooks);

}  // namespace hh
