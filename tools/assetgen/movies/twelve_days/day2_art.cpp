/*
 * Draws Day 2's still pictures as vector shapes and registers them by name in the movie, where
 * day2.cpp picks them up and sets them moving. tree() paints into the pen of backdrop(), so it
 * becomes part of the one background picture. Later strokes cover earlier ones, so the order of
 * calls sets the depth. day2.cpp places the sun and the doves by the same kSun and kBranchY used
 * here.
 */
#include "tools/assetgen/movies/twelve_days/day2_art.h"

#include <cmath>

#include "tools/assetgen/content/bird.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day2 {
namespace {

using kit::Pen;

// The old tree at the right edge, its branch reaching in under the doves; its outline stays
// inside the picture.
void tree(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.cocoaLight, pal.cocoa, {1120, 0}, {1240, 0});
  p.moveTo(1277, s.backTop() + 3)
      .lineTo(1150, s.backTop() + 3)
      .curveTo(1160, 200, 1140, 420, 1110, 640)
      .curveTo(1170, 656, 1230, 656, 1277, 646)
      .closePath()
      .endPath();
  // The first point lies inside the trunk, which hides the joint. The branch runs on to x 460,
  // past the doves, which day2.cpp seats 140 either side of kDovesX, at 550 and 830.
  p.fill(pal.cocoa).tube({{1150, kBranchY + 10},
                          {960, kBranchY + 14},
                          {760, kBranchY + 10},
                          {520, kBranchY - 4},
                          {460, kBranchY - 20}},
                         24);
  p.tube({{620, kBranchY + 2}, {560, kBranchY - 50}, {540, kBranchY - 80}}, 10);
  p.tube({{1140, 260}, {1040, 230}, {990, 190}}, 16);
  p.noOutline().fill(pal.snow);
  p.blob({{480, kBranchY - 30},
          {620, kBranchY - 16},
          {820, kBranchY - 8},
          {1000, kBranchY - 4},
          {1000, kBranchY + 4},
          {760, kBranchY},
          {560, kBranchY - 6}});
  p.blob({{1000, 200}, {1060, 220}, {1130, 246}, {1130, 256}, {1050, 232}});
  p.thinOutline().line({{1170, 120}, {1178, 320}}, 3, kit::darker(pal.cocoa, 0.12));
  p.fill(pal.cocoa).ellipse(1190, 470, 9, 14);
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, 560, kit::mix(pal.sky, pal.skyPale, 0.2),
            kit::mix(pal.goldLight, pal.cream, 0.5));
  // The sun's warm glow behind it.
  p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.9), kit::withAlpha(pal.goldLight, 0), kSun,
                       260);
  // The glow has faded out at 260 from kSun, which is x 510, so a rectangle ending at 520 shows no
  // edge on its right.
  p.rect(0, s.backTop(), 520, 480);
  tdoc::hills(p, 470, 200, kit::mix(pal.snowShade, pal.skyPale, 0.4), true, 3);
  tdoc::meadow(p, s, 560, 14, kit::mix(pal.snow, pal.snowShade, 0.4),
               kit::mix(pal.snowShade, pal.sky, 0.35));
  tdoc::fence(p, 60, 520, 600, 70);
  tdoc::snowPatch(p, 300, 660, 220);
  tree(p, s);
  tdoc::flakes(
      p,
      {{520, 80}, {700, 140}, {880, 60}, {820, 330}, {420, 380}, {960, 380}, {60, 430}, {600, 40}});
  return p.shape();
}

// A puffy cloud in the shape of a heart.
ShapeData heartCloud(const kit::Palette& pal) {
  Pen p(pal);
  const Rgba pink = kit::mix(pal.softPink, pal.snow, 0.35);
  p.outline().radial(kit::lighter(pink, 0.5), pink, {-30, -40}, 150);
  // A heart's curve, puffed out into little bulges like a cloud's.
  std::vector<Point> edge;
  const int n = 40;
  for (int i = 0; i < n; ++i) {
    double t = 2 * M_PI * i / n;
    double x = 16 * std::pow(std::sin(t), 3);
    // The minus sign puts the tip at the bottom, as y grows downwards. The value runs from about
    // -12 at the lobes to 17 at the tip; taking off 2.5 below centres it on zero.
    double y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
    // Even points move out by 5% and odd ones in by 5%. Keep n even, or two outward points would
    // meet where the last joins the first. The tip, i = 20, lands at 14.5 * 7.2 * 1.05, about 110
    // below the middle.
    double puff = 1 + 0.05 * (i % 2 ? -1 : 1);
    edge.push_back({x * 7.2 * puff, (y - 2.5) * 7.2 * puff});
  }
  p.blob(edge);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.6)).ellipse(-60, -50, 18, 10);
  return p.shape();
}

ShapeData heart(const kit::Palette& pal) {
  Pen p(pal);
  p.thinOutline().fill(pal.holly).heart(0, 0, 30);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.7)).circle(-6, -5, 3);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc2_back", backdrop(s, pal), kit::Origin::topLeft);
  movie.shape("tdoc_sc2_heartcloud", heartCloud(pal), kit::Origin::centre);
  movie.shape("tdoc_sc2_heart", heart(pal), kit::Origin::centre);
  // doves() looks this figure up by name, so addDay2 calls addPictures before it builds the clip.
  content::addBirdFigure(movie, src, "tdoc_dove",
                         {kit::mix(pal.cream, pal.softPink, 0.35), pal.grey,
                          kit::mix(pal.softPink, pal.cream, 0.3), pal.snow, pal.gold, pal.blush});
}

}  // namespace hh::movies::day2
