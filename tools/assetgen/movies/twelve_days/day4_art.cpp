/*
 * Draws a snowy square, a fountain in pieces and the props the birds call with, and registers them
 * by name in a pack. addPictures is the way in: it calls a drawing function for each shape, which
 * opens a pen, paints from back to front and hands back the result. Pen settings such as outline
 * and fill stay in force from call to call, so the order of calls decides both what covers what
 * and how it is edged. The fountain's pieces are drawn about one shared point, the middle of the
 * water, so their measurements have to agree with each other.
 */
#include "tools/assetgen/movies/twelve_days/day4_art.h"

#include <cmath>

#include "tools/assetgen/content/bird.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day4 {
namespace {

using kit::Pen;

// The handset and the megaphone are drawn in the whole bird's coordinates and then shifted by
// minus this point, which puts the joint at (0, 0): a point at y -80 ends up at -64.
constexpr Point kBodyJoint{0, -16};  // the bird figure's body joint

// A tall town house with a gabled roof under snow, lit windows and a door.
void townHouse(Pen& p, double x, double w, double top, double foot, Rgba walls) {
  const kit::Palette& pal = p.palette();
  // Here `top` is the height of the eaves, not of the ridge. For the first house, 180 wide with
  // its eaves at 300, the ridge comes out at 300 - 61.2 = 238.8.
  const double peak = top - w * 0.34;
  p.outline().linear(kit::lighter(walls, 0.15), walls, {0, top}, {0, foot});
  p.polygon({{x, top}, {x + w / 2, peak}, {x + w, top}, {x + w, foot}, {x, foot}});
  // The snow overhangs the walls by 10 on each side and is 16 thick at the ridge, from peak - 12
  // to peak + 4.
  p.fill(pal.snow).roundPolygon({{x - 10, top + 6},
                                 {x + w / 2, peak - 12},
                                 {x + w + 10, top + 6},
                                 {x + w, top + 16},
                                 {x + w / 2, peak + 4},
                                 {x, top + 16}},
                                5);
  const Rgba lit = kit::mix(pal.goldLight, pal.cream, 0.3);
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 2; ++col) {
      // Columns start at 0.2 and 0.58 of the width and a window takes 0.22, so 0.2 is left free at
      // either side. The rows start 34 and 108 below the eaves.
      double wx = x + w * (0.2 + 0.38 * col), wy = top + 34 + row * 74;
      p.fill(lit).roundRect(wx, wy, w * 0.22, 46, 4);
      p.thinOutline().line({{wx + w * 0.11, wy + 2}, {wx + w * 0.11, wy + 44}}, 3);
      // Puts the full outline back after the thin glazing bar, for the next window and for the
      // door.
      p.outline();
    }
  }
  // Painted after the windows because it can overlap their inner corners: with the eaves at 320
  // the lower windows reach down to 474, while the door starts at 520 - 64 = 456.
  p.fill(pal.cocoa).roundRect(x + w * 0.38, foot - 64, w * 0.24, 64, 8);
}

void bench(Pen& p) {
  const kit::Palette& pal = p.palette();
  const Rgba wood = pal.cocoaLight;
  p.outline().fill(pal.greyDark);
  p.roundRect(96, kBenchSeat, 12, 70, 4).roundRect(276, kBenchSeat, 12, 70, 4);
  // The seat plank goes over the tops of the legs, and the back's two uprights come after its
  // slats, so that they cross in front of them.
  p.fill(wood).roundRect(80, kBenchSeat - 12, 224, 18, 6);
  p.roundRect(84, kBenchSeat - 76, 216, 18, 6).roundRect(84, kBenchSeat - 48, 216, 18, 6);
  p.fill(pal.greyDark)
      .roundRect(100, kBenchSeat - 80, 10, 72, 4)
      .roundRect(274, kBenchSeat - 80, 10, 72, 4);
  p.noOutline().fill(pal.snow).ellipse(192, kBenchSeat - 80, 104, 6);
}

