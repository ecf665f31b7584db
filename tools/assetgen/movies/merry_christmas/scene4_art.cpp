/*
 * Draws the still artwork of the snowy wood and registers it as named shapes that scene4.cpp
 * places and moves. The backdrop is one shape painted back to front in main-picture coordinates,
 * so later helpers cover the lower edges of earlier ones. The fir and the basket are drawn about
 * their own origins instead, and split in two so that the crown can sway by itself and a bird can
 * sit between the basket's halves. Positions shared with the scene come from the constants in
 * scene4_art.h; the stump's place and the fir's branch tips are plain numbers here, matched by
 * numbers in scene4.cpp.
 */
#include "tools/assetgen/movies/merry_christmas/scene4_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"

namespace hh::movies::sc4 {
namespace {

using kit::Pen;

// --- The wood -------------------------------------------------------------------------------

void sky(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.noOutline().linear(pal.sky, kit::mix(pal.skyPale, pal.cream, 0.6), {0, s.backTop()},
                       {0, kHorizon});
  // The gradient ends at kHorizon (520) but the rectangle runs on to 560, because the snowfield's
  // wavy top edge dips below the horizon and would otherwise leave a gap.
  p.rect(0, s.backTop(), kSceneW, kHorizon + 40 - s.backTop());
  // The low afternoon sun, a warm glow over the hills.
  p.radial(kit::withAlpha(pal.goldLight, 0.8), kit::withAlpha(pal.goldLight, 0), {820, 420}, 300);
  // The rectangle fits the glow's circle: 820 ± 300 gives x 520 to 1120, and 420 - 300 gives the
  // top, 120. The glow has faded to nothing there, so no straight edge shows; the bottom is cut at
  // 540, behind the hills.
  p.rect(520, 120, 600, 420);
  p.radial(pal.snow, pal.goldLight, {812, 404}, 46).circle(820, 412, 40);
}

// Far hills with rows of small firs on them, paler with distance.
void hills(Pen& p) {
  const kit::Palette& pal = p.palette();
  const Rgba farFir = kit::mix(pal.pine, pal.skyPale, 0.55);
  const Rgba nearFir = kit::mix(pal.pine, pal.skyPale, 0.3);
  p.noOutline().fill(kit::mix(pal.snowShade, pal.sky, 0.35));
  p.moveTo(0, 440)
      .curveTo(200, 380, 360, 400, 520, 436)
      .curveTo(700, 470, 860, 390, 1040, 400)
      .curveTo(1140, 406, 1220, 420, kSceneW, 436)
      .lineTo(kSceneW, 560)
      .lineTo(0, 560)
      .closePath()
      .endPath();
  auto fir = [&](double x, double y, double h, Rgba c) {
    // The point (x, y) is the middle of the tree's foot and h its height.
    p.fill(c).polygon({{x, y - h}, {x + h * 0.36, y}, {x - h * 0.36, y}});
    // The snow cap takes the top 34% of the tree. The sides there are 0.34 * 0.36 = 0.122 of h
    // from the middle, so a half-width of 0.12 keeps the cap just inside them.
    p.fill(kit::withAlpha(pal.snow, 0.7))
        .polygon({{x, y - h}, {x + h * 0.12, y - h * 0.66}, {x - h * 0.12, y - h * 0.66}});
  };
  const double far[][2] = {{90, 420},  {140, 410},  {330, 404},  {380, 412},
                           {930, 410}, {1000, 404}, {1060, 406}, {1190, 424}};
  for (const auto& f : far) fir(f[0], f[1] + 6, 54, farFir);
  // The fill has to be set again, since fir() leaves its translucent snow colour on the pen.
  p.fill(kit::mix(pal.snowShade, pal.snow, 0.3));
  p.moveTo(0, 500)
      .curveTo(160, 460, 300, 470, 460, 492)
      .curveTo(620, 512, 780, 470, 960, 478)
      .curveTo(1100, 484, 1200, 470, kSceneW, 480)
      .lineTo(kSceneW, 580)
      .lineTo(0, 580)
      .closePath()
      .endPath();
  const double near[][2] = {{420, 488}, {470, 494}, {870, 478}, {1150, 478}, {1200, 474}};
  for (const auto& f : near) fir(f[0], f[1] + 4, 76, nearFir);
}

void snowfield(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.noOutline().linear(pal.snow, kit::mix(pal.snowShade, pal.skyPale, 0.4), {0, kHorizon},
                       {0, s.backBottom()});
  p.moveTo(0, 560)
      .curveTo(240, 528, 420, 534, 640, 546)
      .curveTo(860, 558, 1060, 528, kSceneW, 540)
      .lineTo(kSceneW, s.backBottom())
      .lineTo(0, s.backBottom())
      .closePath()
      .endPath();
  // Soft shadows of drifts, and the trampled snow where the animals stand.
  p.fill(kit::withAlpha(pal.snowShade, 0.7));
  // The shadow is tied to the fir's foot, so it follows if kFirX or kFirY changes. The two
  // ellipses after it are fixed and must be moved by hand with the animals: the first spans x 120
  // to 540, under the reindeer and Santa.
  p.ellipse(kFirX, kFirY + 8, 230, 30);
  p.ellipse(330, 680, 210, 26).ellipse(960, 696, 260, 24);
  p.fill(kit::withAlpha(pal.snowShade, 0.45))
      .ellipse(240, 806, 220, 28)
      .ellipse(1030, 824, 240, 30);
  p.thinOutline().noFill();
  p.line({{40, 772}, {160, 760}, {290, 770}}, 3, kit::withAlpha(pal.snowShade, 0.9));
  p.line({{880, 790}, {1040, 778}, {1220, 790}}, 3, kit::withAlpha(pal.snowShade, 0.9));
}

// A big old tree at the side of the picture, its branch reaching in (the birds' perches).
void sideTree(Pen& p, const SceneSpace& s, bool right) {
  const kit::Palette& pal = p.palette();
  auto sc = p.scoped();
  // Both trees share the left-hand drawing below. For the right one x becomes kSceneW - x, and the
  // scope held in `sc` keeps that flip from reaching whatever is drawn next.
  if (right) p.translate(kSceneW, 0).mirrorX();
  // The right branch's ends are given in scene coordinates, so they are flipped here first; the
  // pen flips them back, and 1244 and 966 land where the header says, on either side of kPerchR.
  Point b0 = right ? Point{kSceneW - kBranchR0.x, kBranchR0.y} : kBranchL0;
  Point b1 = right ? Point{kSceneW - kBranchR1.x, kBranchR1.y} : kBranchL1;
  // The trunk runs off the top of the picture and the side; its outline stays inside.
  p.outline().linear(pal.cocoaLight, pal.cocoa, {0, 0}, {80, 0});
  p.moveTo(3, s.backTop())
      .lineTo(58, s.backTop())
      .curveTo(50, 200, 62, 420, 82, 586)
      .curveTo(60, 596, 30, 598, 3, 592)
      .closePath()
      .endPath();
  p.thinOutline().line({{24, 120}, {30, 300}}, 3, kit::darker(pal.cocoa, 0.1));
  p.line({{40, 420}, {46, 540}}, 3, kit::darker(pal.cocoa, 0.1));
  p.fill(pal.cocoa).ellipse(36, 470, 8, 12);
  // The branch, thick at the trunk and thin at its tip, with a twig and snow along its top.
  p.outline().fill(pal.cocoa);
  p.tube({b0, {(b0.x + b1.x) / 2, (b0.y + b1.y) / 2 + 4}, b1}, 22);
  // The twig has to start on the branch. Both branches are 278 long in x, so 150 along is about
  // 0.54 of the way, close to the 0.55 weight used for y. On the left that gives (190, 325.4).
  p.tube({{b0.x + 150, (b0.y * 0.45 + b1.y * 0.55) + 2}, {b0.x + 190, b0.y - 70}}, 11);
  // The points run out along the upper edge and back along the lower one; keep them in that order
  // or the outline crosses itself.
  p.fill(pal.snow).blob({{b0.x + 10, b0.y - 13},
                         {(b0.x + b1.x) / 2, (b0.y + b1.y) / 2 - 12},
                         {b1.x - 4, b1.y - 12},
                         {b1.x + 8, b1.y - 4},
                         {(b0.x + b1.x) / 2 + 20, (b0.y + b1.y) / 2 - 2},
                         {b0.x + 14, b0.y - 4}});
  p.fill(pal.snow).blob({{16, 588}, {44, 572}, {96, 580}, {108, 602}, {60, 610}, {18, 606}});
}

// A snowy tree stump the squirrel sits on.
void stump(Pen& p, double x, double top) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.cocoaLight, pal.cocoa, {x - 40, 0}, {x + 40, 0});
  p.roundPolygon({{x - 36, top}, {x + 36, top}, {x + 44, top + 62}, {x - 46, top + 62}}, 8);
  p.fill(pal.cream).ellipse(x, top, 36, 10);
  p.thinOutline().noFill().ellipse(x, top, 20, 5);
  p.outline().fill(pal.snow).blob({{x - 40, top - 2},
                                   {x - 10, top - 12},
                                   {x + 30, top - 10},
                                   {x + 40, top + 2},
                                   {x + 10, top + 6},
                                   {x - 34, top + 6}});
  // A drift over the foot hides the stump's bottom corners, which lie at top + 62.
  p.blob({{x - 60, top + 64}, {x - 40, top + 46}, {x + 40, top + 48}, {x + 62, top + 64}});
}

