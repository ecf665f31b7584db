// Scene 8's fox on its ladder: a tap with the fox at the bottom plays its climb, which the
// watcher holds at the top (its last frame), setting the flag; a tap with the fox at the top
// attaches the reverse runner, which steps it one frame back every display frame and, at frame
// 1, stops it, detaches itself and clears the flag. A tap during the climb changes nothing,
// and one during the descent leaves the one runner running. The runner is one of the scene's
// movers, so the hand-over detaches it with the watcher. It runs after the watcher, which was
// attached first, so the watcher sees every frame of the descent once.
#include "playback/scene.h"
#include "songs/jingle_bells/jingle_bells.h"

namespace hh {

void JingleBellsClass::addFoxHooks(HookRegistry& h) {
  h.hotspotMaker("foxLadder", [this](const HookRef& ref, const SceneData&) -> HotspotHook {
    const std::string flag = ref.text("flag");
    return [this, flag](Scene& s, Hotspot& fox) { climbLadder(s, fox, flag); };
  });
  // The row's sound, only while the flag has the given value (the fox yips at frame 2 going
  // up and at frame 20 coming down).
  h.hotspotMaker("soundWhile", [](const HookRef& ref, const SceneData&) -> HotspotHook {
    const std::string flag = ref.text("flag");
    if (!ref.has("value") || !ref.args["value"].is_boolean())
      ref.fail("value", "true or false: the flag's value while the sound plays");
    const bool value = ref.args["value"].get<bool>();
    return [flag, value](Scene& s, Hotspot& h) {
      if (s.flag(flag) == value) s.startSound(h);
    };
  });
}

void JingleBellsClass::climbLadder(Scene& scene, Hotspot& fox, const std::string& flag) {
  ClipPtr clip = fox.clip.lock();
  if (!clip) return;
  bool& atTop = scene.flag(flag);
  if (!atTop) {
    clip->play();  // a climbing fox climbs on
    return;
  }
  if (foxReverse_ && foxScene_.lock().get() == &scene) return;  // already coming down
  std::weak_ptr<Clip> weak = clip;
  foxScene_ = scene.weak_from_this();
  foxReverse_ = scene.actors().mover([this, &scene, &atTop, weak] {  // jingleSc8_foxReverse
    ClipPtr c = weak.lock();
    if (!c) return;
    if (c->currentFrame() > 1) c->prevFrame();
    if (c->currentFrame() > 1) return;
    c->stop();
    atTop = false;
    scene.actors().stopMover(foxReverse_);
    foxReverse_ = 0;
  });
}

}  // namespace hh
