// Clouds that answer a tap: each a hotspot of its own, the library cloud squashing and
// letting its flakes fall from its first trigger frame.
//
//   clouds(movie, scene, t, s, {{"merrych_cloud1_sc4", 300, 130, 0.9}}, {.flakes = 6});
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"
#include "tools/assetgen/movies/scene_kit/scene_triggers.h"

namespace hh::movies {

struct CloudSpot {
  std::string name;  // the hotspot's instance name
  double x, y;       // main coordinates
  double scale = 1;
};

// One hotspot per spot, placed in `scene` in the order given.
void clouds(kit::PackBuilder& movie, kit::ClipBuilder& scene, const SceneTriggers& t,
            const SceneSpace& s, const std::vector<CloudSpot>& spots, const kit::Cloud& look = {});

}  // namespace hh::movies
