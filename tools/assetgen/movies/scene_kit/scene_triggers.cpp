/*
 * Searches the scenes in file order for a hotspot by the last part of its path and returns its
 * trigger list by reference, so the SceneFile must outlive the result.
 */
#include "tools/assetgen/movies/scene_kit/scene_triggers.h"

#include "tools/assetgen/kit/error.h"

namespace hh::movies {
namespace {

// The clip's own name: the last part of its path.
std::string nameOf(const std::string& path) {
  auto dot = path.rfind('.');
  return dot == std::string::npos ? path : path.substr(dot + 1);
}

}  // namespace

const std::vector<int>& SceneTriggers::at(const std::string& hotspot,
                                          const std::string& sound) const {
  for (const SceneData& scene : scenes_.scenes) {
    for (const HotspotData& h : scene.hotspots) {
      // An entry without triggers is passed over, so a later one of the same name can still match;
      // at therefore never returns an empty list, and first can take its front.
      if (nameOf(h.path) != hotspot || h.triggers.empty()) continue;
      if (sound.empty() || h.pairName() == sound) return h.triggers;
    }
  }
  throw kit::Error(scenes_.file + ": no trigger frames for " + hotspot +
                   (sound.empty() ? "" : " (" + sound + ")"));
}

int SceneTriggers::first(const std::string& hotspot, const std::string& sound) const {
  return at(hotspot, sound).front();
}

}  // namespace hh::movies
