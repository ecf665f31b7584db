/*
 * Draws the geese's garden party: the backdrop with its pond, house, bench, table and bunting, and
 * the nest, bubble and props that the clips in addDay6 put together. The props are drawn where
 * they sit on the whole goose and then shifted so that the joint carrying them, wing or neck, is
 * at (0, 0). Within a shape the later strokes cover the earlier ones, and much of the detail
 * relies on that.
 */
#include "tools/assetgen/movies/twelve_days/day6_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day6 {
namespace {

using kit::Pen;

// Subtracted from the props' coordinates: the straw's foot at (50, -62) becomes (44, 2) in wing
// space. kNeck serves the hat, which is worn on the head; the drink, book, ice cream and fan use
// kWing.
constexpr Point kWing{6, -64}, kNeck{16, -68};  // the library goose's joints

void bunting(Pen& p, double y) {
  const kit::Palette& pal = p.palette();
  std::vector<Point> rope;
  // One full wave across the picture, with y growing downwards: for y 70 the rope hangs to 100 at
  // x 320 and rises to 40 at x 960.
  for (double x = 8; x <= 1272; x += 16) rope.push_back({x, y + 30 * std::sin(M_PI * x / 640)});
  p.noFill().line(rope, 3, pal.cocoa);
  const Rgba flags[] = {pal.holly, pal.gold, pal.teal, pal.softPink, pal.pineLight};
  int i = 0;
  for (double x = 40; x < 1250; x += 64, ++i) {
    // The same formula as the rope's, so that the flags hang from it; change both together. The
    // steps of 64 give 19 flags, in five colours taken in turn.
    double top = y + 30 * std::sin(M_PI * x / 640);
    p.thinOutline()
        .fill(flags[i % 5])
        .roundPolygon({{x - 18, top}, {x + 18, top}, {x, top + 36}}, 3);
  }
}

void gooseHouse(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(kit::mix(pal.cocoaLight, pal.cream, 0.3)).rect(40, 360, 200, 180);
  p.fill(pal.hollyDark).roundPolygon({{24, 370}, {140, 280}, {256, 370}}, 6);
  // A bent strip along both slopes: its outer edge peaks 4 above the roof's ridge and its inner
  // edge 16 below, so the red gable still shows under it.
  p.fill(pal.snow).roundPolygon(
      {{20, 372}, {140, 276}, {260, 372}, {244, 380}, {140, 296}, {36, 380}}, 5);
  p.fill(kit::darker(pal.cocoa, 0.3)).roundRect(110, 430, 60, 110, 30);
  p.fill(pal.goldLight).circle(140, 330, 16);
  p.thinOutline().line({{130, 330}, {150, 330}}, 3).line({{140, 320}, {140, 340}}, 3);
}

void bench(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(pal.cocoa);
  p.roundRect(230, kBenchSeat, 14, 80, 4).roundRect(536, kBenchSeat, 14, 80, 4);
  // This plank spans kBenchSeat - 8 to kBenchSeat + 10, and addDay6 puts the two reading geese at
  // kBenchSeat - 6, just within its upper edge.
  p.fill(pal.cocoaLight).roundRect(214, kBenchSeat - 8, 352, 18, 6);
  p.roundRect(220, kBenchSeat - 86, 340, 20, 6).roundRect(220, kBenchSeat - 56, 340, 20, 6);
  p.fill(pal.cocoa)
      .roundRect(236, kBenchSeat - 90, 12, 84, 4)
      .roundRect(532, kBenchSeat - 90, 12, 84, 4);
}

void table(Pen& p) {
  const kit::Palette& pal = p.palette();
  // The whole set is measured from this foot point, so changing kTable moves the parasol and the
  // table together, and the goose with the drink too.
  const double x = kTable.x, foot = kTable.y;
  p.outline().fill(pal.snow).roundRect(x - 6, foot - 360, 12, 360, 5);
  for (int i = 0; i < 6; ++i) {
    // Each panel ends at the angle where the next one starts, so the six wedges of 30 degrees join
    // without gaps.
    double a0 = M_PI + i * M_PI / 6, a1 = a0 + M_PI / 6;
    p.fill(i % 2 ? pal.snow : pal.holly)
        .polygon({{x, foot - 440},
                  {x + 170 * std::cos(a0), foot - 360 + 40 * std::sin(a0) - 0},
                  {x + 170 * std::cos(a1), foot - 360 + 40 * std::sin(a1)}});
  }
  p.fill(pal.gold).circle(x, foot - 444, 9);
  p.fill(pal.snow).roundRect(x - 110, foot - 130, 220, 16, 6);
  p.fill(pal.cocoaLight)
      .roundRect(x - 100, foot - 114, 12, 114, 4)
      .roundRect(x + 88, foot - 114, 12, 114, 4);
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, 480, pal.sky, kit::mix(pal.skyPale, pal.cream, 0.5));
  tdoc::hills(p, 410, 200, kit::mix(pal.pineLight, pal.skyPale, 0.5), true, 7);
  tdoc::meadow(p, s, 470, 10, pal.snow, kit::mix(pal.snowShade, pal.sky, 0.25));
  // The frozen pond behind the party.
  p.outline().linear(kit::lighter(pal.sky, 0.4), kit::lighter(pal.teal, 0.3), {0, 470}, {0, 540});
  // Painted after the meadow, as it lies on the snow, and before the house, bench and table, which
  // may cover its edge.
  p.ellipse(720, 500, 260, 34);
  p.noOutline()
      .fill(kit::withAlpha(pal.glint, 0.7))
      .ellipse(640, 492, 60, 5)
      .ellipse(820, 506, 40, 4);
  gooseHouse(p);
  bench(p);
  table(p);
  bunting(p, 70);
  tdoc::flakes(p, {{330, 200}, {520, 160}, {800, 240}, {1180, 200}, {640, 330}});
  return p.shape();
}

