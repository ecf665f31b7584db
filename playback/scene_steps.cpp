/*
 * Turns the action lists of a scene file into callable hooks. bind copies the steps once, builds
 * the hook that each hook step names and rejects steps a scene could not carry out; the returned
 * hook holds the list through a shared pointer. When that hook is called, run hands the steps in
 * order to apply, which acts on flags, sounds, taps and clips. A null hotspot marks a scene's
 * action.
 */
#include "playback/scene_steps.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "playback/scene.h"
#include "playback/scene_runner.h"

namespace hh {
namespace {

using Verb = ActionStep::Verb;

struct Step {
  ActionStep data;
  HotspotHook hotspotHook;
  SceneHook sceneHook;
};
using Steps = std::shared_ptr<const std::vector<Step>>;

void apply(const Step& step, Scene& s, Hotspot* h) {
  const ActionStep& a = step.data;
  switch (a.verb) {
    case Verb::hook:
      if (h && step.hotspotHook) step.hotspotHook(s, *h);
      if (!h && step.sceneHook) step.sceneHook(s);
      return;
    case Verb::sound:
      if (!a.pair.empty())
        s.runner().sounds.play(a.pair);
      else if (h)
        s.startSound(*h);
      return;
    case Verb::stopSound:
      if (!a.pair.empty())
        s.runner().sounds.stop(a.pair);
      else if (h)
        s.stopSound(*h);
      return;
    case Verb::setFlag:
    case Verb::clearFlag:
      // Both verbs share this line: setFlag makes the comparison true, clearFlag makes it false.
      s.flag(a.flag) = a.verb == Verb::setFlag;
      return;
    case Verb::attachTap:
      if (h) s.attachTap(*h);
      return;
    case Verb::detachTap:
      if (h) s.detachTap(*h);
      return;
    default:
      break;
  }
  // A named child wins over the hotspot's own clip; with neither there is nothing to act on and
  // the step is skipped.
  DisplayPtr target = !a.on.empty() ? s.child(a.on) : h ? DisplayPtr(h->clip.lock()) : nullptr;
  if (!target) return;
  // Visibility and alpha suit any display object, but the frame verbs need a Clip and do nothing
  // on another kind.
  auto* clip = dynamic_cast<Clip*>(target.get());
  switch (a.verb) {
    case Verb::show:
      target->visible = true;
      break;
    case Verb::hide:
      target->visible = false;
      break;
    case Verb::alpha:
      target->alpha = a.value;
      break;
    case Verb::play:
      if (clip) clip->play();
      break;
    case Verb::stop:
      if (clip) clip->stop();
      break;
    case Verb::rest:
      if (clip) clip->gotoAndStop(1);
      break;
    case Verb::stopAt:
      if (clip) clip->gotoAndStop(a.frame);
      break;
    case Verb::playFrom:
      if (clip) clip->gotoAndPlay(a.frame);
      break;
    case Verb::prevFrame:
      if (clip) clip->prevFrame();
      break;
    default:
      break;
  }
}

void run(const std::vector<Step>& steps, Scene& s, Hotspot* h) {
  for (const Step& step : steps) apply(step, s, h);
}

// Runs when a hook is made, not when it fires, so a scene step without its child or pair throws
// then instead of being skipped silently by apply.
Steps bind(const Action& action, const SceneData& scene, const HookRegistry& hooks, bool ofHotspot,
           const std::string& where) {
  auto steps = std::make_shared<std::vector<Step>>();
  for (const ActionStep& a : action) {
    Step step{a, {}, {}};
    if (a.verb == Verb::hook) {
      if (ofHotspot)
        step.hotspotHook = hooks.makeHotspot(a.hook, scene);
      else
        step.sceneHook = hooks.makeScene(a.hook, scene);
    }
    if (!ofHotspot) {
      // Hooks, sounds, flags and the nothing verb do without a child: show with no name throws,
      // setFlag with none passes.
      const bool needsChild = a.verb != Verb::hook && a.verb != Verb::nothing &&
                              a.verb != Verb::sound && a.verb != Verb::stopSound &&
                              a.verb != Verb::setFlag && a.verb != Verb::clearFlag;
      // The tap verbs are refused even with a child named, since apply carries them out on a
      // hotspot only.
      if ((needsChild && a.on.empty()) ||
          ((a.verb == Verb::sound || a.verb == Verb::stopSound) && a.pair.empty()) ||
          a.verb == Verb::attachTap || a.verb == Verb::detachTap)
        throw SceneFileError(where + ": a scene's step names its child (or its pair)");
    }
    steps->push_back(std::move(step));
  }
  return steps;
}

}  // namespace

HotspotHook hotspotAction(const Action& action, const SceneData& scene, const HookRegistry& hooks) {
  Steps steps = bind(action, scene, hooks, true, scene.where);
  return [steps](Scene& s, Hotspot& h) { run(*steps, s, &h); };
}

HotspotHook toggleTap(const Toggle& toggle, const SceneData& scene, const HookRegistry& hooks) {
  Steps off = bind(toggle.whenOff, scene, hooks, true, scene.where);
  Steps on = bind(toggle.whenOn, scene, hooks, true, scene.where);
  return [flag = toggle.flag, off, on](Scene& s, Hotspot& h) {
    // Held by reference over the run: the steps still see the old value, and the write after them
    // overrides a step that changes the same flag.
    bool& lit = s.flag(flag);
    if (lit) {
      run(*on, s, &h);
      lit = false;
    } else {
      run(*off, s, &h);
      lit = true;
    }
  };
}

// The order of the rules matters. At frame 10, a rule for 10 that stops at 20, followed by a rule
// for 20, runs both in one call; the other way round, the rule for 20 has to wait for a later
// call.
HotspotHook frameRules(const std::vector<FrameRule>& rules, const SceneData& scene,
                       const HookRegistry& hooks) {
  struct Rule {
    std::vector<int> frames;
    Steps steps;
  };
  auto bound = std::make_shared<std::vector<Rule>>();
  for (const FrameRule& r : rules)
    bound->push_back({r.frames, bind(r.action, scene, hooks, true, scene.where)});
  return [bound](Scene& s, Hotspot& h) {
    for (const Rule& r : *bound) {
      ClipPtr c = h.clip.lock();
      if (!c) return;
      // Each rule reads the frame the one before left.
      if (std::find(r.frames.begin(), r.frames.end(), c->currentFrame()) != r.frames.end())
        run(*r.steps, s, &h);
    }
  };
}

SceneHook sceneAction(const Action& action, const SceneData& scene, const HookRegistry& hooks,
                      const std::string& where) {
  Steps steps = bind(action, scene, hooks, false, where);
  return [steps](Scene& s) { run(*steps, s, nullptr); };
}

}  // namespace hh
