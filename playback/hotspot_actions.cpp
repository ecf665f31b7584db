/*
 * Each function returns a small hook holding only its own settings; the clip is reached through
 * the hotspot when the hook runs, and a clip already gone is skipped.
 */
#include "playback/hotspot_actions.h"

#include "playback/scene.h"

namespace hh {

HotspotHook rewind() {
  return [](Scene&, Hotspot& h) {
    if (ClipPtr c = h.clip.lock()) c->gotoAndStop(1);
  };
}

HotspotHook holdLastFrame() {
  return [](Scene&, Hotspot& h) {
    if (ClipPtr c = h.clip.lock()) c->stop();
  };
}

HotspotHook playOnFrom(int frame) {
  return [frame](Scene&, Hotspot& h) {
    if (ClipPtr c = h.clip.lock()) c->gotoAndPlay(frame);
  };
}

HotspotHook keepPlaying() {
  return [](Scene&, Hotspot&) {};
}

HotspotHook detachOwnTap() {
  return [](Scene& s, Hotspot& h) { s.detachTap(h); };
}

HotspotHook andThen(HotspotHook first, HotspotHook second) {
  // An empty hook is passed over, so either side may be left out.
  return [first = std::move(first), second = std::move(second)](Scene& s, Hotspot& h) {
    if (first) first(s, h);
    if (second) second(s, h);
  };
}

}  // namespace hh
