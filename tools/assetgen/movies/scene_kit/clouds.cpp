/*
 * Gives each spot a library cloud of its own, timed from the first trigger frame found under its
 * name; a name without trigger frames throws kit::Error and ends the call.
 */
#include "tools/assetgen/movies/scene_kit/clouds.h"

#include "tools/assetgen/kit/performer.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {

void clouds(kit::PackBuilder& movie, kit::ClipBuilder& scene, const SceneTriggers& t,
            const SceneSpace& s, const std::vector<CloudSpot>& spots, const kit::Cloud& look) {
  for (const CloudSpot& c : spots) {
    kit::Performer cloud = kit::Performer::of(movie, "cloud");
    kit::cloud(cloud, t.first(c.name), look);
    hotspot(movie, scene, c.name, cloud.build(), s.place(c.x, c.y, c.scale));
  }
}

}  // namespace hh::movies