// A round bush under its snow.
void bush(Pen& p, double x, double y, double w) {
  // Here w is half the bush's width, and its height follows as about 0.7 of w; (x, y) is the
  // middle of its base.
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.pineLight, pal.pineDark, {x, y - w * 0.6}, {x, y});
  p.blob({{x - w, y},
          {x - w * 0.9, y - w * 0.4},
          {x - w * 0.4, y - w * 0.7},
          {x + w * 0.2, y - w * 0.66},
          {x + w * 0.8, y - w * 0.46},
          {x + w, y}});
  p.fill(pal.snow).blob({{x - w * 0.92, y - w * 0.36},
                         {x - w * 0.4, y - w * 0.74},
                         {x + w * 0.2, y - w * 0.7},
                         {x + w * 0.82, y - w * 0.44},
                         {x + w * 0.4, y - w * 0.46},
                         {x - w * 0.3, y - w * 0.5}});
  p.fill(pal.holly)
      .thinOutline()
      .circle(x - w * 0.3, y - w * 0.3, 5)
      .circle(x - w * 0.18, y - w * 0.24, 5);
}

// Flakes drifting in the sky.
void flakes(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.95));
  const Point at[] = {{120, 40},  {460, 60},  {560, 180}, {700, 40},   {1160, 60}, {1220, 190},
                      {420, 250}, {860, 210}, {140, 210}, {1120, 380}, {520, 380}, {980, 300},
                      {260, 420}, {60, 480},  {760, 300}, {360, -40},  {900, -30}, {1240, 420}};
  for (Point f : at) p.circle(f.x, f.y, 4.5);
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  sky(p, s);
  // Flakes go in before the hills, which then cover the low ones, such as the one at (60, 480).
  flakes(p);
  hills(p);
  snowfield(p, s);
  sideTree(p, s, false);
  sideTree(p, s, true);
  // The squirrel is placed at (108, 602) in scene4.cpp, just on this top face, so the two must
  // move together.
  stump(p, 104, 604);
  bush(p, 1010, 616, 60);
  bush(p, 300, 604, 52);
  return p.shape();
}

