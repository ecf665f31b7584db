// The scene set-up steps.
#include "playback/scene.h"
#include "playback/scene_runner.h"

namespace hh {

Scene::Scene(SceneRunner& runner, SceneDef def, int number)
    : def(std::move(def)), number(number), runner_(runner) {}

Scene::~Scene() {
  removeWatcher();
  detachTaps();
}

DisplayPtr Scene::child(std::string_view path) const {
  auto c = clip_.lock();
  return c ? c->find(path) : nullptr;
}

Hotspot* Scene::hotspot(std::string_view name) {
  for (Hotspot& h : hotspots) {
    if (h.row->name == name) return &h;
  }
  return nullptr;
}

void Scene::setUp() {
  const ClipPtr& movie = runner_.movie;
  if (!movie) return;
  movie->gotoAndStop(def.frame);
  // A missing scene clip is a fault of the assets: there is nothing to run.
  ClipPtr clip = movie->findAs<Clip>(def.clip);
  if (!clip) return;
  clip_ = clip;
  fitClip(*clip);
  if (def.resetFlags) def.resetFlags(*this);
  for (const std::string& m : def.markers) {
    if (DisplayPtr marker = clip->find(m)) marker->visible = false;
  }
  if (!def.arrow.empty()) arrow_ = clip->findAs<Clip>(def.arrow);
  setUpHotspots(*clip);
  if (def.startMovers) def.startMovers(*this);
  startWatcher(clip);
  for (Hotspot& h : hotspots) {
    if (h.row->attachAtSetUp) attachTap(h);
  }
}

void Scene::fitClip(Clip& clip) {
  const DisplayMetrics& m = runner_.metrics;
  switch (def.fit) {
    case Fit::width:
      m.scalingwidth(clip, 1);
      break;
    case Fit::cover:
      m.coverFit(clip);
      break;
    case Fit::none:
      break;
  }
  switch (def.anchor) {
    case Anchor::asPlaced:
      break;
    case Anchor::centre:
      clip.x = m._width / 2;
      clip.y = m._height / 2;
      break;
    case Anchor::bottom:
      clip.y = m._height;
      break;
  }
  if (def.ownFrame > 0) clip.gotoAndStop(def.ownFrame);
}

void Scene::setUpHotspots(Clip& clip) {
  hotspots.clear();
  hotspots.reserve(def.hotspots.size());
  for (std::size_t i = 0; i < def.hotspots.size(); ++i) {
    const HotspotRow& row = def.hotspots[i];
    Hotspot h;
    h.index = i;
    h.row = &row;
    ClipPtr hc = clip.findAs<Clip>(row.name);
    h.clip = hc;
    if (row.tapTarget.empty())
      h.target = hc;
    else
      h.target = clip.find(row.tapTarget);
    hotspots.push_back(h);
    if (!hc) continue;
    AtSetUp state = row.atSetUp == AtSetUp::sceneDefault ? def.hotspotsAtSetUp : row.atSetUp;
    switch (state) {
      case AtSetUp::sceneDefault:
      case AtSetUp::rest:
        hc->gotoAndStop(1);
        break;
      case AtSetUp::hold:
        hc->stop();
        break;
      case AtSetUp::play:
        hc->play();
        break;
      case AtSetUp::leave:
        break;
    }
    if (row.show) hc->visible = true;
  }
  // Hooks run once every hotspot is known, so they may reach the others.
  for (Hotspot& h : hotspots) {
    if (h.row->setUp && !h.clip.expired()) h.row->setUp(*this, h);
  }
}

void Scene::startWatcher(const ClipPtr& clip) {
  removeWatcher();
  std::weak_ptr<Scene> self = weak_from_this();
  auto pass = [self] {
    if (auto s = self.lock()) s->watch();
  };
  std::weak_ptr<const void> owner = clip;
  if (runner_.watcherOwner) owner = *runner_.watcherOwner;
  watcher_ = runner_.ctx.loop.addFrameListener(std::move(owner), std::move(pass));
}

void Scene::removeWatcher() {
  if (!watcher_) return;
  runner_.ctx.loop.removeFrameListener(watcher_);
  watcher_ = 0;
}

}  // namespace hh
