/*
 * Turns a scene file into a flat list of expectations, each a dotted path below the scene's clip,
 * the root frame to look on and what must be found there. Scenes are taken in file order; within
 * one, hotspots get a single entry for each path, while the children their actions name are
 * gathered in a map and added after the hotspots. Nothing is checked here.
 */
#include "tools/assetgen/scene_expectations.h"

#include <map>
#include <set>

namespace hh {
namespace {

using Verb = ActionStep::Verb;

// The children an action names, each with the frames it sends it to.
void named(const Action& action, std::map<std::string, std::set<int>>& out) {
  // A child gets its entry in the map even when no step sends it to a frame. The empty set then
  // means that it must exist but need not be a clip.
  for (const ActionStep& s : action) {
    if (s.on.empty()) continue;
    std::set<int>& frames = out[s.on];
    if (s.verb == Verb::stopAt || s.verb == Verb::playFrom) frames.insert(s.frame);
  }
}

// Gathers from the tap, end and set-up actions, both sides of the toggle and the frame rules.
void namedByHotspot(const HotspotData& h, std::map<std::string, std::set<int>>& out) {
  for (const auto* a : {&h.tap, &h.end, &h.setUp})
    if (*a) named(**a, out);
  if (h.toggle) {
    named(h.toggle->whenOff, out);
    named(h.toggle->whenOn, out);
  }
  for (const FrameRule& r : h.atFrames) named(r.action, out);
}

}  // namespace

std::vector<StructureExpect> sceneExpectations(const SceneFile& file) {
  std::vector<StructureExpect> out;
  for (const SceneData& s : file.scenes) {
    const std::string in = s.clip + ".";
    // A scene's own frame is asked for only when it is above 0.
    out.push_back({s.clip, s.frame, 0, s.ownFrame, s.ownFrame > 0, {}, {}});
    if (!s.arrow.empty()) out.push_back({in + s.arrow, s.frame, 0, 2, true, {}, {}});
    for (const std::string& m : s.markers) out.push_back({in + m, s.frame});
    for (const auto& [role, paths] : s.children)
      for (const std::string& p : paths) out.push_back({in + p, s.frame});
    std::set<std::string> seen;
    std::map<std::string, std::set<int>> others;
    for (const HotspotData& h : s.hotspots) {
      // Tap targets and named children are taken before the duplicate test below, so a second row
      // for the same path still adds its own.
      if (!h.tapTarget.empty()) out.push_back({in + h.tapTarget, s.frame});
      namedByHotspot(h, others);
      if (!seen.insert(h.path).second) continue;  // one expectation for all its rows
      StructureExpect x{in + h.path, s.frame};
      x.clip = true;
      x.triggers = file.triggers(s.clip, h.path);
      x.special = file.framesUsed(s.clip, h.path);
      out.push_back(std::move(x));
    }
    named(s.prepare, others);
    named(s.recap, others);
    for (const auto& [path, frames] : others) {
      if (seen.contains(path)) continue;  // checked with its hotspot
      StructureExpect x{in + path, s.frame};
      x.special.assign(frames.begin(), frames.end());
      // Being sent to a frame takes a clip; a child that is merely named may be of another kind.
      x.clip = !frames.empty();
      out.push_back(std::move(x));
    }
  }
  if (file.endPicture) out.push_back({file.endPicture->clip, file.endPicture->frame});
  return out;
}

}  // namespace hh