// A nest of straw with three eggs peeping out of its front.
ShapeData nest(const kit::Palette& pal) {
  Pen p(pal);
  // The eggs come first so that the straw hides their feet: the middle egg spans y -54 to -14, and
  // the straw's upper edge dips to about -23.5 there.
  for (double x : {-36.0, 0.0, 36.0}) {
    p.outline().radial(pal.snow, pal.cream, {x - 6, -40}, 24).ellipse(x, -34, 16, 20);
  }
  const Rgba straw = kit::mix(pal.gold, pal.cocoaLight, 0.4);
  p.linear(kit::lighter(straw, 0.2), straw, {0, -36}, {0, 0});
  p.moveTo(-84, -34)
      .curveTo(-70, -2, 70, -2, 84, -34)
      .curveTo(40, -20, -40, -20, -84, -34)
      .closePath();
  p.endPath();
  p.noFill().thinOutline();
  for (int i = 0; i < 6; ++i)
    p.line({{-66.0 + 26 * i, -22}, {-54.0 + 26 * i, -10}}, 3, kit::darker(straw, 0.15));
  return p.shape();
}

ShapeData bubble(const kit::Palette& pal) {
  Pen p(pal);
  // Drawn about (0, 0), since drinkingGoose scales it from 0.7 to 1.1 as it rises, a radius of 3.5
  // growing to 5.5.
  p.thinOutline().fill(kit::withAlpha(pal.snow, 0.8)).circle(0, 0, 5);
  return p.shape();
}

// A tall glass of pink drink with a bendy straw and a paper umbrella.
ShapeData drink(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kWing.x, -kWing.y);
  // The straw goes in before the glass, which is partly transparent and lets it show through; the
  // pink drink then covers its lower part.
  p.outline().fill(pal.holly).line({{50, -62}, {54, -96}, {60, -104}}, 5);
  p.fill(kit::withAlpha(pal.skyPale, 0.75))
      .roundPolygon({{30, -92}, {58, -92}, {54, -56}, {34, -56}}, 4);
  p.noOutline().fill(pal.softPink).roundPolygon({{33, -80}, {55, -80}, {53, -58}, {35, -58}}, 3);
  p.thinOutline().fill(pal.gold).polygon({{22, -100}, {40, -108}, {36, -94}});
  p.line({{34, -100}, {38, -86}}, 2.5);
  return p.shape();
}

