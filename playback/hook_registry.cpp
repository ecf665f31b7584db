/*
 * Keeps two separate tables of makers, one for hotspot hooks and one for scene hooks, and turns a
 * scene file's entry into a hook by looking up its name and running the maker found. Hooks without
 * arguments are wrapped in a maker too, so both kinds take the same path.
 */
#include "playback/hook_registry.h"

namespace hh {

HookRegistry& HookRegistry::hotspotMaker(const std::string& name, HotspotMaker make) {
  hotspots_[name] = std::move(make);
  return *this;
}

HookRegistry& HookRegistry::sceneMaker(const std::string& name, SceneMaker make) {
  scenes_[name] = std::move(make);
  return *this;
}

HookRegistry& HookRegistry::hotspot(const std::string& name, HotspotHook hook) {
  // The maker keeps its own copy of the hook and hands out a copy for each entry that names it.
  return hotspotMaker(name, [hook](const HookRef& ref, const SceneData&) {
    // The error names just the first argument, even if there are several.
    if (!ref.args.empty()) ref.fail(ref.args.begin().key(), "this hook takes no arguments");
    return hook;
  });
}

HookRegistry& HookRegistry::scene(const std::string& name, SceneHook hook) {
  return sceneMaker(name, [hook](const HookRef& ref, const SceneData&) {
    if (!ref.args.empty()) ref.fail(ref.args.begin().key(), "this hook takes no arguments");
    return hook;
  });
}

HotspotHook HookRegistry::makeHotspot(const HookRef& ref, const SceneData& scene) const {
  // On a miss the other table is searched as well, so that the message can point out a hook of the
  // wrong kind.
  auto it = hotspots_.find(ref.name);
  if (it == hotspots_.end())
    throw SceneFileError(ref.where + ": no hotspot hook named \"" + ref.name + "\"" +
                         (scenes_.contains(ref.name) ? " (it is a scene hook)" : ""));
  return it->second(ref, scene);
}

SceneHook HookRegistry::makeScene(const HookRef& ref, const SceneData& scene) const {
  auto it = scenes_.find(ref.name);
  if (it == scenes_.end())
    throw SceneFileError(ref.where + ": no scene hook named \"" + ref.name + "\"" +
                         (hotspots_.contains(ref.name) ? " (it is a hotspot hook)" : ""));
  return it->second(ref, scene);
}

}  // namespace hh
