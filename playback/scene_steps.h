// The actions of a scene file (tap, end of animation, frame rules, set-up, prepare, recap) made
// into the hooks the machinery runs: each step acts on the hotspot's clip or on the child it
// names, in order.
#pragma once

#include <string>

#include "playback/hook_registry.h"
#include "playback/scene_def.h"
#include "playback/scene_file/scene_data.h"

namespace hh {

// A hotspot's action; its hook steps are hotspot hooks.
HotspotHook hotspotAction(const Action& action, const SceneData& scene, const HookRegistry& hooks);
// The tap of a toggle: with its flag clear `whenOff` runs and sets it, else `whenOn` clears it.
HotspotHook toggleTap(const Toggle& toggle, const SceneData& scene, const HookRegistry& hooks);
// The frame rules of a hotspot, in order, each at the frames it names.
HotspotHook frameRules(const std::vector<FrameRule>& rules, const SceneData& scene,
                       const HookRegistry& hooks);
// A scene's action, with no hotspot: each step names its child (`where` for the message when
// one does not); its hook steps are scene hooks.
SceneHook sceneAction(const Action& action, const SceneData& scene, const HookRegistry& hooks,
                      const std::string& where);

}  // namespace hh
