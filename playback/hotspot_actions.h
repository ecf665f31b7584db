// Ready-made hotspot behaviours for the tables' end-of-animation and set-up columns.
#pragma once

#include "playback/scene_def.h"

namespace hh {

HotspotHook rewind();               // go to frame 1 and stop (the default end action)
HotspotHook holdLastFrame();        // stop where it is
HotspotHook playOnFrom(int frame);  // go to the frame and play on (a loop, a fire)
HotspotHook keepPlaying();          // nothing: a playing clip goes on at its frame 1
HotspotHook detachOwnTap();         // its own tap is detached
// Both, in order.
HotspotHook andThen(HotspotHook first, HotspotHook second);

}  // namespace hh
