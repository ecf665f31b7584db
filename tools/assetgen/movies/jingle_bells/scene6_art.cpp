/*
 * Draws the village green's backdrop and the balloon's separate pieces, then registers them by
 * name for the scene's clips. The backdrop is layered by call order: sky, houses, snow, then
 * pines. The balloon's pieces share one space with the envelope's mouth at the origin, envelope
 * upwards (negative y) and basket downwards from kBasketTop, so they fit together without being
 * moved. The clips refer to these names, and the scene registers the pictures before it builds
 * them.
 */
#include "tools/assetgen/movies/jingle_bells/scene6_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::jb6 {
namespace {

using kit::Pen;

const SceneSpace kSpace{Registration::topLeft};

void sky(Pen& p) {
  // The star field ends at y 412, above the highest snowy ridge at 446 (500 - 54).
  nightSky(p, {.bottom = kSpace.backBottom(),
               .stars = {Rect::of(16, 12, kSceneW - 32, 400), 64, 6606, 1.4, 3.8},
               .twinkles = {{120, 80}, {640, 50}, {880, 170}, {1240, 260}, {730, 330}, {60, 330}},
               .twinkle = 13});
}

// Roofs of the village beyond the green, snow on them, and the green itself.
void village(Pen& p) {
  const kit::Palette& pal = p.palette();
  Rgba wall = kit::mix(pal.nightLight, pal.night, 0.35);
  for (const Point& h :
       {Point{330, 520}, Point{460, 500}, Point{620, 526}, Point{780, 504}, Point{930, 522}}) {
    // The full outline is set again for each house because the windows of the one before leave the
    // pen on the thin one.
    p.outline().fill(wall).polygon(
        {{h.x - 56, 580}, {h.x - 56, h.y}, {h.x, h.y - 50}, {h.x + 56, h.y}, {h.x + 56, 580}});
    p.fill(pal.snow).polygon({{h.x - 60, h.y + 4},
                              {h.x, h.y - 54},
                              {h.x + 60, h.y + 4},
                              {h.x + 44, h.y + 8},
                              {h.x, h.y - 36},
                              {h.x - 44, h.y + 8}});
    p.thinOutline().fill(pal.goldLight).roundRect(h.x - 30, h.y + 18, 18, 22, 3);
    p.roundRect(h.x + 12, h.y + 18, 18, 22, 3);
  }
  // Painted after the houses: their walls go down to 580 and the field's edge is near 560 there,
  // so the snow hides their feet.
  snowField(p, {{0, 590}, {320, 560}, {960, 560}, {kSceneW, 590}}, kSpace.backBottom(), 570);
  p.noOutline().fill(kit::withAlpha(pal.nightLight, 0.2)).ellipse(660, kGreen + 12, 480, 30);
  p.fill(kit::withAlpha(pal.snowShade, 0.7));
  p.blob({{60, 740}, {260, 720}, {480, 744}, {260, 766}});
  p.blob({{820, 744}, {1040, 724}, {1240, 748}, {1040, 770}});
}

ShapeData backdrop(const kit::Palette& pal) {
  Pen p(pal);
  sky(p);
  village(p);
  snowyPine(p, 60, 600, 0.8);
  snowyPine(p, 1226, 598, 0.74);
  return p.shape();
}

// A striped envelope about 210 across, its mouth at the origin.
ShapeData envelopeShape(const kit::Palette& pal, Rgba a, Rgba b) {
  Pen p(pal);
  const std::vector<Point> outline = {{-26, 0},    {-70, -60}, {-104, -150}, {-92, -230},
                                      {-40, -276}, {0, -284},  {40, -276},   {92, -230},
                                      {104, -150}, {70, -60},  {26, 0}};
  p.radial(kit::lighter(a, 0.25), a, {-30, -200}, 200).blob(outline);
  // The stripes: gores narrowing to the mouth.
  p.noOutline().fill(b);
  // One gore each side, mirrored by the sign: on the right it spans x 10 to 20 at the mouth and 30
  // to 60 at the top.
  for (int side : {-1, 1}) {
    p.moveTo(side * 10, -2).curveTo(side * 34, -80, side * 52, -200, side * 30, -280);
    p.lineTo(side * 60, -268).curveTo(side * 86, -200, side * 60, -80, side * 20, -2);
    p.closePath().endPath();
  }
  p.fill(kit::withAlpha(pal.glint, 0.5)).ellipse(-52, -208, 14, 30);
  // The edge is stroked again, without a fill, because the stripes were painted over the first
  // one.
  p.outline().noFill().blob(outline);
  p.fill(kit::darker(a, 0.2)).roundRect(-28, -8, 56, 12, 5);
  return p.shape();
}

ShapeData ropes(const kit::Palette& pal) {
  Pen p(pal);
  // Each rope spreads from 22 at the mouth to 35.2 at the basket, inside the rim's half-width of
  // 50.
  for (double x : {-22.0, 22.0}) p.line({{x, 0}, {x * 1.6, kBasketTop}}, 3, pal.cocoa);
  return p.shape();
}

ShapeData basket(const kit::Palette& pal) {
  Pen p(pal);
  p.linear(pal.cocoaLight, pal.cocoa, {0, kBasketTop}, {0, kBasketTop + 60});
  p.roundPolygon(
      {{-46, kBasketTop}, {46, kBasketTop}, {40, kBasketTop + 58}, {-40, kBasketTop + 58}}, 8);
  p.thinOutline().noFill();
  for (double y : {kBasketTop + 20, kBasketTop + 38}) p.line({{-44, y}, {44, y}}, 2.5);
  // The rim comes after the body and straddles its top edge, 6 above and 6 below.
  p.outline().fill(pal.cocoa).roundRect(-50, kBasketTop - 6, 100, 12, 6);
  p.fill(pal.holly).circle(0, kBasketTop + 28, 8);
  return p.shape();
}

}  // namespace

// The one place the name is made, used both to register the shapes and to swap them in the colour
// clip; only 0 to kEnvelopes - 1 are registered.
std::string envelope(int i) {
  return "jb_sc6_envelope_" + std::to_string(i);
}

void addPictures(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("jb_sc6_back", backdrop(pal), kit::Origin::joint);
  // Body colour, then stripe colour. The row order is the order of the colour clip: row 2, plum,
  // arrives at frame 6. Change the rows and kEnvelopes together, since a short table still
  // compiles.
  const Rgba colours[kEnvelopes][2] = {{pal.holly, pal.gold},
                                       {pal.teal, pal.snow},
                                       {pal.plum, pal.goldLight},
                                       {pal.pine, pal.snow},
                                       {pal.orange, pal.holly}};
  for (int i = 0; i < kEnvelopes; ++i) {
    movie.shape(envelope(i), envelopeShape(pal, colours[i][0], colours[i][1]), kit::Origin::joint);
  }
  movie.shape("jb_sc6_ropes", ropes(pal), kit::Origin::joint);
  movie.shape("jb_sc6_basket", basket(pal), kit::Origin::joint);
}

}  // namespace hh::movies::jb6
