#include "tools/assetgen/movies/jingle_bells/movie.h"

#include <string>

#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/movies/jingle_bells/commons.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/scene_kit/scene_root.h"

namespace hh::movies {
namespace {

// The end picture: the end card's moonlit hill (1600 × 1000 about its middle, with 100 more of
// sky and snow above and below), shrunk onto the main picture and its reach below.
void addJingleSc9(kit::PackBuilder& movie) {
  kit::ClipBuilder scene(1);
  const double k = kSceneW / 1600;
  scene.part("scr_jingle_end", "picture", local(kSceneW / 2, (kSceneH + kReach) / 2, k));
  movie.clip("jingleSc9", scene, kit::Origin::joint);
}

}  // namespace

int JingleScene::ruleFrame(std::string_view sceneClip, std::string_view path) const {
  const HotspotData& h = scenes.hotspot(sceneClip, path);
  if (h.atFrames.empty() || h.atFrames.front().frames.empty())
    throw kit::Error(h.where + ": no frame rule for " + std::string(path));
  return h.atFrames.front().frames.front();
}

void addJingleBells(kit::PackBuilder& library, const content::Sources& src) {
  kit::PackBuilder& movie = library.movie("jingleBells", "jingleBells");
  addSceneCommons(movie, src.palette);
  addJingleCommons(movie, src.palette);
  const SceneFile& scenes = src.scenes.at("jingleBells");
  const SceneTriggers triggers(scenes);
  const JingleScene j{movie, src, triggers, scenes};
  addJingleSc1(j);
  addJingleSc2(j);
  addJingleSc3(j);
  addJingleSc4(j);
  addJingleSc5(j);
  addJingleSc6(j);
  addJingleSc7(j);
  addJingleSc8(j);
  addJingleSc9(movie);
  addSceneRoot(movie, "jingleBells", scenes);
}

}  // namespace hh::movies
