// Hotspot taps and effect sounds.
#include "playback/scene.h"
#include "playback/scene_runner.h"

namespace hh {

// A non-zero h.tap means a listener is attached, so a second call adds none.
void Scene::attachTap(Hotspot& h) {
  if (h.tap) return;
  DisplayPtr target = h.target.lock();
  if (!target) return;
  std::weak_ptr<Scene> self = weak_from_this();
  // The listener keeps an index and a weak scene, so it neither prolongs the scene nor holds a
  // reference into hotspots.
  std::size_t index = h.index;
  h.tap = target->addTapListener(taps_, [self, index](TapEvent&) {
    if (auto s = self.lock()) s->tapped(index);
  });
}

void Scene::detachTap(Hotspot& h) {
  if (!h.tap) return;
  if (DisplayPtr target = h.target.lock()) target->removeTapListener(h.tap);
  // Cleared even when the target has gone, so that attachTap is not blocked by an old handle.
  h.tap = 0;
}

void Scene::detachTaps() {
  for (Hotspot& h : hotspots) detachTap(h);
}

void Scene::tapped(std::size_t index) {
  if (index >= hotspots.size()) return;
  Hotspot& h = hotspots[index];
  // A row's own tap hook replaces the default of playing the clip; the tap sound follows either.
  if (h.row->tap)
    h.row->tap(*this, h);
  else
    playHotspot(h);
  if (h.row->soundAtTap) startSound(h);
}

void Scene::playHotspot(Hotspot& h) {
  if (ClipPtr c = h.clip.lock()) c->play();
}

void Scene::startSound(Hotspot& h) {
  if (h.row->hasSound()) runner_.sounds.play(h.row->pairName());
}

void Scene::stopSound(Hotspot& h) {
  if (h.row->hasSound()) runner_.sounds.stop(h.row->pairName());
}

}  // namespace hh