// --- The fir --------------------------------------------------------------------------------

// One tier of the fir: a soft triangle dipping between its branches, snow lying along them.
void firTier(Pen& p, double hw, double bottom, double top) {
  // `hw` is half the tier's width; `bottom` and `top` are negative heights above the trunk's foot,
  // with `top` the smaller number.
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.pineLight, pal.pineDark, {0, top}, {0, bottom});
  std::vector<Point> pts = {{0, top}};
  const int n = 5;
  // From the apex the outline runs right to left along the bottom, six tips with five notches 12
  // higher between them. With hw = 200 the tips fall at 200, 120, 40, -40, -120 and -200, and the
  // notches at 160, 80, 0, -80 and -160.
  for (int i = 0; i <= n; ++i) {
    double x = hw - 2 * hw * i / n;
    pts.push_back({x, bottom});
    if (i < n) pts.push_back({x - hw / n, bottom - 12});
  }
  p.roundPolygon(pts, 8);
  std::vector<Point> snow;
  // The snow's lower edge runs left to right just above the same tips and notches, with alternate
  // notches 4 lower to look uneven.
  for (int i = 0; i <= n; ++i) {
    double x = -hw + 2 * hw * i / n;
    snow.push_back({x, bottom - 2});
    if (i < n) snow.push_back({x + hw / n, bottom - 10 + (i % 2) * 4});
  }
  // The upper edge returns right to left, which closes the band without crossing. It is drawn in
  // to 0.9 of the width because the tier narrows upwards.
  for (int i = n; i >= 0; --i) {
    double x = -hw + 2 * hw * i / n;
    snow.push_back({x * 0.9, bottom - 24 - (i % 2) * 6});
  }
  p.fill(pal.snow).blob(snow);
}

