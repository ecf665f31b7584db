#include "tools/assetgen/movies/jingle_bells/scene1_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::jb1 {
namespace {

using kit::Pen;

const SceneSpace kSpace{Registration::topLeft};

void sky(Pen& p) {
  nightSky(p, {.bottom = kSpace.backBottom(),
               .horizon = 620,
               .stars = {Rect::of(16, 14, kSceneW - 32, 420), 54, 1601},
               .twinkles = {{210, 70}, {520, 150}, {760, 60}, {930, 230}, {1250, 330}, {640, 300}},
               .glowAt = {1120, 150},
               .glowRadius = 420});
}

// The valley beyond the ridge: the far hill with its pines and a far-off village.
void valley(Pen& p) {
  const kit::Palette& pal = p.palette();
  Rgba far = kit::mix(pal.snowShade, pal.nightLight, 0.42);
  std::vector<Point> crest = trace(0, kSceneW, 16, farHillY);
  std::vector<Point> fill = crest;
  fill.push_back({kSceneW, kSpace.backBottom()});
  fill.push_back({0, kSpace.backBottom()});
  p.noOutline().linear(far, kit::mix(pal.snowShade, pal.night, 0.55), {0, 480}, {0, 900});
  p.polygon(fill);
  p.line(trace(10, kSceneW - 10, 16, farHillY), pal.outlineThin,
         kit::mix(pal.snowShade, pal.nightLight, 0.2));
  Rgba dark = kit::mix(pal.pineDark, pal.night, 0.45);
  for (const Point& t : {Point{560, 0}, Point{640, 0}, Point{880, 0}, Point{1060, 0},
                         Point{1230, 0}, Point{1260, 0}}) {
    double y = farHillY(t.x) + 6;
    p.fill(dark).polygon({{t.x - 16, y}, {t.x, y - 52}, {t.x + 16, y}});
    p.fill(kit::withAlpha(pal.snow, 0.7))
        .polygon({{t.x - 9, y - 30}, {t.x, y - 52}, {t.x + 9, y - 30}});
  }
  // Lit windows of the village far down the valley.
  p.fill(kit::mix(pal.nightLight, pal.night, 0.3));
  for (double x : {660.0, 720.0, 1000.0}) {
    double y = farHillY(x) + 30;
    p.rect(x - 16, y - 18, 32, 18).polygon({{x - 20, y - 16}, {x, y - 32}, {x + 20, y - 16}});
  }
  p.fill(pal.goldLight);
  for (double x : {660.0, 720.0, 1000.0}) {
    double y = farHillY(x) + 30;
    p.rect(x - 9, y - 12, 6, 6).rect(x + 3, y - 12, 6, 6);
  }
}

// The hill the sleigh rides down: a straight ridge from (0, y0), moonlit snow on top and
// the near slope in the hill's own shadow, calm under the lyric line.
void hill(Pen& p, double y0) {
  const kit::Palette& pal = p.palette();
  auto ridge = [=](double x) { return y0 + kSlope * x; };
  const double bottom = kSpace.backBottom();
  p.noOutline().linear(pal.snow, kit::mix(pal.snowShade, pal.nightLight, 0.55), {0, y0},
                       {0, bottom});
  p.polygon({{0, ridge(0)}, {kSceneW, ridge(kSceneW)}, {kSceneW, bottom}, {0, bottom}});
  // Moonlight catching the snow along the ridge.
  p.fill(kit::withAlpha(pal.glint, 0.55));
  p.polygon({{0, ridge(0)},
             {kSceneW, ridge(kSceneW)},
             {kSceneW, ridge(kSceneW) + 20},
             {0, ridge(0) + 34}});
  std::vector<Point> edge = withinWidth({0, ridge(0)}, {kSceneW, ridge(kSceneW)}, 4);
  if (!edge.empty()) p.line(edge, pal.outlineWidth, pal.outline);
  // The sleigh's old tracks down the slope.
  Rgba track = kit::withAlpha(pal.snowShade, 0.9);
  for (double d : {14.0, 26.0}) {
    std::vector<Point> t = withinWidth({0, ridge(0) + d}, {kSceneW, ridge(kSceneW) + d}, 8);
    if (!t.empty()) p.line(t, 4, track);
  }
  // Soft drifts and the shadows of little mounds on the slope.
  p.fill(kit::withAlpha(pal.snowShade, 0.6));
  p.blob({{60, 720}, {220, 700}, {360, 724}, {220, 744}, {90, 742}});
  p.blob({{480, 760}, {640, 742}, {800, 766}, {640, 786}});
  p.fill(kit::withAlpha(pal.snow, 0.45));
  p.blob({{540, 640}, {640, 628}, {720, 646}, {630, 656}});
}

ShapeData backdrop(const kit::Palette& pal, double y0) {
  Pen p(pal);
  sky(p);
  valley(p);
  hill(p, y0);
  snowyPine(p, 66, y0 + 170, 0.9);
  snowyPine(p, 124, y0 + 206, 0.62);
  return p.shape();
}

}  // namespace

double farHillY(double x) {
  return 548 - 34 * std::sin((x - 300) / 1280 * 2.4 * M_PI) - 0.02 * x;
}

void addPictures(kit::PackBuilder& movie, const kit::Palette& pal, double ridgeAt0) {
  movie.shape("jb_sc1_back", backdrop(pal, ridgeAt0), kit::Origin::joint);
}

}  // namespace hh::movies::jb1
