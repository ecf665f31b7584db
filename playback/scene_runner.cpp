#include "playback/scene_runner.h"

namespace hh {

SceneRunner::SceneRunner(PlatformContext& ctx, const DisplayMetrics& metrics, SoundBank& sounds,
                         std::function<double()> lyricPosition)
    : ctx(ctx), metrics(metrics), sounds(sounds), lyricPosition(std::move(lyricPosition)) {}

SceneRunner::~SceneRunner() = default;

void SceneRunner::addSounds() {
  if (!ctx.symbols) return;
  for (const SceneDef& def : scenes) {
    for (const HotspotRow& row : def.hotspots) {
      if (!row.sound.empty()) sounds.add(row.pairName(), ctx.symbols->sound(row.sound));
    }
  }
}

void SceneRunner::setUp(int scene) {
  if (scene < 1 || scene > static_cast<int>(scenes.size())) return;
  // The showing before ends here, unless its own watcher is running this (it then ends as
  // that pass returns).
  current_.reset();
  for (const std::string& pair : scenePairs_) sounds.remove(pair);
  scenePairs_.clear();
  const SceneDef& def = scenes[scene - 1];
  if (def.soundsAtSetUp && ctx.symbols) {
    for (const HotspotRow& row : def.hotspots) {
      if (row.sound.empty() || sounds.has(row.pairName())) continue;
      sounds.add(row.pairName(), ctx.symbols->sound(row.sound));
      scenePairs_.push_back(row.pairName());
    }
  }
  current_ = std::make_shared<Scene>(*this, def, scene);
  current_->setUp();
}

void SceneRunner::leave() {
  current_.reset();
}

void SceneRunner::handOver(Scene& scene) {
  auto keep = scene.shared_from_this();
  const SceneDef& def = scene.def;
  const int next = scene.number + 1;
  const bool last = next > static_cast<int>(scenes.size());
  if (def.end == SceneEnd::handOver) {
    if (def.stopMovers) def.stopMovers(scene);
    scene.removeWatcher();
  } else {
    sounds.stopAll();
    scene.removeWatcher();
    scene.detachTaps();
    if (def.stopMovers) def.stopMovers(scene);
    if (ClipPtr clip = scene.clip()) {
      if (Container* parent = clip->parent()) parent->removeChild(clip.get());
    }
    if (!last && movie) movie->nextFrame();
  }
  if (last) {
    if (current_.get() == &scene) current_.reset();
    if (songEnd) songEnd();
    return;
  }
  if (setUpScene)
    setUpScene(next);
  else
    setUp(next);
}

}  // namespace hh