void lowWall(Pen& p) {
  const kit::Palette& pal = p.palette();
  // The 650 here and in the loop below is the wall's foot, kPostTop + 150 written out; if kPostTop
  // moves, both have to move with it.
  p.outline().linear(kit::lighter(pal.grey, 0.3), pal.grey, {0, kPostTop}, {0, 650});
  p.roundRect(1020, kPostTop, 190, 150, 6);
  p.thinOutline().noFill();
  // Draws the courses at 540, 580 and 620, kept 6 inside the wall's ends.
  for (double y = kPostTop + 40; y < 650; y += 40) p.line({{1026, y}, {1204, y}}, 3);
  p.outline().fill(pal.snow).roundRect(1012, kPostTop - 12, 206, 20, 10);
}

// A street lamp standing on (x, foot).
void lamp(Pen& p, double x, double foot) {
  const kit::Palette& pal = p.palette();
  // Heights count upwards from the foot: the post takes 300, the lantern the next 50 and the cap
  // 26 more, so a lamp at foot 560 reaches up to 184.
  p.outline().fill(pal.pineDark).roundRect(x - 6, foot - 300, 12, 300, 5);
  p.fill(kit::mix(pal.goldLight, pal.cream, 0.3))
      .roundPolygon(
          {{x - 22, foot - 350}, {x + 22, foot - 350}, {x + 16, foot - 300}, {x - 16, foot - 300}},
          5);
  p.fill(pal.pineDark)
      .roundPolygon({{x - 28, foot - 350}, {x, foot - 376}, {x + 28, foot - 350}}, 4);
  p.noOutline().fill(pal.snow).ellipse(x, foot - 370, 18, 6);
}

// Painted from far to near: sky, houses, ground, then lamps, bench and wall, with the snowflakes
// over everything.
ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, 520, kit::mix(pal.sky, pal.nightLight, 0.15),
            kit::mix(pal.skyPale, pal.cream, 0.4));
  // The slots join end to end (12 + 188 = 200, where the second begins). The loop insets each
  // house by 4 a side, leaving 8 between walls; the roof snow overhangs by 10, so neighbours' snow
  // overlaps and the house further right lies on top.
  const struct {
    double x, w, top;
    Rgba walls;
  } houses[] = {{12, 188, 300, kit::mix(pal.holly, pal.cream, 0.35)},
                {200, 180, 270, kit::mix(pal.teal, pal.cream, 0.35)},
                {380, 220, 320, kit::mix(pal.gold, pal.cream, 0.3)},
                {600, 190, 280, kit::mix(pal.plum, pal.cream, 0.4)},
                {790, 210, 310, kit::mix(pal.softPink, pal.cream, 0.2)},
                {1000, 180, 276, kit::mix(pal.pineLight, pal.cream, 0.4)},
                {1180, 88, 300, kit::mix(pal.sky, pal.cream, 0.3)}};
  for (const auto& h : houses) townHouse(p, h.x + 4, h.w - 8, h.top, 520, h.walls);
  // The square: paving under snow, calm down to the bottom.
  tdoc::meadow(p, s, 520, 0, kit::mix(pal.snowShade, pal.grey, 0.35),
               kit::mix(pal.grey, pal.snowShade, 0.45));
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.6));
  p.ellipse(640, 540, 520, 18);
  // The feet at 560 are 40 below the line the houses stand on, which sets the lamps in front of
  // them.
  lamp(p, 360, 560);
  lamp(p, 920, 560);
  bench(p);
  lowWall(p);
  tdoc::flakes(p,
               {{120, 80}, {420, 60}, {700, 150}, {980, 70}, {1160, 180}, {560, 230}, {260, 200}});
  return p.shape();
}

// --- The fountain, about kFountain.

const Rgba kStone = 0x9fa9b6ff;

ShapeData basinBack(const kit::Palette& pal) {
  Pen p(pal);
  p.outline().fill(kit::lighter(kStone, 0.2)).ellipse(0, 0, kRimRx, kRimRy);
  p.noOutline().linear(kit::lighter(pal.sky, 0.2), pal.teal, {0, -kRimRy}, {0, kRimRy});
  // The water is smaller than the stone ellipse and 2 lower, which leaves a rim 22 wide at the
  // sides, 12 at the back and 8 at the front.
  p.ellipse(0, 2, kRimRx - 22, kRimRy - 10);
  p.fill(kit::withAlpha(pal.glint, 0.5)).ellipse(-80, -6, 40, 4).ellipse(90, 8, 30, 3);
  return p.shape();
}

