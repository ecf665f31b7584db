/*
 * Draws the Christmas party's backdrop, the fox's ladder and the tiger's bell post, and registers
 * them for the scene to place. addPictures runs one painter for each, and the backdrop is layered
 * from far to near: sky, hill, snow field, bunting, then a pine. The ladder and the post stand on
 * their origin and are tied to kLadderTop and kBellHook, which the scene also uses to move the fox
 * and hang the bell, so picture and motion have to change together.
 */
#include "tools/assetgen/movies/jingle_bells/scene8_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::jb8 {
namespace {

using kit::Pen;

const SceneSpace kSpace{Registration::topLeft};

void sky(Pen& p) {
  const kit::Palette& pal = p.palette();
  // The star area ends at 412 and the hill's curves stay at 450 or lower on the screen, so the
  // hill does not cut into it.
  nightSky(p, {.bottom = kSpace.backBottom(),
               .low = kit::mix(pal.nightLight, pal.plum, 0.2),
               .stars = {Rect::of(16, 12, kSceneW - 32, 400), 66, 8808, 1.4, 3.6},
               .twinkles = {{80, 60}, {340, 140}, {600, 40}, {860, 120}, {1010, 260}, {240, 320}},
               .twinkle = 12});
}

void snow(Pen& p) {
  const kit::Palette& pal = p.palette();
  const double bottom = kSpace.backBottom();
  p.noOutline().fill(kit::mix(pal.snowShade, pal.nightLight, 0.5));
  p.moveTo(0, 520)
      .curveTo(300, 470, 700, 500, 900, 470)
      .curveTo(1060, 450, 1180, 480, kSceneW, 470);
  p.lineTo(kSceneW, 640).lineTo(0, 640).closePath().endPath();
  Rgba dark = kit::mix(pal.pineDark, pal.night, 0.45);
  for (double x : {760.0, 810.0, 1180.0, 1230.0}) {
    // The crest is near 480 around x = 800 and near 470 on the right, so both base heights sit a
    // little inside the hill and no sky shows under the trees.
    const double y = x < 1000 ? 500 : 478;
    p.fill(dark).polygon({{x - 16, y}, {x, y - 54}, {x + 16, y}});
  }
  snowField(p, {{0, 610}, {400, 590}, {800, 612}, {kSceneW, 596}}, bottom, 590);
  // A soft shade at 700, about where the animals' feet are placed, to ground them on the snow.
  p.noOutline().fill(kit::withAlpha(pal.nightLight, 0.2)).ellipse(700, kGround + 14, 560, 30);
  p.fill(kit::withAlpha(pal.snowShade, 0.7));
  p.blob({{40, 750}, {260, 728}, {480, 752}, {260, 776}});
  p.blob({{780, 748}, {1000, 726}, {1230, 750}, {1000, 776}});
  // Bunting of little flags over the party.
  auto line = [](double x) { return 250 + 40 * std::sin(M_PI * (x - 560) / 700); };
  // The string and the flags take their height from the same function, so the flags stay on the
  // string: it hangs from 250 at both ends and sags to 290 at x = 910.
  p.line(trace(560, 1260, 12, line), 3, pal.outline);
  const Rgba flags[] = {pal.holly, pal.gold, pal.teal, pal.softPink, pal.pineLight};
  int i = 0;
  for (double x = 590; x < 1240; x += 52, ++i) {
    const double y = line(x);
    p.thinOutline().fill(flags[i % 5]).polygon({{x - 14, y}, {x + 14, y + 2}, {x, y + 30}});
  }
}

ShapeData backdrop(const kit::Palette& pal) {
  Pen p(pal);
  sky(p);
  snow(p);
  snowyPine(p, 1000, 612, 0.66);
  return p.shape();
}

ShapeData ladder(const kit::Palette& pal) {
  Pen p(pal);
  const double len = std::hypot(kLadderTop.x, kLadderTop.y);
  // Unit vectors along the ladder and across it, so the rungs stay square to the rails at any
  // lean. kLadderTop must not be (0, 0), or the division has no length to work with.
  const Point dir{kLadderTop.x / len, kLadderTop.y / len}, side{-dir.y, dir.x};
  const double half = 22;
  p.fill(pal.cocoaLight);
  // The ladder is about 256 long, so the rungs run from 30 to 240 along it, eight in all; the
  // margin of 6 keeps a rung off the very top. The rails follow, covering the rungs' ends.
  for (int r = 1; r * kRung < len - 6; ++r) {
    const Point c{dir.x * r * kRung, dir.y * r * kRung};
    p.tube({{c.x - side.x * half, c.y - side.y * half}, {c.x + side.x * half, c.y + side.y * half}},
           6);
  }
  for (double s : {-half, half}) {
    p.tube({{side.x * s, side.y * s}, {kLadderTop.x + side.x * s, kLadderTop.y + side.y * s}}, 9);
  }
  return p.shape();
}

ShapeData post(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.cocoa).roundRect(-7, -160, 14, 160, 4);
  // The arm reaches x = 39 and spans -166 to -154, so kBellHook at (30, -160) falls inside it;
  // moving the arm means moving the hook too.
  p.roundRect(-7, -166, 46, 12, 4);
  p.fill(pal.snow).roundRect(-10, -172, 52, 10, 5);
  p.fill(pal.holly).circle(-2, -150, 6).circle(8, -152, 5);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("jb_sc8_back", backdrop(pal), kit::Origin::joint);
  movie.shape("jb_sc8_ladder", ladder(pal), kit::Origin::joint);
  movie.shape("jb_sc8_post", post(pal), kit::Origin::joint);
}

}  // namespace hh::movies::jb8
