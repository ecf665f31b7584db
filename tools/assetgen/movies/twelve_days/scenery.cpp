/*
 * Paints the outdoor scenery the day scenes share, each function adding one layer to the caller's
 * pen. Each opens a pen scope first, so its colours and outline settings end with it. Layers cover
 * what was painted before, so callers go from the sky forwards. Shapes come from fixed formulas,
 * with no randomness, and the same arguments give the same picture.
 */
#include "tools/assetgen/movies/twelve_days/scenery.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/movies/scene_kit/backdrop.h"

namespace hh::movies::tdoc {

void sky(kit::Pen& p, const SceneSpace& s, double bottom, Rgba high, Rgba low) {
  auto sc = p.scoped();
  p.noOutline().linear(high, low, {0, s.backTop()}, {0, bottom});
  p.rect(0, s.backTop(), kSceneW, bottom - s.backTop());
}

void hills(kit::Pen& p, double top, double height, Rgba fill, bool snowy, int seed) {
  const kit::Palette& pal = p.palette();
  auto sc = p.scoped();
  // The seed shifts the wave and stretches it: 9 gives a wavelength of 1060 units and 10 gives
  // 1120, so two ranges don't run in step. The edge stays within 38 units of top.
  const double phase = seed * 1.7, wave = 2 * M_PI / (520 + 60 * seed);
  auto y = [=](double x) {
    return top + 26 * std::sin(x * wave + phase) + 12 * std::sin(x * wave * 2.3 + phase * 2);
  };
  std::vector<Point> edge = trace(0, kSceneW, 16, y);
  std::vector<Point> poly = edge;
  poly.push_back({kSceneW, top + height});
  poly.push_back({0, top + height});
  p.noOutline().fill(fill).polygon(poly);
  if (!snowy) return;
  // Snow lying along the tops, deeper on the crowns.
  std::vector<Point> snow = edge;
  // Walking the edge backwards, moved down by the depth, closes the strip. A crest 30 above top
  // gets about 21.5 units of snow, give or take 3; dips get 8, so the strip never thins to
  // nothing.
  for (auto it = edge.rbegin(); it != edge.rend(); ++it) {
    double depth = 8 + std::max(0.0, top - it->y) * 0.45 + 3 * std::sin(it->x * 0.09);
    snow.push_back({it->x, it->y + depth});
  }
  p.fill(kit::withAlpha(pal.snow, 0.92)).polygon(snow);
}

void meadow(kit::Pen& p, const SceneSpace& s, double top, double roll, Rgba near, Rgba far) {
  const kit::Palette& pal = p.palette();
  auto sc = p.scoped();
  auto y = [=](double x) { return top + roll * std::sin(x / kSceneW * 2 * M_PI * 1.3 + 0.6); };
  groundBand(p, y, s.backBottom(), near, far, kit::darker(near, 0.12), 0);
  // The edge line stops 12 units short of both sides, unlike the ground itself.
  p.noFill().line(trace(12, kSceneW - 12, 16, y), pal.outlineThin, kit::darker(near, 0.14));
}

void snowPatch(kit::Pen& p, double x, double y, double w) {
  const kit::Palette& pal = p.palette();
  auto sc = p.scoped();
  p.noOutline().fill(kit::withAlpha(pal.snowShade, 0.9));
  // The shade goes first, set slightly right and down: for a width of 300, by 12 and 9.
  p.ellipse(x + w * 0.04, y + w * 0.03, w / 2, w * 0.11);
  p.fill(pal.snow).blob({{x - w / 2, y},
                         {x - w * 0.3, y - w * 0.08},
                         {x, y - w * 0.1},
                         {x + w * 0.32, y - w * 0.07},
                         {x + w / 2, y},
                         {x, y + w * 0.06}});
}

void fence(kit::Pen& p, double x0, double x1, double y, double h) {
  const kit::Palette& pal = p.palette();
  auto sc = p.scoped();
  const Rgba wood = kit::mix(pal.cocoaLight, pal.cream, 0.25);
  p.outline().fill(wood);
  p.roundRect(x0, y - h * 0.72, x1 - x0, h * 0.14, 4);
  p.roundRect(x0, y - h * 0.36, x1 - x0, h * 0.14, 4);
  // About one post per 70 units, and at least two, since the spacing divides by posts - 1. From 20
  // to 1260 this gives 18.
  const int posts = std::max(2, int((x1 - x0) / 70) + 1);
  for (int i = 0; i < posts; ++i) {
    // Leaves 8 units at either end, counting the last post's own width of 18.
    double x = x0 + 8 + (x1 - x0 - 16 - 18) * i / (posts - 1);
    p.fill(wood).roundPolygon(
        {{x, y}, {x, y - h * 0.88}, {x + 9, y - h}, {x + 18, y - h * 0.88}, {x + 18, y}}, 3);
    p.noOutline().fill(pal.snow).ellipse(x + 9, y - h * 0.93, 10, 5);
    // The snow cap switched the outline off; the next post needs it back.
    p.outline().fill(wood);
  }
}

void flakes(kit::Pen& p, const std::vector<Point>& at, double r) {
  const kit::Palette& pal = p.palette();
  auto sc = p.scoped();
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.95));
  for (Point f : at) p.circle(f.x, f.y, r);
}

}  // namespace hh::movies::tdoc
