/*
 * Draws the hilltop backdrop, the gold ring and the two bears' hats, and registers them for
 * addDay5, which calls addPictures before it builds its clips. Each shape is painted from back to
 * front with a pen of its own. The backdrop shares kBearL, kBearR and kGround with the scene,
 * while the hats are drawn at their place on the whole teddy and then shifted to its head joint.
 */
#include "tools/assetgen/movies/twelve_days/day5_art.h"

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day5 {
namespace {

using kit::Pen;

// Both hats are shifted down by 88 to bring this joint to (0, 0), so a brim drawn at y -146 ends
// up at -58. A wrong value here would lift the hats off the head or sink them into it.
constexpr double kTeddyNeck = -88;  // the library teddy's head joint (x 0)

// A fir on the hill, dark against the sky, snow on its tiers.
void fir(Pen& p, double x, double foot, double h) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(pal.cocoa).roundRect(x - h * 0.05, foot - h * 0.14, h * 0.1, h * 0.14, 3);
  for (int i = 0; i < 3; ++i) {
    // Tiers go from the bottom up, each covering the tip of the one below. With h 200 the first
    // spans 20 to 104 above the foot and the second 72 to 156, an overlap of 32; the last ends at
    // 208, a little over h.
    double bottom = foot - h * (0.1 + 0.26 * i), top = bottom - h * 0.42, w = h * (0.36 - 0.08 * i);
    p.linear(pal.pineLight, pal.pineDark, {x, top}, {x, bottom});
    p.roundPolygon({{x, top}, {x + w, bottom}, {x - w, bottom}}, 6);
    p.noOutline().fill(pal.snow).roundPolygon({{x - w * 0.9, bottom - 2},
                                               {x + w * 0.9, bottom - 2},
                                               {x + w * 0.6, bottom - 12},
                                               {x - w * 0.6, bottom - 12}},
                                              4);
    // The snow was painted without an outline; the next tier needs it back.
    p.outline();
  }
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, 560, kit::mix(pal.sky, pal.nightLight, 0.25),
            kit::mix(pal.goldLight, pal.cream, 0.55));
  tdoc::hills(p, 470, 200, kit::mix(pal.snowShade, pal.sky, 0.4), true, 6);
  tdoc::meadow(p, s, 540, 24, pal.snow, kit::mix(pal.snowShade, pal.sky, 0.3));
  // In each pair the second fir is shorter, stands lower and is painted later, so it comes in
  // front.
  fir(p, 110, 600, 260);
  fir(p, 210, 620, 200);
  fir(p, 1172, 604, 250);
  fir(p, 1076, 624, 190);
  p.noOutline().fill(kit::withAlpha(pal.snowShade, 0.8));
  // The bears' shadows use the constants that addDay5 places the bears by, so they move together.
  p.ellipse(kBearL, kGround + 6, 110, 16).ellipse(kBearR, kGround + 6, 110, 16);
  tdoc::flakes(p, {{500, 260}, {780, 300}, {260, 470}, {1000, 500}, {640, 420}, {420, 40}});
  return p.shape();
}

// A gold ring with a red gem, seen a little from above.
ShapeData ring(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(0, 12);  // the origin in the middle of ring and gem together
  p.beginPath();
  p.outline().linear(pal.goldLight, kit::darker(pal.gold, 0.12), {-40, -40}, {40, 40});
  // The outer and inner ellipses are gathered in one path and painted together by endPath, so that
  // the inner one can be a hole and not a second gold disc.
  p.ellipse(0, 6, 46, 40).ellipse(0, 8, 32, 27);
  p.endPath(true);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.7)).ellipse(-26, -10, 5, 12);
  p.outline().fill(pal.gold).roundPolygon({{-14, -30}, {14, -30}, {10, -40}, {-10, -40}}, 3);
  p.radial(kit::lighter(pal.holly, 0.4), pal.holly, {-4, -52}, 16);
  p.roundPolygon({{-13, -44}, {0, -58}, {13, -44}, {0, -34}}, 3);
  p.noOutline().fill(pal.glint).circle(-4, -48, 3);
  return p.shape();
}

// A Santa hat flopping over to one side, drawn in the teddy's head space.
ShapeData santaHat(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(0, -kTeddyNeck);
  p.outline().linear(pal.holly, pal.hollyDark, {-30, -190}, {30, -140});
  p.moveTo(-30, -138).curveTo(-26, -180, 10, -196, 44, -176).curveTo(22, -170, 26, -154, 30, -138);
  p.closePath().endPath();
  // The fur band covers the hat's lower edge at -138, and the bobble covers the tip at (44, -176).
  p.fill(pal.snow).roundRect(-36, -146, 72, 16, 8).circle(46, -174, 10);
  return p.shape();
}

// A knitted bobble hat, drawn in the teddy's head space.
ShapeData bobbleHat(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(0, -kTeddyNeck);
  p.outline().fill(pal.pine);
  p.moveTo(-30, -136).curveTo(-30, -170, 30, -170, 30, -136).closePath().endPath();
  p.thinOutline().noFill();
  // The ribs lean inwards with the dome, 14 narrowing to 11.2. The band and the bobble, painted
  // afterwards, hide their ends.
  for (double x : {-14.0, 0.0, 14.0}) p.line({{x, -140}, {x * 0.8, -162}}, 3, pal.pineLight);
  p.outline().fill(pal.snow).roundRect(-34, -144, 68, 14, 7);
  p.fill(pal.holly).circle(0, -170, 10);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc5_back", backdrop(s, pal), kit::Origin::topLeft);
  movie.shape("tdoc_sc5_ring", ring(pal), kit::Origin::centre);
  movie.shape("tdoc_sc5_santahat", santaHat(pal), kit::Origin::joint);
  movie.shape("tdoc_sc5_bobblehat", bobbleHat(pal), kit::Origin::joint);
}

}  // namespace hh::movies::day5
