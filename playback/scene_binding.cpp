/*
 * Turns parsed scene data into runnable definitions by copying the plain fields and replacing
 * named hooks, actions, toggles and frame rules with callables. bindScenes walks the scenes in
 * file order, and bindScene does the same for the hotspots of each, so both orders survive into
 * the result. The registry is consulted here, while the definitions are built, and not each time a
 * hook runs. An empty callable means that nothing was stated for that slot.
 */
#include "playback/scene_binding.h"

#include "playback/scene_steps.h"

namespace hh {
namespace {

// The hooks of one slot, run in the order the file lists them.
SceneHook sceneHooks(const std::vector<HookRef>& refs, const SceneData& scene,
                     const HookRegistry& hooks) {
  // No refs give an empty hook, which can be tested like a null pointer; bindScene relies on that
  // for the recap. Several refs become one closure holding its own copy of the list.
  std::vector<SceneHook> bound;
  for (const HookRef& ref : refs) bound.push_back(hooks.makeScene(ref, scene));
  if (bound.empty()) return {};
  if (bound.size() == 1) return bound.front();
  return [bound](Scene& s) {
    for (const SceneHook& h : bound) h(s);
  };
}

HotspotRow bindHotspot(const HotspotData& d, const SceneData& scene, const HookRegistry& hooks) {
  HotspotRow row;
  row.name = d.path;
  row.tapTarget = d.tapTarget;
  row.sound = d.sound;
  row.pair = d.pair;
  row.triggers = d.triggers;
  if (d.tap) row.tap = hotspotAction(*d.tap, scene, hooks);
  // Comes after `tap`, so a toggle wins if the data holds both.
  if (d.toggle) row.tap = toggleTap(*d.toggle, scene, hooks);
  if (d.end) row.end = hotspotAction(*d.end, scene, hooks);
  if (!d.atFrames.empty()) row.frameRule = frameRules(d.atFrames, scene, hooks);
  if (d.setUp) row.setUp = hotspotAction(*d.setUp, scene, hooks);
  row.atSetUp = d.atSetUp;
  row.show = d.show;
  row.attachAtSetUp = d.attach;
  row.stopInWindow = d.stopInWindow;
  row.detachInWindow = d.detachInWindow;
  return row;
}

SceneDef bindScene(const SceneData& s, const HookRegistry& hooks) {
  SceneDef def;
  def.clip = s.clip;
  def.frame = s.frame;
  for (const HotspotData& h : s.hotspots) def.hotspots.push_back(bindHotspot(h, s, hooks));
  def.arrow = s.arrow;
  def.arrowAtEnd = s.arrowAtEnd;
  def.arrowFirst = s.arrowFirst;
  def.markers = s.markers;
  def.children = s.children;
  def.hotspotsAtSetUp = s.hotspotsAtSetUp;
  def.fit = s.fit;
  def.place = s.place;
  def.recapPlace = s.recapPlace;
  def.ownFrame = s.ownFrame;
  if (s.window) def.window = EndWindow{s.window->first, s.window->second};
  def.handOver = s.handOver;
  // The names cross over: `leave` in the data is the kind of ending, while the hooks run on
  // leaving come from `onLeave` below.
  def.end = s.leave;
  def.soundsAtSetUp = s.soundsAtSetUp;
  def.sounds = s.sounds;
  def.watcher = s.watcher;
  def.flags = s.flags;
  def.setUp = sceneHooks(s.onSetUp, s, hooks);
  if (!s.prepare.empty()) def.prepare = sceneAction(s.prepare, s, hooks, s.where + ": prepare");
  def.start = sceneHooks(s.onStart, s, hooks);
  def.eachFrame = sceneHooks(s.eachFrame, s, hooks);
  def.inWindow = sceneHooks(s.inWindow, s, hooks);
  def.leave = sceneHooks(s.onLeave, s, hooks);
  // The recap's look runs before its hooks, so a hook can alter what the look has set. With only
  // one of the two present it is used directly, and with neither the slot stays empty.
  SceneHook look;
  if (!s.recap.empty()) look = sceneAction(s.recap, s, hooks, s.where + ": recap");
  SceneHook recapHooks = sceneHooks(s.onRecap, s, hooks);
  if (look && recapHooks)
    def.recapLook = [look, recapHooks](Scene& scene) {
      look(scene);
      recapHooks(scene);
    };
  else
    def.recapLook = look ? look : recapHooks;
  return def;
}

}  // namespace

std::vector<SceneDef> bindScenes(const SceneFile& file, const HookRegistry& hooks) {
  std::vector<SceneDef> out;
  for (const SceneData& s : file.scenes) out.push_back(bindScene(s, hooks));
  return out;
}

}  // namespace hh
