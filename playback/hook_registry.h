// The special behaviours a song's scene file names, by name: the song's own and the stock ones
// (stock_hooks.h). A maker turns an entry of the file (its arguments, the scene it is in) into
// the hook the machinery runs, and may reject it by throwing SceneFileError (HookRef::fail),
// so that a wrong argument is named when the song is built, not when a child taps.
//
//   HookRegistry hooks = stockHooks();
//   hooks.scene("startSong", [this](Scene&) { ... });          // no arguments
//   hooks.sceneMaker("parade", [this](const HookRef& ref, const SceneData&) {
//     std::vector<double> seconds = ref.numbers("seconds");
//     return SceneHook([this, seconds](Scene& s) { startParade(s, seconds); });
//   });
#pragma once

#include <functional>
#include <map>
#include <string>

#include "playback/scene_def.h"
#include "playback/scene_file/scene_data.h"

namespace hh {

class HookRegistry {
 public:
  using HotspotMaker = std::function<HotspotHook(const HookRef&, const SceneData&)>;
  using SceneMaker = std::function<SceneHook(const HookRef&, const SceneData&)>;

  // A later entry of the same name replaces the earlier one (a song may replace a stock hook).
  HookRegistry& hotspotMaker(const std::string& name, HotspotMaker make);
  HookRegistry& sceneMaker(const std::string& name, SceneMaker make);
  // Hooks that take no arguments.
  HookRegistry& hotspot(const std::string& name, HotspotHook hook);
  HookRegistry& scene(const std::string& name, SceneHook hook);

  // The hook an entry names; throws SceneFileError naming the entry when there is none.
  HotspotHook makeHotspot(const HookRef& ref, const SceneData& scene) const;
  SceneHook makeScene(const HookRef& ref, const SceneData& scene) const;

 private:
  std::map<std::string, HotspotMaker> hotspots_;
  std::map<std::string, SceneMaker> scenes_;
};

}  // namespace hh
