// The scene set-up steps, for a showing and for a recap.
#include "playback/scene.h"
#include "playback/scene_placement.h"
#include "playback/scene_runner.h"

namespace hh {

Scene::Scene(SceneRunner& runner, SceneDef def, int number)
    : def(std::move(def)), number(number), runner_(runner), actors_(runner.ctx.loop) {}

Scene::~Scene() {
  finish();
}

// Can run more than once for one showing, from endShowing or handOver and again from the
// destructor, so each step has to bear repeating.
void Scene::finish() {
  removeWatcher();
  detachTaps();
  actors_.end();
}

// Null before the clip has been found, and again once the clip is gone, as clip_ does not keep it
// alive.
DisplayPtr Scene::child(std::string_view path) const {
  auto c = clip_.lock();
  return c ? c->find(path) : nullptr;
}

// Keeps one entry for each listed path, null where nothing is found, so positions match the file's
// list. Callers must test each entry.
std::vector<DisplayPtr> Scene::children(const std::string& role) const {
  std::vector<DisplayPtr> out;
  auto it = def.children.find(role);
  if (it == def.children.end()) return out;
  for (const std::string& path : it->second) out.push_back(child(path));
  return out;
}

DisplayPtr Scene::role(const std::string& name) const {
  auto it = def.children.find(name);
  return it == def.children.end() || it->second.empty() ? nullptr : child(it->second.front());
}

// The pointer goes into `hotspots` and is void once setUpHotspots fills the list again.
Hotspot* Scene::hotspot(std::string_view name) {
  for (Hotspot& h : hotspots) {
    if (h.row->name == name) return &h;
  }
  return nullptr;
}

bool& Scene::flag(const std::string& name) {
  return runner_.flag(name);
}

ClipPtr Scene::showFrame() {
  const ClipPtr& movie = runner_.movie;
  if (!movie) return nullptr;
  // The movie has to stand on the scene's frame before its clip can be looked up there.
  movie->gotoAndStop(def.frame);
  // A missing scene clip is a fault of the assets: there is nothing to run.
  ClipPtr clip = movie->findAs<Clip>(def.clip);
  if (clip) clip_ = clip;
  return clip;
}

// The order matters to the hooks: flags are set before the setUp hook, hotspots are ready before
// prepare and start, and the watcher and taps come last, so neither is there while those hooks
// run.
void Scene::setUp() {
  ClipPtr clip = showFrame();
  if (!clip) return;
  fitClip(*clip, def.place);
  for (const auto& [name, value] : def.flags) runner_.flag(name) = value;
  if (def.setUp) def.setUp(*this);
  for (const std::string& m : def.markers) {
    if (DisplayPtr marker = clip->find(m)) marker->visible = false;
  }
  if (!def.arrow.empty()) arrow_ = clip->findAs<Clip>(def.arrow);
  setUpHotspots(*clip);
  if (def.prepare) def.prepare(*this);
  if (def.start) def.start(*this);
  startWatcher(clip);
  for (Hotspot& h : hotspots) {
    if (h.row->attachAtSetUp) attachTap(h);
  }
}

// Shows the look only: no flags, hotspots, watcher or taps are set up, and recapLook is the one
// hook called.
void Scene::setUpRecap() {
  recap_ = true;
  ClipPtr clip = showFrame();
  if (!clip) return;
  fitClip(*clip, def.recapPlace ? *def.recapPlace : def.place);
  for (const std::string& m : def.markers) {
    if (DisplayPtr marker = clip->find(m)) marker->visible = false;
  }
  if (def.recapLook) def.recapLook(*this);
}

void Scene::fitClip(Clip& clip, const ScenePlace& place) {
  placeSceneClip(clip, def.fit, place, runner_.metrics, runner_.movie.get(), runner_.tablet);
  if (def.ownFrame > 0) clip.gotoAndStop(def.ownFrame);
}

void Scene::setUpHotspots(Clip& clip) {
  hotspots.clear();
  // Room for every row up front, so the list does not move while it grows.
  hotspots.reserve(def.hotspots.size());
  for (std::size_t i = 0; i < def.hotspots.size(); ++i) {
    const HotspotRow& row = def.hotspots[i];
    Hotspot h;
    h.index = i;
    // Points into def.hotspots, which must therefore stay unchanged during the showing.
    h.row = &row;
    ClipPtr hc = clip.findAs<Clip>(row.name);
    h.clip = hc;
    if (row.tapTarget.empty())
      h.target = hc;
    else
      h.target = clip.find(row.tapTarget);
    // Added even when its clip is missing, so that a hotspot's index still equals its row's. Only
    // the state steps below are skipped.
    hotspots.push_back(h);
    if (!hc) continue;
    // A row's own state wins: with the scene on hold, a row marked play plays and a row marked
    // sceneDefault holds.
    AtSetUp state = row.atSetUp == AtSetUp::sceneDefault ? def.hotspotsAtSetUp : row.atSetUp;
    switch (state) {
      // Reached only when the scene itself says sceneDefault, which then counts as rest.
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
  // The listener holds the showing weakly, so a pass that comes after its end does nothing.
  std::weak_ptr<Scene> self = weak_from_this();
  auto pass = [self] {
    if (auto s = self.lock()) s->watch();
  };
  std::weak_ptr<const void> owner = clip;
  switch (def.watcher) {
    case WatcherOwner::sceneClip:
      break;
    case WatcherOwner::movie:
      owner = runner_.movie;
      break;
    case WatcherOwner::player:
      owner = runner_.life();
      break;
  }
  // Overrides the scene's own choice of holder.
  if (runner_.watcherOwner) owner = *runner_.watcherOwner;
  watcher_ = runner_.ctx.loop.addFrameListener(std::move(owner), std::move(pass));
}

// An id of 0 means there is no watcher, which makes a second call harmless.
void Scene::removeWatcher() {
  if (!watcher_) return;
  runner_.ctx.loop.removeFrameListener(watcher_);
  watcher_ = 0;
}

}  // namespace hh
