/*
 * Draws Day 11's backdrop and five instruments and hands them to the pack builder under fixed
 * names. addPictures is the way in: it takes the palette from the sources, and each drawing
 * function paints with a Pen of its own and returns the finished shape, so they share no state.
 * The backdrop is layered back to front in scene coordinates. The instruments are drawn in the
 * standing monkey's coordinates, with y negative upwards, then shifted so that the joint of the
 * part that carries them becomes the origin.
 */
#include "tools/assetgen/movies/twelve_days/day11_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day11 {
namespace {

using kit::Pen;

// Subtracting a joint turns figure coordinates into part space: the trumpet's bell is centred on y
// -122, and -122 + 102 = -20, the y of kTrumpetBell. If a joint here differs from the rig's, the
// instrument and its notes drift off the monkey.
constexpr Point kHead{0, -102}, kBody{0, -36};  // the library monkey's joints

// A snowy round-topped tree behind the bandstand.
void parkTree(Pen& p, double x, double foot, double r) {
  const kit::Palette& pal = p.palette();
  // The trunk rises 1.2 r and the leaves come down to 1.05 r, so the two overlap and no gap shows
  // between them.
  p.outline().fill(pal.cocoa).roundRect(x - 10, foot - r * 1.2, 20, r * 1.2, 5);
  p.linear(pal.pineLight, pal.pine, {x, foot - r * 2.4}, {x, foot - r});
  p.blob({{x - r, foot - r * 1.3},
          {x - r * 0.8, foot - r * 2.1},
          {x, foot - r * 2.5},
          {x + r * 0.8, foot - r * 2.1},
          {x + r, foot - r * 1.3},
          {x, foot - r * 1.05}});
  p.noOutline().fill(pal.snow).blob({{x - r * 0.8, foot - r * 2.05},
                                     {x, foot - r * 2.45},
                                     {x + r * 0.8, foot - r * 2.05},
                                     {x, foot - r * 2.2}});
}

void bandstand(Pen& p) {
  const kit::Palette& pal = p.palette();
  // The canopy, scalloped, on its posts.
  for (double x : {60.0, 420.0, 860.0, 1220.0})
    p.outline().fill(pal.snow).roundRect(x - 8, 130, 16, kStage - 130, 5);
  p.fill(pal.holly).roundPolygon({{20, 130}, {640, 40}, {1260, 130}}, 10);
  // Steps of 60 make x / 60 count 0, 1, 2 and so on, which alternates the colours. The circles
  // come after the roof so that they hang over its lower edge at y 130.
  for (double x = 40; x < 1220; x += 60) {
    p.fill(static_cast<int>(x / 60) % 2 ? pal.snow : pal.holly).circle(x + 20, 134, 20);
  }
  p.fill(pal.snow).roundPolygon(
      {{16, 124}, {640, 32}, {1264, 124}, {1240, 126}, {640, 46}, {40, 126}}, 6);
  p.fill(pal.gold).circle(640, 34, 12);
  // The stage floor and its striped skirt.
  p.fill(pal.cocoaLight).rect(6, kStage, kSceneW - 12, 18);
  for (double x = 6; x < kSceneW - 6; x += 40) {
    p.noOutline().fill(static_cast<int>(x / 40) % 2 ? pal.snow : pal.holly);
    // The last stripe is cut to the width that is left, so the skirt ends where the floor does.
    p.rect(x, kStage + 18, std::min(40.0, kSceneW - 6 - x), kLawn - kStage - 18);
  }
  p.outline().noFill().rect(6, kStage + 18, kSceneW - 12, kLawn - kStage - 18);
  // The band runs from y 424 to 434 and hides the seam at 428, where the floor ends and the
  // stripes begin.
  p.fill(pal.gold).roundRect(6, kStage + 14, kSceneW - 12, 10, 4);
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, kStage, pal.sky, kit::mix(pal.skyPale, pal.cream, 0.5));
  tdoc::hills(p, 330, 200, kit::mix(pal.snowShade, pal.sky, 0.3), true, 11);
  for (double x : {120.0, 340.0, 560.0, 780.0, 1000.0, 1180.0}) parkTree(p, x, kStage, 64);
  // Starting the lawn 10 above kLawn tucks its edge behind the skirt, which is painted afterwards.
  tdoc::meadow(p, s, kLawn - 10, 0, pal.pineLight, kit::mix(pal.pine, pal.pineLight, 0.4));
  bandstand(p);
  tdoc::flakes(p, {{200, 180}, {500, 200}, {760, 170}, {1060, 210}, {330, 300}, {900, 320}});
  return p.shape();
}

