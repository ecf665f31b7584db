// The scene watcher: one pass per display frame.
#include <limits>

#include "playback/scene.h"
#include "playback/scene_runner.h"

namespace hh {

void Scene::watch() {
  if (clip_.expired()) {  // the scene clip went with its movie frame
    removeWatcher();
    return;
  }
  // Hooks may hand the scene over themselves; the pass ends with the watcher.
  if (def.arrowFirst) testArrow();
  if (def.eachFrame) def.eachFrame(*this);
  if (!watching()) return;
  testHotspots();
  if (!watching()) return;
  if (!def.arrowFirst) testArrow();

  double p =
      runner_.lyricPosition ? runner_.lyricPosition() : std::numeric_limits<double>::quiet_NaN();
  if (def.window && def.window->holds(p)) windowActions();
  if (!watching()) return;
  // An equality: the watcher meets the position on many frames and acts on the first, since
  // the hand-over removes it.
  if (def.handOver && p == *def.handOver) runner_.handOver(*this);
}

void Scene::testHotspots() {
  for (Hotspot& h : hotspots) {
    ClipPtr c = h.clip.lock();
    if (!c) continue;
    const HotspotRow& row = *h.row;
    // Each test reads the state the one before left: a trigger on the last frame never fires.
    if (c->currentFrame() == c->totalFrames()) {
      if (row.end)
        row.end(*this, h);
      else
        c->gotoAndStop(1);
      if (!watching()) return;
    }
    if (row.frameRule) row.frameRule(*this, h);
    if (!watching()) return;
    if (!row.hasSound()) continue;
    for (int t : row.triggers) {
      if (c->currentFrame() == t) startSound(h);
    }
  }
}

void Scene::testArrow() {
  ClipPtr a = arrow_.lock();
  if (!a || a->currentFrame() != a->totalFrames()) return;
  if (def.arrowAtEnd == ArrowAtEnd::hide)
    a->visible = false;  // nothing shows it again within the scene
  else
    a->stop();
}

void Scene::windowActions() {
  // Repeated on every frame of the window, which changes nothing more; a listed sound that a
  // finishing animation triggers in the window is stopped again in the same pass.
  if (def.inWindow) def.inWindow(*this);
  for (Hotspot& h : hotspots) {
    if (h.row->stopInWindow) stopSound(h);
    if (h.row->detachInWindow) detachTap(h);
  }
}

}  // namespace hh
