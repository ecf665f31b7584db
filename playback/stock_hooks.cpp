/*
 * Builds a registry of named makers. Each maker reads its settings from the scene file's entry
 * once and returns a closure that does the work when the hook fires. guardedSound keeps its state
 * in a runner flag, while glide leaves a mover with the scene's actors.
 */
#include "playback/stock_hooks.h"

#include "playback/scene.h"
#include "playback/scene_runner.h"

namespace hh {
namespace {

HotspotHook guardedSound(const HookRef& ref, const SceneData&) {
  const std::string flagName = ref.text("flag");
  return [flagName](Scene& s, Hotspot& h) {
    SceneRunner& runner = s.runner();
    // The flag is the runner's, so hotspots that name the same flag block one another.
    bool& flag = runner.flag(flagName);
    if (flag || !h.row->hasSound()) return;
    const std::string& pair = h.row->pairName();
    runner.sounds.play(pair);
    // Read after play, which has just put the new playback in the slot.
    ChannelSlot* slot = runner.sounds.slot(pair);
    if (!slot || !slot->chan->playing()) return;  // nothing sounds, so nothing will end
    flag = true;
    // The playback may outlive the scene; the flag lives as long as the runner.
    slot->chan->setOnComplete([life = runner.life(), &flag] {
      if (!life.expired()) flag = false;
    });
  };
}

// Pauses (or resumes) the scene's tween group the entry names.
HookRegistry::HotspotMaker tweenGroup(bool pause) {
  return [pause](const HookRef& ref, const SceneData&) -> HotspotHook {
    const std::string group = ref.text("group");
    return [pause, group](Scene& s, Hotspot&) {
      if (pause)
        s.actors().pause(group);
      else
        s.actors().resume(group);
    };
  };
}

SceneHook glide(const HookRef& ref, const SceneData& scene) {
  const double dx = ref.number("dx"), dy = ref.number("dy");
  for (const char* role : {"glider", "from", "to"}) scene.childOf(role);  // named once each
  return [dx, dy](Scene& s) {
    DisplayPtr glider = s.role("glider"), from = s.role("from"), to = s.role("to");
    if (!glider || !from || !to) return;
    // The turning point is fixed here, whereas the mover looks up the glider and its start afresh
    // on each call.
    const double turn = to->x;
    glider->x = from->x;
    glider->y = from->y;
    s.actors().mover([&s, dx, dy, turn] {
      DisplayPtr g = s.role("glider"), start = s.role("from");
      if (!g || !start) return;
      g->x += dx;
      g->y += dy;
      // The sign of dx picks the side: with dx 5, the marker at 800 and a width of 120, x 920 is
      // not yet past, but 925 goes back to the start.
      const bool past = dx < 0 ? g->x < turn - g->width() : g->x > turn + g->width();
      if (past) {
        g->x = start->x;
        g->y = start->y;
      }
    });
  };
}

}  // namespace

HookRegistry stockHooks() {
  HookRegistry hooks;
  hooks.hotspotMaker("guardedSound", guardedSound);
  hooks.hotspotMaker("pauseTweens", tweenGroup(true));
  hooks.hotspotMaker("resumeTweens", tweenGroup(false));
  hooks.sceneMaker("glide", glide);
  return hooks;
}

}  // namespace hh
