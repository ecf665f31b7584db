#include "tools/assetgen/movies/jingle_bells/scene4_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::jb4 {
namespace {

using kit::Pen;

const SceneSpace kSpace{Registration::centred};

void sky(Pen& p) {
  const double top = kSpace.backTop();
  nightSky(p, {.top = top,
               .bottom = kSpace.backBottom(),
               .horizon = kHomes,
               .stars = {Rect::of(16, top + 10, kSceneW - 32, 300 - top), 60, 4604},
               .twinkles = {{120, 40}, {380, 120}, {640, 20}, {860, 160}, {1180, 60}, {500, 250}}});
}

// The rise with the homes, the lane in front of it and the bank down to the ice.
void land(Pen& p) {
  const kit::Palette& pal = p.palette();
  auto rise = [](double x) { return 330 - 26 * std::sin(x / 1280 * 2 * M_PI + 2); };
  std::vector<Point> top = trace(0, kSceneW, 16, rise);
  std::vector<Point> fill = top;
  fill.push_back({kSceneW, kPondY});
  fill.push_back({0, kPondY});
  p.noOutline().linear(pal.snow, pal.snowShade, {0, 300}, {0, kPondY});
  p.polygon(fill);
  p.line(trace(4, kSceneW - 4, 16, rise), pal.outlineThin,
         kit::mix(pal.snowShade, pal.nightLight, 0.4));
  Rgba dark = kit::mix(pal.pineDark, pal.night, 0.35);
  for (double x : {60.0, 430.0, 470.0, 850.0, 1230.0}) {
    const double y = rise(x) + 8;
    p.fill(dark).polygon({{x - 18, y}, {x, y - 60}, {x + 18, y}});
    p.fill(kit::withAlpha(pal.snow, 0.8))
        .polygon({{x - 10, y - 34}, {x, y - 60}, {x + 10, y - 34}});
  }
  // The lane, its ruts catching the moonlight.
  p.fill(kit::mix(pal.snowShade, pal.nightLight, 0.2)).rect(0, kLane - 30, kSceneW, 44);
  for (double y : {kLane - 12, kLane + 4}) {
    p.line(withinWidth({0, y}, {kSceneW, y}, 4), 3.5,
           kit::mix(pal.snowShade, pal.nightLight, 0.45));
  }
}

// The pond: dark ice with the sky's glints on it, a rim of snow, and the near bank in shade.
void pond(Pen& p) {
  const kit::Palette& pal = p.palette();
  const double bottom = kSpace.backBottom();
  p.noOutline().linear(kit::mix(pal.snowShade, pal.night, 0.55),
                       kit::mix(pal.snowShade, pal.night, 0.75), {0, kPondY}, {0, bottom});
  p.rect(0, kPondY, kSceneW, bottom - kPondY);
  p.fill(pal.snow).ellipse(640, kPondY, kPondRx + 14, kPondRy + 12);
  p.linear(kit::mix(pal.sky, pal.nightLight, 0.35), kit::mix(pal.sky, pal.night, 0.6),
           {0, kPondY - kPondRy}, {0, kPondY + kPondRy});
  p.ellipse(640, kPondY, kPondRx, kPondRy);
  p.fill(kit::withAlpha(pal.skyPale, 0.35));
  p.blob({{280, 580}, {420, 560}, {520, 572}, {400, 590}});
  p.blob({{760, 650}, {940, 632}, {1040, 648}, {900, 664}});
  p.line({{220, 620}, {320, 606}}, 3, kit::withAlpha(pal.snow, 0.6));
  p.line({{820, 700}, {960, 688}}, 3, kit::withAlpha(pal.snow, 0.6));
  p.line({{560, 690}, {640, 684}}, 3, kit::withAlpha(pal.snow, 0.5));
}

ShapeData backdrop(const kit::Palette& pal) {
  Pen p = kSpace.pen(pal);
  sky(p);
  land(p);
  pond(p);
  return p.shape();
}

// A skate blade under the left foot, from `from` to `to` (figure space) below `sole`, in the
// space of the leg whose joint is `hip`; `right`: under the right foot, the mirror image.
ShapeData skate(const kit::Palette& pal, Point hip, double from, double to, double sole,
                bool right) {
  Pen p(pal);
  p.translate(-hip.x, -hip.y);
  if (right) p.mirrorX();
  p.fill(pal.grey).roundRect(from + 4, sole, 6, 6, 2).roundRect(to - 10, sole, 6, 6, 2);
  p.fill(pal.snow).roundPolygon({{from - 4, sole + 6},
                                 {to + 6, sole + 6},
                                 {to + 8, sole + 11},
                                 {from - 4, sole + 11},
                                 {from - 8, sole + 4}},
                                2);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("jb_sc4_back", backdrop(pal), kit::Origin::joint);
  for (bool right : {false, true}) {
    const double side = right ? 1 : -1;
    const std::string end = right ? "_r" : "_l";
    movie.shape("jb_skate" + end, skate(pal, {13 * side, -48}, -31, -3, -2, right),
                kit::Origin::joint);
    movie.shape("jb_teddy_skate" + end, skate(pal, {18 * side, -34}, -32, -6, -4, right),
                kit::Origin::joint);
  }
}

}  // namespace hh::movies::jb4