// The fir in two pieces (see kCrown).

ShapeData firLow(const kit::Palette& pal) {
  Pen p(pal);
  // The trunk reaches up to -70, past the lowest tier's edge at -50 and its notches at -62, so its
  // top stays hidden behind the branches.
  p.outline().fill(pal.cocoa).roundRect(-20, -70, 40, 70, 5);
  firTier(p, 200, -50, -214);
  firTier(p, 166, -140, -292);
  return p.shape();
}

ShapeData firCrown(const kit::Palette& pal) {
  Pen p(pal);
  // Tier heights stay measured from the trunk's foot, as in firLow(), and this shift puts the
  // pivot at the origin: -226 becomes 24 and -470 becomes -220. fir() in scene4.cpp places the
  // piece at kCrown, which undoes it.
  p.translate(0, -kCrown);
  // This tier hangs to -226 while the lower piece reaches up to -292, and those 66 units of
  // overlap keep the join covered as the crown sways. The snow that slides off starts from points
  // listed in scene4.cpp near these tips, so change both together.
  firTier(p, 132, -226, -362);
  firTier(p, 98, -306, -424);
  firTier(p, 62, -376, -470);
  return p.shape();
}

// The wicker basket in two pieces (see kRim).

ShapeData basketBack(const kit::Palette& pal) {
  Pen p(pal);
  // The half-width of 66 matches the ends of the rim in basketFront(); both halves measure from
  // the middle of the base, so they meet without any offset.
  p.outline().fill(pal.cocoaLight).ellipse(0, kRim, 66, 16);
  p.noOutline().fill(pal.cocoa).ellipse(0, kRim + 2, 56, 11);
  return p.shape();
}

ShapeData basketFront(const kit::Palette& pal) {
  Pen p(pal);
  const Rgba wicker = kit::mix(pal.cocoaLight, pal.gold, 0.35);
  p.outline().linear(wicker, pal.cocoaLight, {0, kRim}, {0, 0});
  p.moveTo(-66, kRim)
      .curveTo(-60, kRim + 16, 60, kRim + 16, 66, kRim)
      .lineTo(50, -4)
      .curveTo(30, -3, -30, -3, -50, -4)
      .closePath()
      .endPath();
  const Rgba weave = kit::darker(pal.cocoaLight, 0.18);
  for (int row = 1; row <= 3; ++row) {
    // Rows fall at y -32, -20 and -8 with half-widths 58, 54 and 50, staying about 1 unit inside
    // the sides, which taper from 66 to 50.
    double y = kRim + 8 + row * 12, w = 62 - row * 4;
    p.line({{-w, y}, {0, y + 6}, {w, y}}, 3, weave);
  }
  // The upright canes lean inwards with the taper: one at 36 under the rim ends near 31 at the
  // base.
  for (double x : {-36.0, -12.0, 12.0, 36.0}) p.line({{x, kRim + 14}, {x * 0.86, -6}}, 3, weave);
  p.fill(pal.cocoaLight).tube({{-66, kRim}, {-30, kRim + 12}, {30, kRim + 12}, {66, kRim}}, 10);
  // A red checked cloth hanging over the front of the rim.
  p.fill(pal.holly).roundPolygon(
      {{-30, kRim + 4}, {2, kRim + 10}, {-6, kRim + 40}, {-34, kRim + 28}}, 4);
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.55));
  p.rect(-26, kRim + 10, 6, 24).rect(-15, kRim + 12, 6, 24);
  p.rect(-30, kRim + 18, 28, 5);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal) {
  // scene4.cpp finds these shapes by their names, so a rename has to be made in both places.
  movie.shape("mc_sc4_back", backdrop(s, pal), kit::Origin::joint);
  movie.shape("mc_sc4_fir_low", firLow(pal), kit::Origin::feet);
  movie.shape("mc_sc4_fir_crown", firCrown(pal), kit::Origin::joint);
  movie.shape("mc_sc4_basket_back", basketBack(pal), kit::Origin::joint);
  movie.shape("mc_sc4_basket_front", basketFront(pal), kit::Origin::feet);
}

}  // namespace hh::movies::sc4
