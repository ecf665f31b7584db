// The movie's root: one frame per scene clip, each registered as the song's scene file places
// it (scene 1 at the movie's top-left, the centred scenes about the middle of a 1280 × 800
// screen, the standing ones on its bottom edge), then the end picture.
#include "tools/assetgen/movies/merry_christmas/movie.h"

#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

// How the movie draws a scene clip that the player places so.
Registration registrationOf(const ScenePlace& place) {
  switch (place.anchor) {
    case Anchor::centre:
      return Registration::centred;
    case Anchor::bottom:
      return Registration::standing;
    case Anchor::asPlaced:
    case Anchor::rootY:
      break;
  }
  return Registration::topLeft;
}

Placement rootPlacement(Registration r) {
  switch (r) {
    case Registration::topLeft:
      return {};
    case Registration::centred:
      return local(kSceneW / 2, kSceneH / 2);
    case Registration::standing:
      return local(0, kSceneH);
  }
  return {};
}

// The end picture: the end card's art, 1600 × 1000 from its top-left, shrunk onto the main
// picture over a night sky.
void addMerrySc9(kit::PackBuilder& movie, const kit::Palette& pal) {
  SceneSpace s{Registration::centred};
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
  const MerryTriggers triggers(scenes);
  const MerryScene m{movie, src, triggers};
  addMerrySc1(m);
  addMerrySc2(m);
  addMerrySc3(m);
  addMerrySc4(m);
  addMerrySc5(m);
  addMerrySc6(m);
  addMerrySc7(m);
  addMerrySc8(m);
  addMerrySc9(movie, src.palette);

  kit::ClipBuilder root(scenes.frames);
  int layer = root.layer();
  auto frame = [&](int f, const std::string& clip, const ScenePlace& place) {
    root.span(layer, clip, clip, f, f, rootPlacement(registrationOf(place)));
    root.stop(f);  // the player moves the movie; it never plays on by itself
  };
  for (const SceneData& scene : scenes.scenes) frame(scene.frame, scene.clip, scene.place);
  if (scenes.endPicture)
    frame(scenes.endPicture->frame, scenes.endPicture->clip, scenes.endPicture->place);
  movie.clip("MerryChristmas", root, kit::Origin::topLeft);
}

}  // namespace hh::movies
