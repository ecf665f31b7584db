// The movie's root: one frame per scene clip, each placed as the player's schedule expects
// (scene 1 at the movie's top-left, the centred scenes about the middle of a 1280 × 800 screen,
// the standing ones on its bottom edge), then the end picture.
#include "tools/assetgen/movies/merry_movie.h"

#include "tools/assetgen/movies/merry_kit.h"

namespace hh::movies {
namespace {

constexpr int kFrames = 9;

Placement rootPlacement(Registration r) {
  Placement p;
  switch (r) {
    case Registration::topLeft:
      break;
    case Registration::centred:
      p.x = kSceneW / 2;
      p.y = kSceneH / 2;
      break;
    case Registration::standing:
      p.y = kSceneH;
      break;
  }
  return p;
}

}  // namespace

void addMerrySc9(kit::PackBuilder& movie, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  SceneSpace s{Registration::centred};
  kit::Pen p = s.pen(pal);
  p.noOutline().linear(pal.night, pal.nightLight, {0, s.backTop()}, {0, s.backBottom()});
  p.rect(0, s.backTop(), kSceneW, s.backBottom() - s.backTop());
  movie.shape("mc_sc9_back", p.shape(), kit::Origin::joint);
  kit::ClipBuilder scene(1);
  scene.part("mc_sc9_back", "back");
  // The end card's picture, 1600 × 1000 from its top-left, shrunk onto the main picture.
  scene.part("scr_merry_end", "picture", s.place(0, 0, kSceneW / 1600));
  movie.clip("Merry_Sc9", scene, kit::Origin::joint);
}

void addMerryChristmas(kit::PackBuilder& library, const content::Sources& src) {
  kit::PackBuilder& movie = library.movie("MerryChristmas", "MerryChristmas");
  addSceneCommons(movie, src.palette);
  addMerrySc1(movie, src);
  addMerrySc2(movie, src);
  addMerrySc3(movie, src);
  addMerrySc4(movie, src);
  addMerrySc5(movie, src);
  addMerrySc6(movie, src);
  addMerrySc7(movie, src);
  addMerrySc8(movie, src);
  addMerrySc9(movie, src);

  const Registration regs[kFrames] = {
      Registration::topLeft,  Registration::centred,  Registration::standing,
      Registration::centred,  Registration::centred,  Registration::standing,
      Registration::standing, Registration::centred,  Registration::centred};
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
