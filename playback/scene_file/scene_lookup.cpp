// Lookups by name in a scene file, and the typed arguments of its hooks.
#include <algorithm>
#include <cmath>
#include <set>

#include "playback/scene_file/scene_data.h"

namespace hh {
namespace {

// The frames an action sends the clip at `path` to: the steps that name it, and in the rows of
// that hotspot (`ownRow`) also the steps that name no child.
void framesOf(const Action& action, const std::string& path, bool ownRow, std::set<int>& out) {
  for (const ActionStep& s : action) {
    if (s.on != path && !(ownRow && s.on.empty())) continue;
    // Of the verbs, only these two count with their own frame. A rest counts as frame 1 and other
    // verbs add nothing.
    if (s.verb == ActionStep::Verb::stopAt || s.verb == ActionStep::Verb::playFrom)
      out.insert(s.frame);
    if (s.verb == ActionStep::Verb::rest) out.insert(1);
  }
}

}  // namespace

// The reference points into `scenes` and holds only while that vector is left unchanged. Names
// must match exactly, and the first match wins.
const SceneData& SceneFile::scene(std::string_view clip) const {
  for (const SceneData& s : scenes)
    if (s.clip == clip) return s;
  throw SceneFileError(file + ": no scene clip " + std::string(clip));
}

// Returns the first row with this path. A scene may list a path in several rows, which triggers()
// and framesUsed() put together.
const HotspotData& SceneFile::hotspot(std::string_view sceneClip, std::string_view path) const {
  const SceneData& s = scene(sceneClip);
  for (const HotspotData& h : s.hotspots)
    if (h.path == path) return h;
  throw SceneFileError(s.where + ": no hotspot " + std::string(path));
}

// Merges the rows that share the path into one ascending list without repeats: rows with [12, 4]
// and [4, 20] give 4, 12, 20. A hotspot without triggers gives an empty list.
std::vector<int> SceneFile::triggers(std::string_view sceneClip, std::string_view path) const {
  hotspot(sceneClip, path);  // throws when there is none
  std::set<int> all;
  for (const HotspotData& h : scene(sceneClip).hotspots)
    if (h.path == path) all.insert(h.triggers.begin(), h.triggers.end());
  return {all.begin(), all.end()};
}

// Goes through every row of the scene, not just those of `path`, because another hotspot's action
// can name this clip and send it to a frame.
std::vector<int> SceneFile::framesUsed(std::string_view sceneClip, std::string_view path) const {
  const SceneData& s = scene(sceneClip);
  const std::string p(path);
  std::set<int> all;
  bool found = false;
  for (const HotspotData& h : s.hotspots) {
    const bool own = h.path == p;
    if (own) {
      found = true;
      all.insert(h.triggers.begin(), h.triggers.end());
    }
    for (const FrameRule& r : h.atFrames) {
      // A rule's frames are counted only for the row's own clip, while its action may move other
      // clips and is searched in every row.
      if (own) all.insert(r.frames.begin(), r.frames.end());
      framesOf(r.action, p, own, all);
    }
    // These actions are optional: the first star reaches the optional, the second its action.
    for (const auto* a : {&h.tap, &h.end, &h.setUp})
      if (*a) framesOf(**a, p, own, all);
    if (h.toggle) {
      framesOf(h.toggle->whenOff, p, own, all);
      framesOf(h.toggle->whenOn, p, own, all);
    }
  }
  // These belong to the scene and not to a row, so a step that names no child is not counted for
  // `path`.
  framesOf(s.prepare, p, false, all);
  framesOf(s.recap, p, false, all);
  // A child that is no hotspot is accepted as long as some action sends it to a frame. A hotspot
  // that uses no frames gives an empty list.
  if (!found && all.empty()) throw SceneFileError(s.where + ": no hotspot " + p);
  return {all.begin(), all.end()};
}

// Throws for an unknown role, where Scene::children gives an empty list.
const std::vector<std::string>& SceneData::childrenOf(const std::string& role) const {
  auto it = children.find(role);
  if (it == children.end()) throw SceneFileError(where + ": children: no \"" + role + "\"");
  return it->second;
}

// An empty list fails here just as two paths do.
const std::string& SceneData::childOf(const std::string& role) const {
  const std::vector<std::string>& paths = childrenOf(role);
  if (paths.size() != 1)
    throw SceneFileError(where + ": children: " + role + ": must name one child");
  return paths.front();
}

void HookRef::fail(const std::string& key, const std::string& why) const {
  throw SceneFileError(where + ": " + key + ": " + why);
}

double HookRef::number(const std::string& key) const {
  if (!args.contains(key)) fail(key, "missing");
  const nlohmann::json& v = args.at(key);
  if (!v.is_number() || !std::isfinite(v.get<double>())) fail(key, "must be a number");
  return v.get<double>();
}

// The fallback is for a missing key only; a value of the wrong type still throws.
double HookRef::number(const std::string& key, double fallback) const {
  return has(key) ? number(key) : fallback;
}

// A single number counts as a list of one, so 5 gives {5}. An empty list is accepted.
std::vector<double> HookRef::numbers(const std::string& key) const {
  if (!args.contains(key)) fail(key, "missing");
  const nlohmann::json& v = args.at(key);
  std::vector<double> out;
  if (v.is_number()) return {v.get<double>()};
  if (!v.is_array()) fail(key, "must be a list of numbers");
  for (const nlohmann::json& n : v) {
    if (!n.is_number() || !std::isfinite(n.get<double>())) fail(key, "must be a list of numbers");
    out.push_back(n.get<double>());
  }
  return out;
}

// An empty string is refused like a wrong type.
std::string HookRef::text(const std::string& key) const {
  if (!args.contains(key)) fail(key, "missing");
  const nlohmann::json& v = args.at(key);
  if (!v.is_string() || v.get<std::string>().empty()) fail(key, "must be a name");
  return v.get<std::string>();
}

std::string HookRef::text(const std::string& key, const std::string& fallback) const {
  return has(key) ? text(key) : fallback;
}

}  // namespace hh
