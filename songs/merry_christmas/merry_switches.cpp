/*
 * Makes tap handlers that pick a clip's start frame from a caller-owned flag, held by reference,
 * and then flip it, so successive taps alternate between two stretches of animation.
 */
#include "songs/merry_christmas/merry_switches.h"

#include "playback/scene.h"

namespace hh {

HotspotHook fireSwitch(bool& chkfire) {
  return [&chkfire](Scene& s, Hotspot& h) {
    ClipPtr c = h.clip.lock();
    // With the clip gone, flag and tap stay as they were.
    if (!c) return;
    if (chkfire) {
      c->gotoAndPlay(1);
      s.detachTap(h);
      chkfire = false;
    } else {
      c->gotoAndPlay(50);
      s.startSound(h);
      s.detachTap(h);
      chkfire = true;
    }
  };
}

HotspotHook lampSwitch(bool& chklamp) {
  return [&chklamp](Scene& s, Hotspot& h) {
    ClipPtr c = h.clip.lock();
    if (!c) return;
    c->gotoAndPlay(chklamp ? 11 : 1);
    s.detachTap(h);
    chklamp = !chklamp;
  };
}

}  // namespace hh
