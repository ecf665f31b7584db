// A song's scenes as its player shows them on a W x H display, for looking at the art on a
// display's shape: each scene's frame of the movie, its clip fitted to the display's width and
// placed as the song's scene file says, with the characters the player stands over it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playback/scene_file/scene_data.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh {

struct ViewOptions {
  int width = 1280, height = 800;
  // The frame the arrow hints are sent to and stopped on (0: their first, as a set-up leaves
  // them); a recap sends them to 61.
  int arrowFrame = 0;
  bool recap = false;  // place each scene as its recap does
  // The characters the player stands over scene N (none when empty).
  std::function<std::vector<movies::Standing>(int scene, double W, double H)> overlays;
};

// Writes <dir>/sceneN.png for every scene of `file`; returns the paths. Throws kit::Error.
std::vector<std::string> writeSceneViews(const kit::PackBuilder& pb, const std::string& dir,
                                         const SceneFile& file, const ViewOptions& options);

}  // namespace hh
