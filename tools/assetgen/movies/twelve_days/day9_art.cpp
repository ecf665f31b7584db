/*
 * Paints a ballroom backdrop and has three figures in gowns drawn, all registered in the movie by
 * addPictures. The backdrop is built in layers, wall, windows, floor, curtains, garland and
 * chandelier, and each helper relies on being called after what it should cover. The helpers set
 * the pen's outline and fill as they go and do not restore them, so each one sets its own before
 * drawing. The rigs come back in the order of the gown table, and the layout pairs them with its
 * poses by index.
 */
#include "tools/assetgen/movies/twelve_days/day9_art.h"

#include <cmath>
#include <string>

#include "tools/assetgen/content/lady.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day9 {
namespace {

using kit::Pen;

void window(Pen& p, double x, double top, double w, double h) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.nightLight, pal.night, {0, top}, {0, top + h});
  // The sides rise to half a width below the top and one curve joins them. Its control points lie
  // above the top because a curve stays short of them: for a width of 160 and a top of 150 they
  // are at 126, and the crown comes out at 152.
  p.moveTo(x, top + h)
      .lineTo(x, top + w / 2)
      .curveTo(x, top - w * 0.15, x + w, top - w * 0.15, x + w, top + w / 2);
  p.lineTo(x + w, top + h).closePath().endPath();
  p.noOutline().fill(pal.snow);
  // Six dots spread evenly across the pane; i % 3 drops them through three heights twice, so they
  // don't form one line.
  for (int i = 0; i < 6; ++i)
    p.circle(x + w * (0.15 + 0.14 * i), top + h * (0.3 + 0.11 * (i % 3)), 3);
  p.fill(pal.snowShade).rect(x + 4, top + h - 30, w - 8, 26);
  // Starts 2 below the top, which is where the crown of a 160-wide arch lies.
  p.outline().noFill().line({{x + w / 2, top + 2}, {x + w / 2, top + h}}, 6, pal.cream);
  p.line({{x, top + h * 0.55}, {x + w, top + h * 0.55}}, 6, pal.cream);
  // The same path is stroked again without a fill, because the crossbar runs to both edges and
  // paints over the first outline.
  p.outline(pal.outline, pal.outlineWidth).noFill();
  p.moveTo(x, top + h)
      .lineTo(x, top + w / 2)
      .curveTo(x, top - w * 0.15, x + w, top - w * 0.15, x + w, top + w / 2);
  p.lineTo(x + w, top + h).closePath().endPath();
}

void curtain(Pen& p, double x0, double x1, bool left, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.holly, pal.hollyDark, {x0, 0}, {x1, 0});
  // The foot lies 40 below the floor line, so the cloth hangs in front of the wall and the floor's
  // edge.
  const double top = s.backTop() + 4, foot = kFloor + 40;
  // The outer edge hangs straight and the inner one sweeps back 60 units by the foot: the left
  // curtain, 4 to 190 at the top, ends at 130. The other branch is its mirror image.
  if (left) {
    p.moveTo(x0, top)
        .lineTo(x1, top)
        .curveTo(x1 - 40, 200, x1 - 10, 300, x1 - 60, foot)
        .lineTo(x0, foot)
        .closePath()
        .endPath();
  } else {
    p.moveTo(x1, top)
        .lineTo(x0, top)
        .curveTo(x0 + 40, 200, x0 + 10, 300, x0 + 60, foot)
        .lineTo(x1, foot)
        .closePath()
        .endPath();
  }
  // At this height the inner edge has drawn back roughly 27 units, so a centre 46 in lies on the
  // cloth.
  p.fill(pal.gold).circle(left ? x1 - 46 : x0 + 46, 280, 10);
}

void chandelier(Pen& p, double x) {
  const kit::Palette& pal = p.palette();
  p.outline().noFill().line({{x, 6}, {x, 60}}, 5, pal.gold);
  p.fill(pal.gold).roundPolygon({{x - 90, 80}, {x + 90, 80}, {x + 50, 110}, {x - 50, 110}}, 10);
  for (int i = -2; i <= 2; ++i) {
    double cx = x + i * 40;
    p.fill(pal.cream).roundRect(cx - 6, 56, 12, 26, 3);
    // The halo is drawn without an outline; the flame's call turns it on again, for itself and for
    // the next candle.
    p.noOutline().fill(kit::withAlpha(pal.goldLight, 0.6)).circle(cx, 46, 16);
    p.outline().fill(pal.gold).teardrop(cx, 50, 5, 12);
  }
  p.fill(kit::withAlpha(pal.skyPale, 0.9)).teardrop(x, 126, 8, 16);
}

