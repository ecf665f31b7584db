/*
 * Keeps at most one showing current and moves the song from scene to scene. setUp and recap end
 * the showing before they make a new Scene; handOver finishes the scene it is given, then calls
 * setUp for the next number, or songEnd after the last. Pairs made at a set-up are noted in
 * scenePairs_ and dropped by the next set-up, while a recap leaves them in place.
 */
#include "playback/scene_runner.h"

namespace hh {

SceneRunner::SceneRunner(PlatformContext& ctx, const DisplayMetrics& metrics, SoundBank& sounds,
                         std::function<double()> lyricPosition)
    : ctx(ctx), metrics(metrics), sounds(sounds), lyricPosition(std::move(lyricPosition)) {}

SceneRunner::~SceneRunner() {
  endShowing();
}

namespace {

// Every sound pair of a scene with the library sound it holds: its rows' and its hooks'.
std::vector<std::pair<std::string, std::string>> scenePairs(const SceneDef& def) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const HotspotRow& row : def.hotspots) {
    if (!row.sound.empty()) out.emplace_back(row.pairName(), row.sound);
  }
  for (const auto& [pair, asset] : def.sounds) out.emplace_back(pair, asset);
  return out;
}

}  // namespace

void SceneRunner::addSounds() {
  if (!ctx.symbols) return;
  for (const SceneDef& def : scenes) {
    for (const auto& [pair, asset] : scenePairs(def)) sounds.add(pair, ctx.symbols->sound(asset));
  }
}

void SceneRunner::endShowing() {
  // The showing before ends here; if its own watcher is running this, the pass ends with it.
  if (current_) current_->finish();
  current_.reset();
}

void SceneRunner::setUp(int scene) {
  // A number outside 1 to the scene count does nothing, and the current showing stays.
  if (scene < 1 || scene > static_cast<int>(scenes.size())) return;
  endShowing();
  dropSceneSounds();
  const SceneDef& def = scenes[scene - 1];
  if (def.soundsAtSetUp && ctx.symbols) {
    for (const auto& [pair, asset] : scenePairs(def)) {
      // A pair already in the bank is not noted in scenePairs_, so dropSceneSounds leaves it
      // there.
      if (sounds.has(pair)) continue;
      sounds.add(pair, ctx.symbols->sound(asset));
      scenePairs_.push_back(pair);
    }
  }
  current_ = std::make_shared<Scene>(*this, def, scene);
  current_->setUp();
}

void SceneRunner::recap(int scene) {
  if (scene < 1 || scene > static_cast<int>(scenes.size())) return;
  endShowing();
  sounds.sharedSlot().stop();
  current_ = std::make_shared<Scene>(*this, scenes[scene - 1], scene);
  current_->setUpRecap();
}

void SceneRunner::dropSceneSounds() {
  for (const std::string& pair : scenePairs_) sounds.remove(pair);
  scenePairs_.clear();
}

void SceneRunner::leave() {
  endShowing();
}

void SceneRunner::handOver(Scene& scene) {
  // setUp and the reset below let go of current_, which may be the last owner of the scene whose
  // members are still in use here.
  auto keep = scene.shared_from_this();
  const SceneDef& def = scene.def;
  const int next = scene.number + 1;
  const bool last = next > static_cast<int>(scenes.size());
  if (def.end == SceneEnd::handOver) {
    if (def.leave) def.leave(scene);
    scene.finish();
  } else {
    sounds.stopAll();
    scene.removeWatcher();
    scene.detachTaps();
    // Runs before finish() in both branches, but here the watcher and the taps are already gone.
    if (def.leave) def.leave(scene);
    scene.finish();
    if (ClipPtr clip = scene.clip()) {
      if (Container* parent = clip->parent()) parent->removeChild(clip.get());
    }
    if (!last && movie) movie->nextFrame();
  }
  if (last) {
    // If another showing has become current by now, it is kept.
    if (current_.get() == &scene) current_.reset();
    if (songEnd) songEnd();
    return;
  }
  setUp(next);
}

}  // namespace hh
