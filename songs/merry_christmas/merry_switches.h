// The scene-5 fire and lamp taps, switching on the player's own flags (`chkfire`, `chklamp`),
// which must outlive the scene. Each tap detaches itself; the frame rules bring it back.
#pragma once

#include "playback/scene_def.h"

namespace hh {

// Burning (`chkfire` true): goes out silently from frame 1. Dark: lights from frame 50 with its
// sound started at once.
HotspotHook fireSwitch(bool& chkfire);
// Dark (`chklamp` false): switches on from frame 1. Lit: switches off from frame 11.
HotspotHook lampSwitch(bool& chklamp);

}  // namespace hh
