/*
 * Draws the pictures for Day 1: the snowy backdrop with the tree's trunk painted in, and the
 * crown, pear, leaf and basket as separate shapes. addPictures runs each drawing function once or
 * more with the shared palette and registers the result with an origin that suits it, such as the
 * top for a pear and the feet for the basket. The partridge is not drawn here but built by the
 * shared bird code from six colours. The trunk relies on kGround and kPerch, and the crown on
 * kCrownW and kCrownH.
 */
#include "tools/assetgen/movies/twelve_days/day1_art.h"

#include <cmath>

#include "tools/assetgen/content/bird.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day1 {
namespace {

using kit::Pen;

// A soft cloud painted into the sky.
void skyCloud(Pen& p, double x, double y, double w) {
  const kit::Palette& pal = p.palette();
  auto sc = p.scoped();
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.85));
  // All sizes are shares of w, so a cloud scales as a whole. At w 260 the base reaches 130 to
  // either side and the tallest puff rises about 81 above y.
  p.ellipse(x, y, w * 0.5, w * 0.13);
  p.circle(x - w * 0.2, y - w * 0.08, w * 0.14).circle(x + w * 0.06, y - w * 0.13, w * 0.18);
  p.circle(x + w * 0.26, y - w * 0.05, w * 0.12);
}

// The pear tree's trunk and its branches, the right one reaching out for the partridge.
void trunk(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.noOutline().fill(kit::withAlpha(pal.pineDark, 0.35)).ellipse(640, kGround + 6, 190, 22);
  p.outline().linear(pal.cocoaLight, pal.cocoa, {600, 0}, {690, 0});
  p.moveTo(598, kGround + 4)
      .curveTo(618, kGround - 30, 616, 460, 622, 330)
      .lineTo(662, 330)
      .curveTo(664, 460, 664, kGround - 30, 686, kGround + 4)
      .curveTo(660, kGround - 4, 624, kGround - 4, 598, kGround + 4)
      .closePath()
      .endPath();
  // Only the branch's tip follows kPerch; its first two points are fixed, so a perch moved far
  // would bend it sharply.
  p.fill(pal.cocoa).tube({{650, 450}, {760, 446}, {kPerch.x + 36, kPerch.y + 6}}, 22);
  p.tube({{760, 446}, {800, 410}}, 10);
  p.tube({{632, 420}, {520, 388}, {430, 370}}, 18);
  p.thinOutline().line({{634, 600}, {638, 520}}, 3, kit::darker(pal.cocoa, 0.15));
  p.line({{652, 560}, {650, 480}}, 3, kit::darker(pal.cocoa, 0.15));
  // The snow is also placed from kPerch and painted after the branch, so it stays on the tip when
  // the perch moves.
  p.noOutline().fill(pal.snow).blob({{kPerch.x - 40, kPerch.y - 8},
                                     {kPerch.x + 10, kPerch.y - 14},
                                     {kPerch.x + 40, kPerch.y - 6},
                                     {kPerch.x + 10, kPerch.y - 4}});
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, 560, pal.sky, kit::mix(pal.skyPale, pal.cream, 0.4));
  skyCloud(p, 200, 110, 260);
  skyCloud(p, 1080, 150, 220);
  tdoc::hills(p, 450, 200, kit::mix(pal.snowShade, pal.sky, 0.35), true, 1);
  tdoc::hills(p, 520, 140, kit::mix(pal.pineLight, pal.skyPale, 0.45), false, 2);
  tdoc::meadow(p, s, 572, 12, pal.pineLight, kit::mix(pal.pine, pal.pineLight, 0.35));
  // The two fences stop at x 470 and start again at 820, which leaves the trunk, 598 to 686 at its
  // foot, standing clear between them.
  tdoc::fence(p, 40, 470, 610, 74);
  tdoc::fence(p, 820, 1240, 612, 74);
  const struct {
    double x, y, w;
  } patches[] = {{170, 640, 180}, {1110, 650, 200}, {420, 668, 120}, {880, 676, 150}};
  for (const auto& pt : patches) tdoc::snowPatch(p, pt.x, pt.y, pt.w);
  trunk(p);
  tdoc::flakes(p, {{90, 60},
                   {340, 200},
                   {480, 70},
                   {820, 90},
                   {960, 40},
                   {1200, 260},
                   {1010, 330},
                   {60, 330},
                   {300, 420}});
  return p.shape();
}

