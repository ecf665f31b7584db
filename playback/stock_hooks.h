// Behaviours several songs share, ready for their scene files to name:
//   guardedSound  (hotspot; "flag") the row's sound starts only while the flag is clear; the
//                 flag is set while that playback sounds and cleared by its end (a bird that
//                 never sings over itself). A playback cut short by a stop leaves it set.
//   pauseTweens,  (hotspot; "group") every tween of the scene's group pauses where it is, or
//   resumeTweens  resumes from there (a tap that halts two sleighs until an animation ends).
//   glide         (scene; "dx", "dy"; children "glider", "from", "to") the glider starts on the
//                 `from` marker and moves by (dx, dy) every display frame; once it is a whole
//                 width past the `to` marker (taken at set-up) it starts again from `from`.
// Toggles need no hook: a tap written {"toggle": flag, "whenOff": ..., "whenOn": ...} is one.
#pragma once

#include "playback/hook_registry.h"

namespace hh {

HookRegistry stockHooks();

}  // namespace hh
