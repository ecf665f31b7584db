#include "playback/scene_actors.h"

#include <algorithm>

namespace hh {

TweenPtr SceneActors::tween(const DisplayPtr& target, Prop prop, double from, double to,
                            double seconds, const std::string& group) {
  // Owned by the showing: once it has ended, the tween cannot run, even if started.
  std::weak_ptr<DisplayObject> t = target;
  auto set = [t, prop](double v) {
    if (auto obj = t.lock()) obj->set(prop, v);
  };
  return adopt(Tween::create(loop_, life_, std::move(set), from, to, seconds), group);
}

TweenPtr SceneActors::adopt(TweenPtr tween, const std::string& group) {
  if (ended_) {
    // A showing that has ended starts nothing more.
    tween->onUpdate = nullptr;
    tween->onComplete = nullptr;
    tween->stop();
    return tween;
  }
  // Finished tweens need no keeping (a train comes and goes every ten seconds).
  std::erase_if(tweens_, [](const Owned& o) { return o.tween->isFinished(); });
  tweens_.push_back({tween, group});
  return tween;
}

void SceneActors::pause(const std::string& group) {
  for (Owned& o : tweens_)
    if (o.group == group) o.tween->stop();
}

void SceneActors::resume(const std::string& group) {
  for (Owned& o : tweens_)
    if (o.group == group) o.tween->resume();
}

Handle SceneActors::mover(std::function<void()> fn) {
  if (ended_) return 0;
  Handle h = loop_.addFrameListener(life_, std::move(fn));
  movers_.push_back(h);
  return h;
}

void SceneActors::stopMover(Handle h) {
  if (!h) return;
  loop_.removeFrameListener(h);
  std::erase(movers_, h);
}

void SceneActors::place(const DisplayPtr& obj, Container& root) {
  if (ended_ || !obj) return;
  root.addChild(obj);
  placed_.push_back(obj);
}

void SceneActors::end() {
  if (ended_) return;
  ended_ = true;
  for (Owned& o : tweens_) {
    o.tween->onUpdate = nullptr;
    o.tween->onComplete = nullptr;
    o.tween->stop();
  }
  tweens_.clear();
  for (Handle h : movers_) loop_.removeFrameListener(h);
  movers_.clear();
  life_.reset();
  for (const DisplayPtr& obj : placed_) {
    if (Container* parent = obj->parent()) parent->removeChild(obj.get());
  }
  placed_.clear();
}

}  // namespace hh