// An open book held up to read; `turning`: a page lifting over.
ShapeData book(const kit::Palette& pal, bool turning) {
  Pen p(pal);
  p.translate(-kWing.x, -kWing.y);
  p.outline().fill(pal.teal).roundPolygon(
      {{18, -64}, {46, -56}, {74, -64}, {74, -96}, {46, -88}, {18, -96}}, 4);
  p.fill(pal.snow).roundPolygon({{22, -68}, {46, -61}, {70, -68}, {70, -92}, {46, -85}, {22, -92}},
                                3);
  p.thinOutline().noFill();
  // The lines of text slope down to the spine at x 46 like the pages, the right side mirroring the
  // left.
  for (double y : {-82.0, -76.0, -70.0}) {
    p.line({{26, y - 6}, {42, y - 2}}, 2.2, pal.grey)
        .line({{50, y - 2}, {66, y - 6}}, 2.2, pal.grey);
  }
  p.line({{46, -85}, {46, -61}}, 2.5);
  // The lifted page is the one difference between the two pictures, so swapping one for the other
  // during a clip doesn't make the book jump.
  if (turning) {
    p.outline().fill(pal.cream).roundPolygon({{46, -86}, {58, -106}, {62, -80}, {46, -61}}, 3);
  }
  return p.shape();
}

// An ice cream cone with two scoops and a cherry, just under the beak.
ShapeData iceCream(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kWing.x, -kWing.y);
  p.outline()
      .fill(kit::mix(pal.gold, pal.cocoaLight, 0.4))
      .roundPolygon({{36, -84}, {58, -84}, {47, -50}}, 4);
  p.thinOutline().noFill().line({{40, -78}, {54, -70}}, 2.5).line({{54, -78}, {42, -68}}, 2.5);
  // Each piece overlaps the one before: the lower scoop reaches down to -77, past the cone's edge
  // at -84, the upper one to -95 and the cherry to -114.
  p.outline().fill(pal.softPink).circle(47, -90, 13);
  p.fill(kit::mix(pal.cream, pal.snow, 0.4)).circle(47, -106, 11);
  p.fill(pal.holly).circle(49, -119, 5);
  return p.shape();
}

// A folded paper fan held up before the face.
ShapeData fan(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kWing.x, -kWing.y);
  const Point hinge{28, -68};
  const int folds = 9;
  for (int i = 0; i < folds; ++i) {
    // The folds run from -150 to -10 degrees, about 15.6 each, so the first ends near -134.4.
    // Negative angles point upwards, as y grows downwards.
    double a0 = -150 + 140.0 * i / folds, a1 = -150 + 140.0 * (i + 1) / folds;
    auto rad = [](double d) { return d * M_PI / 180; };
    p.thinOutline().fill(i % 2 ? pal.softPink : pal.snow);
    p.polygon({hinge,
               {hinge.x + 74 * std::cos(rad(a0)), hinge.y + 74 * std::sin(rad(a0))},
               {hinge.x + 74 * std::cos(rad(a1)), hinge.y + 74 * std::sin(rad(a1))}});
  }
  p.fill(pal.holly).heart(hinge.x + 4, hinge.y - 44, 16);
  // Painted last, to cover the point where the folds meet. fanGoose swings the fan about the
  // wing's joint, not about this hinge.
  p.outline().fill(pal.cocoa).circle(hinge.x, hinge.y, 5);
  return p.shape();
}

// A little green hat with a band, tipped on the head.
ShapeData hat(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kNeck.x, -kNeck.y);
  // The pivot is in the whole goose's coordinates, as the shift is already set, and lies close to
  // the middle of the brim at (30, -128), so the hat tips almost in place.
  p.rotateAbout(-10, 30, -130);
  p.outline().fill(pal.pine).roundRect(16, -152, 28, 24, 5);
  p.fill(pal.pineDark).ellipse(30, -128, 24, 6);
  // The band overlaps the brim's upper edge, so it has to come after both the crown and the brim.
  p.fill(pal.gold).rect(16, -136, 28, 6);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc6_back", backdrop(s, pal), kit::Origin::topLeft);
  movie.shape("tdoc_sc6_nest", nest(pal), kit::Origin::feet);
  movie.shape("tdoc_sc6_bubble", bubble(pal), kit::Origin::centre);
  // gooseWith builds these names as "tdoc_sc6_" plus the prop's name, so renaming a wing prop or
  // the hat here means changing the matching word in day6.cpp.
  movie.shape("tdoc_sc6_drink", drink(pal), kit::Origin::joint);
  movie.shape("tdoc_sc6_book", book(pal, false), kit::Origin::joint);
  movie.shape("tdoc_sc6_book_turn", book(pal, true), kit::Origin::joint);
  movie.shape("tdoc_sc6_icecream", iceCream(pal), kit::Origin::joint);
  movie.shape("tdoc_sc6_fan", fan(pal), kit::Origin::joint);
  movie.shape("tdoc_sc6_hat", hat(pal), kit::Origin::joint);
}

}  // namespace hh::movies::day6