ShapeData column(const kit::Palette& pal) {
  Pen p(pal);
  p.outline().linear(kit::lighter(kStone, 0.25), kStone, {-30, 0}, {30, 0});
  p.roundPolygon({{-34, 8}, {-22, -40}, {-20, -180}, {20, -180}, {22, -40}, {34, 8}}, 8);
  // The upper bowl and its finial.
  p.fill(kit::lighter(kStone, 0.15));
  // The bowl's curve sags to about y -169 in the middle, below the column's top at -180, so it
  // hides the join. The ellipse painted next covers its straight upper edge at -196.
  p.moveTo(-96, -196).curveTo(-80, -160, 80, -160, 96, -196).closePath().endPath();
  p.fill(kit::lighter(kStone, 0.3)).ellipse(0, -196, 96, 16);
  p.noOutline().fill(kit::lighter(pal.sky, 0.3)).ellipse(0, -196, 80, 10);
  // The ball spans y -242 to -218, so the jets' source, kSpout at -236, lies inside it.
  p.outline().fill(kit::lighter(kStone, 0.2)).roundRect(-9, -226, 18, 30, 6).circle(0, -230, 12);
  return p.shape();
}

// The jets: arcs of water from the spout over the bowl's rim into the basin, and the curtain
// spilling over the bowl's edge.
ShapeData jets(const kit::Palette& pal) {
  Pen p(pal);
  const Rgba water = kit::withAlpha(kit::lighter(pal.sky, 0.45), 0.9);
  p.thinOutline();
  for (int side : {-1, 1}) {
    // The arc clears the upper bowl, whose edge is at 96, and lands at 190, within the water's
    // half width of 228.
    p.line({{0, kSpout.y},
            {side * 60.0, kSpout.y - 70},
            {side * 150.0, kSpout.y - 10},
            {side * 190.0, -6}},
           14, water);
    // The curtain starts at 90, just inside the bowl's edge, so that it seems to spill over it.
    p.line({{side * 90.0, -196}, {side * 104.0, -150}, {side * 110.0, -90}, {side * 114.0, -8}}, 10,
           water);
  }
  p.line({{0, kSpout.y}, {0, kSpout.y - 110}}, 12, water);
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.85));
  // The foam sits where the strokes above end, at 190 and 114 on either side; change those ends
  // and these together.
  for (int side : {-1, 1}) p.ellipse(side * 190.0, -4, 26, 8).ellipse(side * 114.0, -4, 18, 6);
  return p.shape();
}

ShapeData drop(const kit::Palette& pal) {
  Pen p(pal);
  p.thinOutline().fill(kit::lighter(pal.sky, 0.5)).teardrop(0, 2, 5, 12);
  return p.shape();
}

ShapeData basinFront(const kit::Palette& pal) {
  Pen p(pal);
  // The upper edge must follow the front half of the back piece's rim. A curve whose handles lie
  // at 1.33 * kRimRy reaches three quarters of that depth, 0.75 * 53.2 = 39.9, which is kRimRy to
  // within a hair. The lower edge repeats the curve 56 further down.
  p.outline().linear(kit::lighter(kStone, 0.15), kit::darker(kStone, 0.1), {0, 0}, {0, 60});
  p.moveTo(-kRimRx, 0)
      .curveTo(-kRimRx, 1.33 * kRimRy, kRimRx, 1.33 * kRimRy, kRimRx, 0)
      .lineTo(kRimRx - 6, 56)
      .curveTo(kRimRx - 40, 1.33 * kRimRy + 56, -kRimRx + 40, 1.33 * kRimRy + 56, -kRimRx + 6, 56)
      .closePath()
      .endPath();
  p.noOutline().fill(pal.snow).ellipse(-150, 26, 40, 6).ellipse(160, 24, 34, 5);
  return p.shape();
}

