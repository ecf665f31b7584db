// Pieces the scenes' backdrops are drawn with, in main-picture coordinates: bands across the
// whole picture and lines kept within its width, so that no outline reaches past x 0 or 1280
// (a scene clip's drawn bounds are its width on the display).
#pragma once

#include <functional>
#include <vector>

#include "platform/display/geometry.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::movies {

// A band across the whole width without an outline, from y down `height`.
void band(kit::Pen& p, double y, double height, Rgba fill);

// The same with an outline along its top and bottom edges only.
void edgedBand(kit::Pen& p, double top, double height, Rgba fill);

// The part of the segment a–b that lies `margin` or more inside the picture's sides (empty
// when none does).
std::vector<Point> withinWidth(Point a, Point b, double margin);

// Points along a curve y(x) from x0 to x1, every `step` units or a little less.
std::vector<Point> trace(double x0, double x1, double step, const std::function<double(double)>& y);

// A band of ground under the curve y(x), across the whole width and down to `bottom`, shaded
// from `top` to `low`: filled without an outline, and edged along its top with a soft line of
// `edgeWidth` (0: none) that stops short of the picture's sides.
void groundBand(kit::Pen& p, const std::function<double(double)>& y, double bottom, Rgba top,
                Rgba low, Rgba edge, double edgeWidth);

// Stars scattered over `area` (main coordinates), the same for the same seed: dots of
// `minR` to `maxR`, two in three white and the rest gold, the bigger ones brighter.
struct StarField {
  Rect area;
  int count = 40;
  unsigned seed = 1;
  double minR = 1.4, maxR = 3.4;
};
void starField(kit::Pen& p, const StarField& f);

// Gold four-pointed twinkles at these points, `r` their reach.
void twinkles(kit::Pen& p, const std::vector<Point>& at, double r = 11);

// A night sky over the whole width from `top` to `bottom`: deep blue at the top, lightening
// down to `low` at the horizon, with its stars and twinkles.
struct NightSky {
  double top = 0, bottom = 960;
  double horizon = 560;
  double darkness = 0.3;  // how much darker than the palette's night its top is
  Rgba low = 0;           // 0: the palette's nightLight
  StarField stars;
  std::vector<Point> twinkles;
  double twinkle = 11;
  Point glowAt;           // the moon's light over it, about this point,
  double glowRadius = 0;  // this far (0: none)
};
void nightSky(kit::Pen& p, const NightSky& n);

// Snow from the curved edge `from` → `to` (a cubic with controls c1, c2) down to `bottom`:
// white at the edge, shaded towards the bottom (calm under the lyric line), its edge outlined
// short of the picture's sides.
struct SnowEdge {
  Point from, c1, c2, to;
};
void snowField(kit::Pen& p, const SnowEdge& edge, double bottom, double shadeFrom);

// A snowy pine of three tiers drawn into a backdrop, its foot at (x, y), about 150 tall at
// scale 1.
void snowyPine(kit::Pen& p, double x, double y, double scale);

}  // namespace hh::movies