Pen inHead(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kHead.x, -kHead.y);
  return p;
}

ShapeData trumpet(const kit::Palette& pal) {
  Pen p = inHead(pal);
  p.outline().linear(pal.goldLight, pal.gold, {0, -130}, {0, -110});
  p.roundRect(4, -124, 96, 12, 5);
  p.roundPolygon({{96, -128}, {122, -146}, {122, -98}, {96, -108}}, 4);
  p.roundRect(30, -138, 30, 14, 4);
  for (double x : {36.0, 46.0, 56.0}) p.fill(pal.gold).roundRect(x - 3, -150, 6, 14, 2);
  return p.shape();
}

ShapeData flute(const kit::Palette& pal) {
  Pen p = inHead(pal);
  p.outline().linear(pal.snowShade, pal.grey, {0, -112}, {0, -100});
  p.roundRect(-18, -113, 134, 11, 5);
  p.noOutline().fill(pal.greyDark);
  for (double x : {40.0, 56.0, 72.0, 88.0}) p.circle(x, -107.5, 3);
  return p.shape();
}

ShapeData horn(const kit::Palette& pal) {
  Pen p = inHead(pal);
  // The turn is about the mouth end and applies to all that follows, so the banner tilts with the
  // tube. It lifts the bell's middle from y -118 to about -155, or -53 in head space, close to
  // kHornBell.
  p.rotateAbout(-16, 4, -118);
  p.outline().linear(pal.goldLight, pal.gold, {0, -124}, {0, -112});
  p.roundRect(4, -123, 118, 10, 4);
  p.roundPolygon({{118, -126}, {140, -140}, {140, -96}, {118, -110}}, 4);
  p.fill(pal.holly).roundPolygon({{50, -113}, {92, -113}, {92, -76}, {71, -84}, {50, -76}}, 3);
  p.fill(pal.gold).star(71, -98, 5, 8, 4, 1);
  return p.shape();
}

ShapeData panPipes(const kit::Palette& pal) {
  Pen p = inHead(pal);
  const Rgba bamboo = kit::mix(pal.gold, pal.cocoaLight, 0.4);
  // The tops line up at y -122 while the lengths fall from 64 to 22. The shortest pipe ends at
  // -100, still under the binding that starts at -104.
  for (int i = 0; i < 8; ++i) {
    double x = 8 + i * 12, len = 64 - i * 6;
    p.outline().fill(i % 2 ? bamboo : kit::lighter(bamboo, 0.2)).roundRect(x, -122, 12, len, 4);
  }
  p.fill(pal.holly).roundRect(4, -104, 104, 8, 3);
  return p.shape();
}

ShapeData bagpipe(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kBody.x, -kBody.y);
  // The drones go first so that the bag covers the point where they meet. Their tips lie around
  // (-78, -124), which is (-78, -88) in body space, near kBagpipeDrones.
  for (int i = 0; i < 3; ++i) {
    double x = -60 - 18 * i, top = -140 + 16 * i;
    p.outline().fill(pal.hairBlack).tube({{-30, -80}, {x, top}}, 8);
    p.fill(pal.snow).circle(x - 1, top - 2, 6);
  }
  p.outline().fill(pal.holly).ellipse(-38, -70, 30, 24);
  p.noFill().thinOutline();
  p.line({{-60, -78}, {-16, -62}}, 4, pal.pine).line({{-58, -60}, {-20, -84}}, 4, pal.pine);
  p.line({{-44, -92}, {-30, -48}}, 3, pal.gold);
  p.outline().fill(pal.hairBlack).tube({{-18, -80}, {-4, -110}}, 6);
  return p.shape();
}

}  // namespace

// The instrument names must stay "tdoc_sc11_" plus the word in day11.cpp's piper table, since
// piperSymbol builds them that way.
void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc11_back", backdrop(s, pal), kit::Origin::topLeft);
  movie.shape("tdoc_sc11_trumpet", trumpet(pal), kit::Origin::joint);
  movie.shape("tdoc_sc11_flute", flute(pal), kit::Origin::joint);
  movie.shape("tdoc_sc11_horn", horn(pal), kit::Origin::joint);
  movie.shape("tdoc_sc11_panpipes", panPipes(pal), kit::Origin::joint);
  movie.shape("tdoc_sc11_bagpipe", bagpipe(pal), kit::Origin::joint);
}

}  // namespace hh::movies::day11
