/*
 * Answers questions about one day's scene by searching the loaded scene file, and throws
 * kit::Error when the wanted entry isn't there. Lookups start at scene(), which checks the day,
 * and those about a hotspot go on through hotspot(), which checks the path. Nothing is copied from
 * the file at construction, so the SceneFile must outlive this object and the references it hands
 * out.
 */
#include "tools/assetgen/movies/twelve_days/day_data.h"

#include "tools/assetgen/kit/error.h"

namespace hh::movies {
namespace {

using Verb = ActionStep::Verb;

// The frame of the first step of `action` that plays from a frame (on `path`, "" for the
// hotspot's own clip); 0 when there is none.
int playFrom(const Action& action, const std::string& path = "") {
  // A step counts only if both its verb and its target match. Returning 0 for none works because
  // frames count from 1, and the callers test for it.
  for (const ActionStep& s : action)
    if (s.verb == Verb::playFrom && s.on == path) return s.frame;
  return 0;
}

}  // namespace

const SceneData& DayData::scene(int day) const {
  if (day < 1 || day > int(file_.scenes.size()))
    throw kit::Error(file_.file + ": no scene " + std::to_string(day));
  // Days count from 1, so day 12 is scenes[11].
  return file_.scenes[day - 1];
}

SceneSpace DayData::space(int day) const {
  const ScenePlace& place = scene(day).place;
  // The lift is worked out from the divisor of a root moved vertically; another anchor would give
  // it a different meaning, so it is refused.
  if (place.anchor != Anchor::rootY)
    throw kit::Error(scene(day).where + ": the movie draws its scenes for a root moved down");
  return lifted(place.divisor);
}

const HotspotData& DayData::hotspot(int day, const std::string& path) const {
  try {
    return file_.hotspot(scene(day).clip, path);
  } catch (const SceneFileError& e) {
    // Rethrown as the tool's own error type, so callers have one kind to catch.
    throw kit::Error(e.what());
  }
}

std::vector<int> DayData::triggers(int day, const std::string& path) const {
  // Called just for its check: an unknown path throws here, so an empty result means a hotspot
  // without triggers.
  hotspot(day, path);
  return file_.triggers(scene(day).clip, path);
}

std::vector<int> DayData::framesUsed(int day, const std::string& path) const {
  hotspot(day, path);
  return file_.framesUsed(scene(day).clip, path);
}

int DayData::firstTrigger(int day, const std::string& path) const {
  std::vector<int> t = triggers(day, path);
  if (t.empty()) throw kit::Error(scene(day).where + ": " + path + " has no trigger frames");
  return t.front();
}

int DayData::tapFrom(int day, const std::string& path) const {
  const HotspotData& h = hotspot(day, path);
  // A missing tap and a tap that only plays other clips both end as 0 and are refused.
  int f = h.tap ? playFrom(*h.tap) : 0;
  if (!f) throw kit::Error(h.where + ": its tap plays from no frame");
  return f;
}

int DayData::loopEnd(int day, const std::string& path) const {
  const HotspotData& h = hotspot(day, path);
  // Rules that list several frames are passed over, since they name no single end. A rule on frame
  // 40 alone that plays from 1 gives 40.
  for (const FrameRule& r : h.atFrames)
    if (playFrom(r.action) == 1 && r.frames.size() == 1) return r.frames.front();
  throw kit::Error(h.where + ": no idle loop (a frame rule playing from frame 1)");
}

int DayData::recapFrom(int day, const std::string& path) const {
  const SceneData& s = scene(day);
  // The recap belongs to the scene, so its steps name the hotspot by path, where a tap's own steps
  // leave it empty.
  int f = playFrom(s.recap, path);
  if (!f) throw kit::Error(s.where + ": its recap plays " + path + " from no frame");
  return f;
}

const HookRef& DayData::tapHook(int day, const std::string& path) const {
  const HotspotData& h = hotspot(day, path);
  if (h.tap)
    for (const ActionStep& s : *h.tap)
      if (s.verb == Verb::hook) return s.hook;
  throw kit::Error(h.where + ": its tap runs no hook");
}

const HookRef& DayData::startHook(int day, const std::string& name) const {
  const SceneData& s = scene(day);
  for (const HookRef& h : s.onStart)
    if (h.name == name) return h;
  throw kit::Error(s.where + ": no start hook " + name);
}

}  // namespace hh::movies
