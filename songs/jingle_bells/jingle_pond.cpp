// Scene 4 on the frozen pond, whose scene clip is centred on the display (x = 0 is its
// middle): the skater goes from his marker to the pond's left end and back, the sleigh along
// the far bank from beyond one side to beyond the other and back, 12 s each way, each turning
// (mirrored) at the ends of its track only; a tap on the skater pauses his tween for his fall
// (the stock pauseTweens, on the group the scene file names).
// The teddies circle loops through their markers, each loop a new curve from where the teddy
// stands. The display width is used in the scene clip's own coordinates, as the scene is laid
// out for it.
#include <vector>

#include "platform/time/curve_tween.h"
#include "playback/scene.h"
#include "songs/jingle_bells/jingle_bells.h"

namespace hh {
namespace {

// At each finish the mover turns round and the tween runs back to where this run started.
void toAndFro(const TweenPtr& tween, const DisplayPtr& mover) {
  std::weak_ptr<Tween> weak = tween;
  std::weak_ptr<DisplayObject> who = mover;
  tween->onComplete = [weak, who] {  // jingleSc4_tweenFinish1, jingleSc4_tweenFinish2
    TweenPtr t = weak.lock();
    DisplayPtr m = who.lock();
    if (!t || !m) return;
    m->scaleX = -m->scaleX;
    t->reverse();
  };
  tween->start();
}

}  // namespace

void JingleBellsClass::addPondHooks(HookRegistry& h) {
  h.sceneMaker("toAndFro", [this](const HookRef& ref, const SceneData& scene) -> SceneHook {
    const double seconds = ref.number("seconds");
    const std::string group = ref.text("group");
    for (const char* role : {"skater", "skaterFrom", "sleigh"}) scene.childOf(role);
    return [this, seconds, group](Scene& s) { startToAndFro(s, seconds, group); };
  });
  h.sceneMaker("teddyLoops", [this](const HookRef& ref, const SceneData& scene) -> SceneHook {
    const double seconds = ref.number("seconds");
    for (const char* role : {"teddy1", "teddy2"}) scene.childOf(role);
    for (const char* role : {"teddy1Path", "teddy2Path"}) {
      if (scene.childrenOf(role).empty()) ref.fail(role, "the markers of a teddy's loop");
    }
    return [this, seconds](Scene& s) {
      startTeddyLoop(s, jingleSc4beziers1, "teddy1", "teddy1Path", seconds);
      startTeddyLoop(s, jingleSc4beziers2, "teddy2", "teddy2Path", seconds);
    };
  });
}

void JingleBellsClass::startToAndFro(Scene& scene, double seconds, const std::string& group) {
  DisplayPtr skater = scene.role("skater"), from = scene.role("skaterFrom");
  DisplayPtr sleigh = scene.role("sleigh");
  if (!skater || !from || !sleigh) return;
  const double W = metrics_._width;
  myTween1 =
      scene.actors().tween(skater, Prop::x, from->x, -W / 2 + skater->width(), seconds, group);
  toAndFro(myTween1, skater);
  // On a display exactly 2048 wide the sleigh turns nearer the edges.
  const double sw = sleigh->width(), out = W == 2048 ? sw / 4 : sw / 2;
  myTween2 = scene.actors().tween(sleigh, Prop::x, -W / 2 - out - 20, W / 2 + out + 20, seconds);
  toAndFro(myTween2, sleigh);
}

void JingleBellsClass::startTeddyLoop(Scene& scene, TweenPtr& field, const std::string& teddy,
                                      const std::string& path, double seconds) {
  DisplayPtr bear = scene.role(teddy);
  if (!bear) return;
  std::vector<Point> points{{bear->x, bear->y}};
  for (const DisplayPtr& marker : scene.children(path)) {
    if (marker) points.push_back({marker->x, marker->y});
  }
  if (points.size() < 2) return;
  points.push_back(points[1]);  // round the loop, back to its first marker
  auto curve = CurveTween::create(ctx_.loop, bear, std::move(points), seconds);
  field = scene.actors().adopt(curve);
  // jingleSc4_onFinishTween1, jingleSc4_onFinishTween2: the finished loop is dropped and the
  // same loop starts again from where the teddy stands.
  curve->onComplete = [this, &scene, &field, teddy, path, seconds] {
    startTeddyLoop(scene, field, teddy, path, seconds);
  };
  curve->start();
}

}  // namespace hh