// The crown: a round mass of leaves, lighter clusters catching the light, a little frost on top.
ShapeData crown(const kit::Palette& pal) {
  Pen p(pal);
  const double rx = kCrownW / 2, ry = kCrownH / 2;
  std::vector<Point> edge;
  // Points alternate between full radius and 0.92 of it to scallop the edge. The count must stay
  // even, or two full points would meet where the ring closes.
  for (int i = 0; i < 28; ++i) {
    double a = 2 * M_PI * i / 28, bump = (i % 2) ? 0.92 : 1.0;
    edge.push_back({rx * bump * std::cos(a), ry * bump * std::sin(a)});
  }
  p.outline().radial(pal.pineLight, pal.pine, {-rx * 0.3, -ry * 0.4}, rx * 1.2).blob(edge);
  p.noOutline().fill(kit::withAlpha(kit::lighter(pal.pineLight, 0.25), 0.7));
  // These positions are plain units and do not scale with kCrownW and kCrownH, so a resized crown
  // needs them moved by hand.
  const Point clusters[] = {{-170, -70}, {-60, -120}, {70, -110}, {180, -50}, {-200, 40},
                            {-90, 20},   {40, -20},   {150, 60},  {-30, 110}, {90, 120}};
  for (Point c : clusters) p.ellipse(c.x, c.y, 56, 40);
  p.fill(kit::withAlpha(pal.pineDark, 0.45));
  // The shadows have a loop of their own so that no cluster paints over a neighbour's shadow.
  for (Point c : clusters) p.ellipse(c.x + 18, c.y + 30, 40, 12);
  p.fill(kit::lighter(pal.pineLight, 0.4));
  for (int i = 0; i < 18; ++i) {
    // Turning 2.4 radians, about the golden angle, spreads the leaves without visible rows. Since
    // 7 and 10 share no factor, i * 7 % 10 takes all ten values before repeating: r runs 0.25,
    // 0.67, 0.49 and so on, with 0.79 the largest, inside the 0.92 edge.
    double a = i * 2.4, r = 0.25 + 0.6 * ((i * 7) % 10) / 10.0;
    // The scope undoes each leaf's rotation; without it the turns would add up and throw later
    // leaves off their places.
    auto sc = p.scoped();
    p.rotateAbout(i * 47, rx * r * std::cos(a), ry * r * std::sin(a));
    p.teardrop(rx * r * std::cos(a), ry * r * std::sin(a), 7, 20);
  }
  return p.shape();
}

ShapeData pear(const kit::Palette& pal) {
  Pen p(pal);
  const Rgba skin = kit::mix(pal.gold, pal.pineLight, 0.2);
  p.translate(0, 7);  // the stalk's top, outline and all, at the origin
  p.outline().fill(pal.cocoa).tube({{0, 0}, {2, 10}, {1, 18}}, 6);
  p.fill(pal.pineLight).teardrop(14, 10, 6, 14);
  p.radial(kit::lighter(skin, 0.35), skin, {-8, 48}, 44);
  // The body starts at y 14 and the stalk ends at 18, so the body, painted later, covers the
  // stalk's foot.
  p.blob({{0, 14},
          {10, 18},
          {14, 32},
          {27, 50},
          {25, 70},
          {0, 82},
          {-25, 70},
          {-27, 50},
          {-14, 32},
          {-10, 18}});
  p.noOutline().fill(kit::withAlpha(pal.blush, 0.5)).ellipse(12, 60, 9, 12);
  p.fill(kit::withAlpha(pal.glint, 0.7)).ellipse(-12, 46, 4, 9);
  return p.shape();
}

// A wicker basket heaped with pears.
ShapeData basket(const kit::Palette& pal, const ShapeData& onePear) {
  Pen p(pal);
  const double turns[][3] = {{-38, -40, -24}, {36, -42, 28}, {-2, -58, 4}, {2, -34, -8}};
  // Each row is x, y above the rim, and turn. A pear turns about its stalk's top, its own origin,
  // and later rows lie in front of earlier ones.
  for (const auto& t : turns) {
    auto sc = p.scoped();
    p.translate(t[0], t[1] - 58).rotate(t[2]).stamp(onePear);
  }
  const Rgba wicker = kit::mix(pal.cocoaLight, pal.gold, 0.35);
  p.outline().linear(wicker, pal.cocoaLight, {0, -56}, {0, 0});
  // The front is painted over the pears, so only what rises above it shows and they seem to sit
  // inside.
  p.roundPolygon({{-70, -58}, {70, -58}, {54, 0}, {-54, 0}}, 8);
  const Rgba weave = kit::darker(pal.cocoaLight, 0.18);
  for (double y : {-40.0, -24.0, -10.0}) p.line({{-62, y}, {0, y + 5}, {62, y}}, 3, weave);
  // The rim spans y -66 to -52 and covers the front's top edge at -58.
  p.fill(pal.cocoaLight).roundRect(-76, -66, 152, 14, 7);
  return p.shape();
}

ShapeData leaf(const kit::Palette& pal) {
  Pen p(pal);
  p.thinOutline().fill(pal.pineLight).rotate(30).teardrop(0, 6, 8, 16);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc1_back", backdrop(s, pal), kit::Origin::topLeft);
  movie.shape("tdoc_sc1_crown", crown(pal), kit::Origin::centre);
  movie.shape("tdoc_sc1_pear", pear(pal), kit::Origin::top);
  movie.shape("tdoc_sc1_leaf", leaf(pal), kit::Origin::centre);
  // The basket stamps the same drawing as the loose pear, so a change to pear() shows in both.
  movie.shape("tdoc_sc1_basket", basket(pal, pear(pal)), kit::Origin::feet);
  content::addBirdFigure(movie, src, "tdoc_partridge",
                         {pal.grey, pal.cocoaLight, pal.orange, pal.cream, pal.gold, pal.cocoa});
}

}  // namespace hh::movies::day1
