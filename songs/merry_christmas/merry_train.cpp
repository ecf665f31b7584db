// Scene 7's train: it comes in from the start marker to the stop line, waits there until the
// engine is tapped (the engine takes no tap before), leaves to the end marker and comes back.
// Its wheels turn while it moves and rest while it stands. Its tweens are the scene's, so the
// hand-over stops it where it is.
#include "songs/merry_christmas/merry_christmas.h"

namespace hh {

void Merry_Christmas::setWheels(Scene& scene, bool turning) {
  for (const DisplayPtr& w : scene.children("wheels")) {
    auto* wheel = dynamic_cast<Clip*>(w.get());
    if (!wheel) continue;
    if (turning)
      wheel->play();
    else
      wheel->gotoAndStop(1);
  }
}

void Merry_Christmas::startArrival(Scene& scene, double seconds) {
  DisplayPtr train = scene.role("train");
  DisplayPtr from = scene.role("start"), line = scene.role("line");
  if (!train || !from || !line) return;
  traintween = scene.actors().tween(train, Prop::x, from->x, line->x, seconds);
  traintween->onComplete = [this, &scene] {  // onTrainFinish
    traintween.reset();
    const std::string& engine = scene.def.children.at("engine").front();
    if (Hotspot* h = scene.hotspot(engine)) scene.attachTap(*h);
    setWheels(scene, false);
    chcktrain = 2;
  };
  traintween->start();
}

void Merry_Christmas::sc7trainstop(Scene& scene) {
  const std::string& engine = scene.def.children.at("engine").front();
  if (Hotspot* h = scene.hotspot(engine)) scene.detachTap(*h);
  DisplayPtr train = scene.role("train");
  DisplayPtr line = scene.role("line"), end = scene.role("end");
  if (!train || !line || !end) return;
  traintween1 =
      scene.actors().tween(train, Prop::x, line->x, end->x - train->width(), trainSeconds_);
  traintween1->onComplete = [this, &scene] {  // ontrain2finish
    traintween1.reset();
    startArrival(scene, trainSeconds_);
    chcktrain = 1;
  };
  traintween1->start();
  chcktrain = 3;
  setWheels(scene, true);
}

}  // namespace hh
