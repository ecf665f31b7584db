// The movie: its scene clips, the end picture, and the root the scene file lays out.
#include "tools/assetgen/movies/merry_christmas/movie.h"

#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/scene_kit/scene_root.h"

namespace hh::movies {
namespace {

// The end picture: the end card's art, 1600 × 1000 from its top-left, shrunk onto the main
// picture over a night sky.
void addMerrySc9(const MerryScene& m) {
  kit::PackBuilder& movie = m.movie;
  const kit::Palette& pal = m.src.palette;
  if (!m.scenes.endPicture) throw kit::Error(m.scenes.file + ": no end picture");
  const SceneSpace s = spaceOf(m.scenes.endPicture->place);
  kit::Pen p = s.pen(pal);
  p.noOutline().linear(pal.night, pal.nightLight, {0, s.backTop()}, {0, s.backBottom()});
  p.rect(0, s.backTop(), kSceneW, s.backBottom() - s.backTop());
  movie.shape("mc_sc9_back", p.shape(), kit::Origin::joint);
  kit::ClipBuilder scene(1);
  scene.part("mc_sc9_back", "back");
  scene.part("scr_merry_end", "picture", s.place(0, 0, kSceneW / 1600));
  movie.clip("Merry_Sc9", scene, kit::Origin::joint);
}

}  // namespace

void addMerryChristmas(kit::PackBuilder& library, const content::Sources& src) {
  kit::PackBuilder& movie = library.movie("MerryChristmas", "MerryChristmas");
  addSceneCommons(movie, src.palette);
  const SceneFile& scenes = src.scenes.at("MerryChristmas");
  const SceneTriggers triggers(scenes);
  const MerryScene m{movie, src, scenes, triggers};
  addMerrySc1(m);
  addMerrySc2(m);
  addMerrySc3(m);
  addMerrySc4(m);
  addMerrySc5(m);
  addMerrySc6(m);
  addMerrySc7(m);
  addMerrySc8(m);
  addMerrySc9(m);

  addSceneRoot(movie, "MerryChristmas", scenes);
}

}  // namespace hh::movies
