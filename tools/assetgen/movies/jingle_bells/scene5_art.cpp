/*
 * Paints the still backdrop of the band's hilltop as one shape and registers it under the name
 * that the scene clip places first. The helpers share one pen, so their call order is the depth:
 * sky, then valley and hill, then lanterns over both. hillY ties the picture to the scene: it
 * shapes the crest, sets the length of the lantern poles and gives the scene the height for its
 * distant firs.
 */
#include "tools/assetgen/movies/jingle_bells/scene5_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::jb5 {
namespace {

using kit::Pen;

const SceneSpace kSpace{Registration::topLeft};

void sky(Pen& p) {
  const kit::Palette& pal = p.palette();
  nightSky(p,
           {.bottom = kSpace.backBottom(),
            .horizon = 520,
            .darkness = 0.35,
            .low = kit::mix(pal.nightLight, pal.plum, 0.25),
            .stars = {Rect::of(16, 12, kSceneW - 32, 360), 70, 5605, 1.4, 3.8},
            .twinkles =
                {{260, 50}, {520, 120}, {800, 40}, {1000, 150}, {1220, 80}, {380, 250}, {900, 280}},
            .twinkle = 13});
  // A shooting star.
  p.line({{1000, 70}, {1080, 40}, {1120, 28}}, 3, kit::withAlpha(pal.goldLight, 0.6));
  p.fill(pal.goldLight).star(1124, 26, 5, 9, 4, 1);
}

void hills(Pen& p) {
  const kit::Palette& pal = p.palette();
  // The valley's far side with its twinkling village.
  p.noOutline().fill(kit::mix(pal.snowShade, pal.nightLight, 0.55));
  // Runs down to 700, well below the crest, so that the near hill painted over it leaves no gap.
  p.polygon({{0, 520},
             {200, 470},
             {420, 500},
             {700, 460},
             {980, 490},
             {1280, 450},
             {1280, 700},
             {0, 700}});
  p.fill(pal.goldLight);
  for (const Point& w : {Point{180, 500}, Point{230, 505}, Point{640, 490}, Point{700, 484},
                         Point{1110, 482}, Point{1160, 478}}) {
    p.rect(w.x, w.y, 6, 6);
  }
  std::vector<Point> crest = trace(0, kSceneW, 16, hillY);
  std::vector<Point> fill = crest;
  fill.push_back({kSceneW, kSpace.backBottom()});
  fill.push_back({0, kSpace.backBottom()});
  p.linear(pal.snow, kit::mix(pal.snowShade, pal.nightLight, 0.55), {0, 540},
           {0, kSpace.backBottom()});
  p.polygon(fill);
  p.line(trace(4, kSceneW - 4, 16, hillY), pal.outlineWidth, pal.outline);
  // Footprints and soft shadows round the band.
  p.fill(kit::withAlpha(pal.nightLight, 0.22)).ellipse(640, kStage + 10, 560, 34);
  p.fill(kit::withAlpha(pal.snowShade, 0.7));
  p.blob({{80, 740}, {300, 720}, {520, 748}, {300, 770}});
  p.blob({{760, 744}, {1000, 724}, {1220, 750}, {1000, 774}});
}

// Lanterns on a line over the stage, between two poles.
void lanterns(Pen& p) {
  const kit::Palette& pal = p.palette();
  // Hangs at 200 by the poles (x 40 and 1240) and sags to 250 midway, at x 640.
  auto line = [](double x) { return 200 + 50 * std::sin(M_PI * (x - 40) / 1200); };
  // From 190, a height of hillY(x) - 186 puts the pole's foot at hillY(x) + 4, just inside the
  // snow.
  for (double x : {40.0, 1240.0}) p.fill(pal.cocoa).roundRect(x - 6, 190, 12, hillY(x) - 186, 3);
  p.line(trace(40, 1240, 12, line), 3, pal.outline);
  int i = 0;
  for (double x = 130; x < 1200; x += 110, ++i) {
    const double y = line(x);
    Rgba c = i % 3 == 0 ? pal.holly : i % 3 == 1 ? pal.gold : pal.teal;
    // The glow goes first so the lantern covers its middle; it fades out at 40, the circle's own
    // radius, and so shows no rim.
    p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.45), kit::withAlpha(pal.goldLight, 0),
                         {x, y + 22}, 40);
    p.circle(x, y + 22, 40);
    p.outline().fill(c).roundRect(x - 12, y + 4, 24, 34, 10);
    p.fill(kit::withAlpha(pal.goldLight, 0.9)).noOutline().roundRect(x - 6, y + 12, 12, 18, 5);
    p.outline();
  }
}

ShapeData backdrop(const kit::Palette& pal) {
  Pen p(pal);
  sky(p);
  hills(p);
  lanterns(p);
  return p.shape();
}

}  // namespace

// 560 at both sides, 530 at x 640. A fir at x 300 gets about 540, so reshaping the curve moves the
// firs as well as the poles.
double hillY(double x) {
  return 560 - 30 * std::sin(M_PI * x / 1280);
}

void addPictures(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("jb_sc5_back", backdrop(pal), kit::Origin::joint);
}

}  // namespace hh::movies::jb5