void garland(Pen& p, double x0, double x1, double y) {
  const kit::Palette& pal = p.palette();
  std::vector<Point> rope;
  // A half sine wave gives no sag at the ends and 24 units in the middle. The span must not be
  // zero, since it is the divisor.
  for (double x = x0; x <= x1; x += 12)
    rope.push_back({x, y + 24 * std::sin(M_PI * (x - x0) / (x1 - x0))});
  p.outline().fill(pal.pine).tube(rope, 18);
  // The odd step of 5 makes i alternate between even and odd, and so the colours between gold and
  // holly. Adding 2 to i, instead of subtracting it from the unsigned size, keeps a very short
  // rope from wrapping round.
  for (std::size_t i = 2; i + 2 < rope.size(); i += 5)
    p.thinOutline().fill(i % 2 ? pal.holly : pal.gold).circle(rope[i].x, rope[i].y + 10, 6);
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  // The wall, warm rose with a panelled dado.
  p.noOutline().linear(kit::mix(pal.softPink, pal.cream, 0.45),
                       kit::mix(pal.softPink, pal.plum, 0.2), {0, s.backTop()}, {0, kFloor});
  // Reaches 2 units past the floor line; the floor is painted over that, so no seam shows.
  p.rect(0, s.backTop(), kSceneW, kFloor - s.backTop() + 2);
  for (double x : {250.0, 560.0, 870.0}) window(p, x, 150, 160, 230);
  // Has to follow the windows, whose feet at 380 reach below the band's top at 360.
  edgedBand(p, kFloor - 60, 60, kit::mix(pal.cream, pal.softPink, 0.3));
  // The polished floor, boards running towards us, calm under the lyric line.
  p.noOutline().linear(kit::mix(pal.cocoaLight, pal.gold, 0.3), pal.cocoaLight, {0, kFloor},
                       {0, s.backBottom()});
  p.rect(0, kFloor, kSceneW, s.backBottom() - kFloor);
  p.thinOutline();
  for (int i = -8; i <= 8; ++i) {
    // Board lines spread from 60 apart at the wall to 200 apart at the front. The outer ones leave
    // the picture, as i = 8 runs from 1120 to 2240, so they are cut to its width, and one with
    // nothing left is skipped.
    std::vector<Point> board =
        withinWidth({640 + i * 60.0, kFloor}, {640 + i * 200.0, s.backBottom() - 4}, 4);
    if (!board.empty()) p.line(board, 2.5, kit::darker(pal.cocoaLight, 0.1));
  }
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.25)).ellipse(640, kFloor + 80, 380, 30);
  curtain(p, 4, 190, true, s);
  curtain(p, 1090, 1276, false, s);
  // Runs 10 units past the inner edge of either curtain and is drawn after them, so its ends rest
  // on the cloth.
  garland(p, 180, 1100, 30);
  chandelier(p, 640);
  return p.shape();
}

}  // namespace

std::vector<kit::Rig> addPictures(kit::PackBuilder& movie, const content::Sources& src,
                                  const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc9_back", backdrop(s, pal), kit::Origin::topLeft);
  const content::LadyLook gowns[] = {
      {pal.skinPeach, pal.hairBlond, pal.sky, pal.snow, pal.snow, pal.gold, "bun", "tiara",
       pal.holly, false},
      {pal.skinBrown, pal.hairBlack, pal.gold, pal.holly, pal.snow, pal.holly, "long", "flower",
       pal.holly, false},
      {pal.skinFair, pal.hairAuburn, pal.softPink, pal.plum, pal.snow, pal.plum, "braids", "tiara",
       pal.teal, false},
  };
  std::vector<kit::Rig> rigs;
  // The rows fill LadyLook by position; the loop bound has to match their number.
  for (int i = 0; i < 3; ++i)
    rigs.push_back(
        content::drawLady(movie, pal, "tdoc_sc9_lady" + std::to_string(i + 1), gowns[i]));
  return rigs;
}

}  // namespace hh::movies::day9
