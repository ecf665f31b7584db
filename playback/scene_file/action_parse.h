// The action and hook entries of a scene file (see assets/scenes/FORMAT.md, "Actions").
#pragma once

#include <string>
#include <vector>

#include "playback/scene_file/json_fields.h"
#include "playback/scene_file/scene_data.h"

namespace hh::scene_json {

// A step, or a list of steps. `where` names the key ("...: hotspots[3] (bell): end").
Action readAction(const Json& value, const std::string& where);
// `{"hook": "name", ...arguments}`, or a list of such entries.
std::vector<HookRef> readHooks(const Json& value, const std::string& where);
// `{"toggle": "flag", "whenOff": action, "whenOn": action}`.
Toggle readToggle(Fields& tap);
// `[{"at": frames, "do": action}, ...]`.
std::vector<FrameRule> readRules(const Json& value, const std::string& where);

}  // namespace hh::scene_json
