// The movie: every day's scene clip, then the root with one frame per day, each holding that
// day's scene clip at the root's top-left, where the player's placement expects it.
#include "tools/assetgen/movies/twelve_days/movie.h"

#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/scene_kit/scene_root.h"

namespace hh::movies {

void addTwelveDays(kit::PackBuilder& library, const content::Sources& src) {
  const SceneFile& file = src.scenes.at("12DOCscenes");
  kit::PackBuilder& movie = library.movie(file.movie, file.movie);
  addSceneCommons(movie, src.palette);
  const DayData data(file);
  const DayScene d{movie, src, data};
  void (*const days[])(const DayScene&) = {addDay1, addDay2, addDay3, addDay4,  addDay5,  addDay6,
                                           addDay7, addDay8, addDay9, addDay10, addDay11, addDay12};
  for (auto add : days) add(d);
  addSceneRoot(movie, file.movie, file);
}

}  // namespace hh::movies
