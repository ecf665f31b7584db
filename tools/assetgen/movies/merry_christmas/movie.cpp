// The movie's root: one frame per scene clip, each placed as the player's schedule expects
// (scene 1 at the movie's top-left, the centred scenes about the middle of a 1280 × 800 screen,
// the standing ones on its bottom edge), then the end picture.
#include "tools/assetgen/movies/merry_christmas/movie.h"

#include "tools/assetgen/movies/scene_kit/scene_parts.h"

namespace hh::movies {
namespace {

constexpr int kFrames = 9;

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
  const MerryTriggers triggers;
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

  const Registration regs[kFrames] = {
      Registration::topLeft,  Registration::centred, Registration::standing,
      Registration::centred,  Registration::centred, Registration::standing,
      Registration::standing, Registration::centred, Registration::centred};
  kit::ClipBuilder root(kFrames);
  int layer = root.layer();
  for (int f = 1; f <= kFrames; ++f) {
    const std::string name = "Merry_Sc" + std::to_string(f);
    root.span(layer, name, name, f, f, rootPlacement(regs[f - 1]));
    root.stop(f);  // the player moves the movie; it never plays on by itself
  }
  movie.clip("MerryChristmas", root, kit::Origin::topLeft);
}

}  // namespace hh::movies
