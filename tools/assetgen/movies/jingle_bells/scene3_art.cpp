/*
 * Draws the moonlit lane, the girl's hat and an invisible spacer, and registers them by name. The
 * backdrop is painted from far to near on one pen. Its heights come from kLane and riseY, which
 * the scene also uses to stand its cottages and firs on the same snow line. The spacer's height
 * comes from the caller, who must measure the sleigh first.
 */
#include "tools/assetgen/movies/jingle_bells/scene3_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::jb3 {
namespace {

using kit::Pen;

const SceneSpace kSpace{Registration::topLeft};

void sky(Pen& p) {
  // The glow's centre repeats the spot where the scene places the moon, (200, 120); the two have
  // to move together.
  nightSky(p, {.bottom = kSpace.backBottom(),
               .darkness = 0.35,
               .stars = {Rect::of(16, 12, kSceneW - 32, 380), 56, 3603},
               .twinkles = {{480, 70}, {760, 140}, {1010, 60}, {1200, 210}, {620, 300}, {60, 300}},
               .glowAt = {200, 120},
               .glowRadius = 380});
}

// Far hills with a few dark pines, then the snowy rise the cottages stand on.
void hills(Pen& p) {
  const kit::Palette& pal = p.palette();
  Rgba far = kit::mix(pal.snowShade, pal.nightLight, 0.5);
  std::vector<Point> crest = trace(
      0, kSceneW, 16, [](double x) { return 430 - 40 * std::sin(x / 1280 * 2 * M_PI + 0.6); });
  // The crest runs left to right, so the right corner comes first; swapped, the polygon would
  // cross itself.
  crest.push_back({kSceneW, kLane});
  crest.push_back({0, kLane});
  p.noOutline().fill(far).polygon(crest);
  Rgba dark = kit::mix(pal.pineDark, pal.night, 0.5);
  for (double x : {90.0, 150.0, 560.0, 620.0, 860.0, 1100.0, 1150.0}) {
    // The crest's formula set 10 lower, which sinks the pines' feet into the hill; a change to one
    // curve needs the same change in the other.
    const double y = 440 - 40 * std::sin(x / 1280 * 2 * M_PI + 0.6);
    p.fill(dark).polygon({{x - 15, y}, {x, y - 50}, {x + 15, y}});
  }
  std::vector<Point> rise = trace(0, kSceneW, 16, riseY);
  std::vector<Point> fill = rise;
  fill.push_back({kSceneW, kLane + 20});
  fill.push_back({0, kLane + 20});
  p.linear(pal.snow, pal.snowShade, {0, 460}, {0, kLane});
  p.polygon(fill);
  p.line(trace(4, kSceneW - 4, 16, riseY), pal.outlineThin,
         kit::mix(pal.snowShade, pal.nightLight, 0.4));
}

// The lane, trodden and rutted, and the near bank in the shade, calm under the lyric line.
void lane(Pen& p) {
  const kit::Palette& pal = p.palette();
  const double bottom = kSpace.backBottom();
  p.noOutline().fill(kit::mix(pal.snowShade, pal.nightLight, 0.25));
  p.rect(0, kLane - 34, kSceneW, 50);
  Rgba rut = kit::mix(pal.snowShade, pal.nightLight, 0.5);
  for (double y : {kLane - 14, kLane + 2}) {
    p.line(withinWidth({0, y}, {kSceneW, y}, 4), 4, rut);
  }
  p.linear(pal.snowShade, kit::mix(pal.snowShade, pal.night, 0.6), {0, kLane + 16}, {0, bottom});
  p.moveTo(0, kLane + 22)
      .curveTo(300, kLane + 8, 640, kLane + 30, 980, kLane + 10)
      .curveTo(1100, kLane + 4, 1200, kLane + 12, kSceneW, kLane + 18)
      .lineTo(kSceneW, bottom)
      .lineTo(0, bottom)
      .closePath()
      .endPath();
  p.fill(kit::withAlpha(pal.snow, 0.35));
  p.blob({{120, 700}, {300, 684}, {460, 706}, {300, 724}});
  p.blob({{820, 712}, {1000, 694}, {1180, 716}, {1000, 734}});
}

ShapeData backdrop(const kit::Palette& pal) {
  Pen p(pal);
  sky(p);
  hills(p);
  lane(p);
  return p.shape();
}

ShapeData hat(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.softPink).roundPolygon({{-20, 10}, {-18, -8}, {0, -20}, {18, -8}, {20, 10}}, 10);
  p.fill(pal.snow).roundRect(-22, 4, 44, 12, 6).circle(0, -22, 8);
  return p.shape();
}

// Drawn in a fully transparent colour, it only takes up room. Its width of 25 has to equal the
// scene's kPad, the distance the falling sleigh is shifted right.
ShapeData pad(const kit::Palette& pal, double h) {
  Pen p(pal);
  p.noOutline().fill(0).rect(0, 0, 25, h);
  return p.shape();
}

}  // namespace

// One and a half waves across 1280, between 498 and 542; at x = 420 it gives about 539. That stays
// below the far crest, whose lowest point is 470, and above the lane's upper edge at 606.
double riseY(double x) {
  return 520 - 22 * std::sin(x / 1280 * 3 * M_PI + 1.1);
}

void addPictures(kit::PackBuilder& movie, const kit::Palette& pal, double padHeight) {
  movie.shape("jb_sc3_back", backdrop(pal), kit::Origin::joint);
  movie.shape("jb_sc3_hat", hat(pal), kit::Origin::joint);
  movie.shape("jb_sc3_pad", pad(pal, padHeight), kit::Origin::topLeft);
}

}  // namespace hh::movies::jb3
