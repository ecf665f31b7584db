// Scene 3's two sleighs on the road: the running one and the same sleigh drawn falling, only
// one of them visible at a time, each moved right to left by a tween of its x that starts again
// from its start value at each finish. Both are in the one group of the scene's actors that the
// scene file names, so a tap that pauses one (the stock pauseTweens) pauses both and a resume
// resumes both where they were: after a fall the running sleigh comes back where its own tween
// paused.
#include "playback/scene.h"
#include "songs/jingle_bells/jingle_bells.h"

namespace hh {

void JingleBellsClass::addRoadHooks(HookRegistry& h) {
  h.sceneMaker("sleighTweens", [this](const HookRef& ref, const SceneData& scene) -> SceneHook {
    const double seconds = ref.number("seconds");
    const std::string group = ref.text("group");
    scene.childOf("running");
    scene.childOf("falling");
    return [this, seconds, group](Scene& s) { startSleighs(s, seconds, group); };
  });
}

void JingleBellsClass::startSleighs(Scene& scene, double seconds, const std::string& group) {
  DisplayPtr running = scene.role("running"), falling = scene.role("falling");
  if (!running || !falling) return;
  const double W = metrics_._width, w1 = running->width(), w2 = falling->width();
  // On a display exactly 2048 wide both start nearer, already partly in view.
  const bool wide = W == 2048;
  jingleSc3Tween2 =
      scene.actors().tween(running, Prop::x, wide ? W - w1 + 50 : W + w1, -w1, seconds, group);
  jingleSc3Tween1 =
      scene.actors().tween(falling, Prop::x, wide ? W - w1 + 50 : W + w2 - 50, -w2, seconds, group);
  for (TweenPtr* t : {&jingleSc3Tween1, &jingleSc3Tween2}) {
    std::weak_ptr<Tween> weak = *t;
    (*t)->onComplete = [weak] {  // TweenFinish1, TweenFinish2
      if (TweenPtr again = weak.lock()) again->restart();
    };
    (*t)->start();
  }
}

}  // namespace hh