// --- The calling birds' things, each in the space of the part that carries it.

// An old telephone's handset held to the side of the head (body space).
ShapeData handset(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kBodyJoint.x, -kBodyJoint.y);
  p.outline().fill(pal.holly).tube({{-4, -80}, {-12, -64}, {-10, -48}, {-2, -38}}, 9);
  // The ear and mouth pieces are painted over the tube's two ends, at y -80 and -38, and cover
  // them.
  p.roundRect(-14, -88, 20, 13, 6).roundRect(-8, -44, 20, 13, 6);
  return p.shape();
}

// A mobile phone held up in the wing (wing space), its screen dark or lit with a heart.
ShapeData mobile(const kit::Palette& pal, bool lit) {
  Pen p(pal);
  // The pivot is the middle of the screen, the same point as kMobileScreen, so the tilt leaves
  // that point where the header says it is. No shift is needed, as the numbers are already in wing
  // space.
  p.rotateAbout(-12, 8, 14);
  p.outline().fill(pal.night).roundRect(-4, -4, 24, 38, 5);
  p.noOutline().fill(lit ? pal.goldLight : pal.nightLight).roundRect(0, 1, 16, 26, 2);
  if (lit) p.fill(pal.holly).heart(kMobileScreen.x, kMobileScreen.y, 11);
  p.fill(pal.grey).circle(8, 30, 1.8);
  return p.shape();
}

// A red and white megaphone held at the beak (body space).
ShapeData megaphone(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kBodyJoint.x, -kBodyJoint.y);
  // kMegaphoneBell is in body space while the pen works in the whole bird's coordinates, so the
  // joint is added here and the translate takes it off again: (96, -26) is drawn at (96, -42) and
  // lands back on (96, -26).
  const Point bell{kMegaphoneBell.x + kBodyJoint.x, kMegaphoneBell.y + kBodyJoint.y};
  p.outline().fill(pal.holly).roundPolygon(
      {{48, -44}, {bell.x, bell.y - 26}, {bell.x, bell.y + 26}, {48, -30}}, 4);
  p.fill(pal.snow).ellipse(bell.x, bell.y, 8, 26);
  // The band's corners are fixed numbers just inside the cone: at x 66 the cone spans about -53 to
  // -24.8 and the band -50 to -26. They don't follow kMegaphoneBell if it moves.
  p.fill(pal.snow).roundPolygon({{66, -50}, {74, -53}, {74, -24}, {66, -26}}, 2);
  p.fill(pal.greyDark).roundRect(56, -32, 8, 20, 3);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc4_back", backdrop(s, pal), kit::Origin::topLeft);
  movie.shape("tdoc_sc4_basin_back", basinBack(pal), kit::Origin::joint);
  movie.shape("tdoc_sc4_column", column(pal), kit::Origin::joint);
  movie.shape("tdoc_sc4_jets", jets(pal), kit::Origin::joint);
  movie.shape("tdoc_sc4_drop", drop(pal), kit::Origin::centre);
  movie.shape("tdoc_sc4_basin_front", basinFront(pal), kit::Origin::joint);
  movie.shape("tdoc_sc4_handset", handset(pal), kit::Origin::joint);
  movie.shape("tdoc_sc4_mobile", mobile(pal, false), kit::Origin::joint);
  movie.shape("tdoc_sc4_mobile_lit", mobile(pal, true), kit::Origin::joint);
  movie.shape("tdoc_sc4_megaphone", megaphone(pal), kit::Origin::joint);
  // Both birds are built by the same call and differ in their name and six colours, which are told
  // apart by position alone.
  content::addBirdFigure(movie, src, "tdoc_bird_yellow",
                         {pal.gold, pal.orange, pal.goldLight, pal.cream, pal.orange, pal.orange});
  content::addBirdFigure(movie, src, "tdoc_bird_green",
                         {pal.pineLight, pal.pine, pal.cream, pal.snow, pal.gold, pal.cocoa});
}

}  // namespace hh::movies::day4
