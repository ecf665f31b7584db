/*
 * Draws the still pictures of the fireside scene as vector shapes and puts them in the movie pack
 * under "mc_sc3_…" names, which the scene code uses to place and move them. The room is painted
 * back to front into one backdrop, while whatever must move, or lie over something that moves,
 * gets a picture of its own. Each drawing function takes a pen whose fill and outline carry on
 * from call to call, so both paint order and style order matter. Grandma is built as jointed
 * parts, and her table is added by a separate call because its height comes from her pose.
 */
#include "tools/assetgen/movies/merry_christmas/scene3_art.h"

#include <cmath>

#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"

namespace hh::movies::sc3 {
namespace {

using kit::Pen;

// --- The room -------------------------------------------------------------------------------

void wall(Pen& p, const SceneSpace& s) {
  // The top comes from the scene space and may lie well above y 0, so heights here are written as
  // a lower edge minus top.
  const kit::Palette& pal = p.palette();
  double top = s.backTop();
  p.noOutline().linear(kit::mix(pal.cream, pal.softPink, 0.45), pal.cream, {0, top}, {0, 520});
  p.rect(0, top, kSceneW, kWallFoot - top);
  // Wallpaper: soft stripes with little gold dots between them.
  for (double x = 20; x < kSceneW; x += 80) {
    // Each stripe is 22 wide in a step of 80, so the first covers x 20 to 42 and the next starts
    // at 100. They end at y 470, just under the upper edge of the trim drawn later at 468.
    p.fill(kit::withAlpha(pal.softPink, 0.28)).rect(x, top, 22, 470 - top);
  }
  // The dots start at x 71, midway between one stripe's end at 42 and the next one's start at 100.
  // Odd columns drop by 55, half the 110 step: the first has dots at y 140, 250 and 360, the
  // second at 195, 305 and 415.
  p.fill(kit::withAlpha(pal.gold, 0.45));
  for (double x = 71; x < kSceneW; x += 80) {
    for (double y = 140; y < 460; y += 110) p.circle(x, y + (int(x) / 80 % 2) * 55, 4);
  }
  // The chimney breast behind the fireplace, a little warmer than the wall.
  p.linear(kit::mix(pal.cream, pal.cocoaLight, 0.22), kit::mix(pal.cream, pal.cocoaLight, 0.12),
           {560, 0}, {920, 0});
  // The breast spans x 560 to 920, and the two darker strips lie just inside those edges to give
  // it depth.
  p.rect(560, top, 360, kWallFoot - top);
  p.fill(kit::withAlpha(pal.cocoa, 0.18)).rect(560, top, 10, kWallFoot - top);
  p.rect(910, top, 10, kWallFoot - top);
  // The firelight on the wall.
  p.radial(kit::withAlpha(pal.gold, 0.42), kit::withAlpha(pal.gold, 0), {kFireX, 560}, 470);
  // The glow fades to the same gold at zero alpha, so it has no visible rim even though the
  // rectangle covers the whole wall. It comes after the wallpaper and the chimney breast so that
  // it tints both.
  p.rect(0, top, kSceneW, kWallFoot - top);
  // The ceiling with a wooden cornice under it (shown on the taller screens), and the
  // panelling along the bottom of the wall.
  p.linear(kit::mix(pal.cream, pal.cocoaLight, 0.45), kit::mix(pal.cream, pal.cocoaLight, 0.2),
           {0, top}, {0, -100});
  // The height, −100 − top, is positive only while the backdrop's top lies above y −100.
  p.rect(0, top, kSceneW, -100 - top);
  // The bands of each trim butt together: dark from −100 to −96, wood to −80, dark again to −76.
  // Move one and its neighbours must follow, or the wall shows through.
  band(p, -100, 4, pal.outline);
  band(p, -96, 16, pal.cocoaLight);
  band(p, -80, 4, pal.outline);
  band(p, 468, 4, pal.outline);
  band(p, 472, 12, pal.cocoaLight);
  band(p, 484, 4, pal.outline);
  p.linear(kit::mix(pal.cocoaLight, pal.cream, 0.25), pal.cocoaLight, {0, 488}, {0, kWallFoot});
  p.rect(0, 488, kSceneW, kWallFoot - 488);
  p.thinOutline().fill(kit::withAlpha(pal.cocoa, 0.12));
  // Panels 132 wide in a step of 160 leave 28 between them.
  for (double x = 24; x < kSceneW; x += 160) p.roundRect(x, 504, 132, 100, 6);
  band(p, kWallFoot - 16, 4, pal.outline);
  band(p, kWallFoot - 12, 12, pal.cocoa);
  band(p, kWallFoot, 4, pal.outline);
}

// Paints the floor from the lower edge of the wall's last band to the backdrop's bottom, then the
// boards, then the rug over them.
void floorAndRug(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.noOutline().linear(pal.cocoaLight, kit::darker(pal.cocoaLight, 0.12), {0, kWallFoot},
                       {0, s.backBottom()});
  p.rect(0, kWallFoot + 4, kSceneW, s.backBottom() - kWallFoot - 4);
  // Floorboards, wider as they come nearer.
  const Rgba seam = kit::darker(pal.cocoa, 0.05);
  // Six edges bound five rows of boards. Seams are drawn at the four inner edges only, since the
  // wall's dark band already closes the first row and the picture ends at the last.
  double ys[] = {kWallFoot + 4, 654, 686, 728, 778, s.backBottom()};
  for (int i = 1; i < 5; ++i) band(p, ys[i] - 1.5, 3, seam);
  for (int i = 0; i < 5; ++i) {
    // Boards lengthen by 40 a row, from 190 to 350, and odd rows shift by half a board so that the
    // joints don't line up. Row 1 has a step of 230 and a shift of 115, so its first joint is at x
    // 175.
    double step = 190 + 40 * i, shift = (i % 2) * step / 2;
    for (double x = 60 + shift; x < kSceneW - 10; x += step) {
      p.line({{x, ys[i] + 4}, {x, ys[i + 1] - 4}}, 3, seam);
    }
  }
  // A round rug before the hearth.
  p.outline().fill(pal.hollyDark).ellipse(kFireX, 702, 300, 52);
  p.noOutline().fill(pal.holly).ellipse(kFireX, 702, 272, 42);
  p.noFill().outline(pal.gold, 5).ellipse(kFireX, 702, 236, 33);
  p.noOutline().fill(pal.gold);
  // The twelve dots follow an ellipse of 254 by 37, between the gold ring at 236 by 33 and the
  // edge of the lighter green at 272 by 42.
  for (int i = 0; i < 12; ++i) {
    double a = 2 * M_PI * i / 12;
    p.circle(kFireX + 254 * std::cos(a), 702 + 37 * std::sin(a), 4);
  }
}

// A window on the night, a snowy hill and the moon in it, curtains at its sides.
void window(Pen& p) {
  const kit::Palette& pal = p.palette();
  // Heights in the glass drawn for a window from y 122 to the sill, brought into this one.
  auto gy = [](double y) { return kWinTop + (y - 122) * (kSill - kWinTop) / (kSill - 122); };
  // The white frame goes down first, 22 units wider than the glass on each side, and the night sky
  // then covers its middle.
  p.outline().fill(pal.snow).roundRect(kWinL - 22, kWinTop - 22, kWinR - kWinL + 44,
                                       kSill - kWinTop + 30, 10);
  p.linear(pal.night, pal.nightLight, {0, kWinTop}, {0, kSill});
  p.rect(kWinL, kWinTop, kWinR - kWinL, kSill - kWinTop);
  // gy maps 122 to kWinTop and leaves kSill where it is, spreading the heights between evenly.
  // Only centres pass through it, so the moon and the flakes keep their round shape.
  p.noOutline().radial(pal.goldLight, pal.cream, {258, gy(160)}, 26).circle(256, gy(162), 22);
  // This sky-coloured disc bites into the moon from the upper right and leaves a crescent on the
  // lower left.
  p.fill(pal.nightLight).circle(266, gy(156), 18);
  p.fill(kit::withAlpha(pal.snow, 0.9));
  const Point flakes[] = {{104, 150}, {140, 186}, {118, 238}, {180, 142}, {214, 200},
                          {162, 268}, {268, 236}, {236, 282}, {110, 300}, {282, 300}};
  for (Point f : flakes) p.circle(f.x, gy(f.y), 3.5);
  // Snowy hills outside, along the foot of the glass.
  p.fill(pal.snowShade);
  p.moveTo(kWinL, kSill - 40)
      .curveTo(kWinL + 60, kSill - 70, kWinL + 120, kSill - 50, kWinL + 150, kSill - 36)
      .curveTo(kWinL + 180, kSill - 62, kWinR - 20, kSill - 58, kWinR, kSill - 44)
      .lineTo(kWinR, kSill)
      .lineTo(kWinL, kSill)
      .closePath()
      .endPath();
  // The little fir has plain scene heights that don't go through gy, so it does not follow a
  // change to kWinTop or kSill.
  p.outline().fill(pal.pineDark).polygon({{112, 300}, {134, 352}, {90, 352}});
  p.fill(pal.cocoa).rect(108, 352, 8, 8);
  // The glass edge is drawn again without a fill, because the hills were painted over its lower
  // part.
  p.outline().noFill().rect(kWinL, kWinTop, kWinR - kWinL, kSill - kWinTop);
  p.fill(pal.snow).rect(kWinL, gy(222), kWinR - kWinL, 12);
  // Curtains drawn back with gold ties; the right one is the left one's mirror image.
  for (int side : {0, 1}) {
    // For side 1 the shift and the mirror together send x to kWinL + kWinR − x, which swaps the
    // two window edges. The scope ends with each pass, so the mirror doesn't reach the curtain
    // rail below.
    auto sc = p.scoped();
    if (side) p.translate(kWinL + kWinR, 0).mirrorX();
    const double top = kWinTop - 34;
    p.outline().linear(pal.hollyDark, pal.holly, {44, 0}, {112, 0});
    // The curtain is 66 wide at the top, narrows to 12 at y 270 (x 68 to 80) and spreads again to
    // 74 at the hem. The gold tie, y 262 to 276, sits over that narrow place, so the two must move
    // together.
    p.moveTo(46, top)
        .lineTo(112, top)
        .curveTo(112, top + 40, 84, 250, 80, 270)
        .curveTo(84, 320, 108, 400, 112, 452)
        .lineTo(38, 452)
        .curveTo(40, 380, 66, 310, 68, 270)
        .curveTo(64, 240, 46, top + 40, 46, top)
        .closePath()
        .endPath();
    p.thinOutline().line({{70, top + 10}, {76, 220}}, 3, kit::withAlpha(pal.hollyDark, 0.7));
    p.line({{78, 300}, {66, 440}}, 3, kit::withAlpha(pal.hollyDark, 0.7));
    p.outline().fill(pal.gold).roundRect(60, 262, 32, 14, 7);
  }
  // The rail is painted after the curtains and ends at kWinTop − 32, hiding their top edges at
  // kWinTop − 34.
  p.fill(pal.cocoa).roundRect(kWinL - 62, kWinTop - 46, kWinR - kWinL + 124, 14, 7);
  p.fill(pal.gold).circle(kWinL - 62, kWinTop - 39, 10).circle(kWinR + 62, kWinTop - 39, 10);
}

// The sill in front of the window, over the reindeer's neck.
ShapeData sill(const SceneSpace& s, const kit::Palette& pal) {
  // The pen comes from the same scene space as the backdrop's, so the scene can add both pictures
  // without a position and they line up.
  Pen p = s.pen(pal);
  p.linear(pal.snow, pal.snowShade, {0, kSill}, {0, kSill + 30});
  p.roundRect(kWinL - 34, kSill, kWinR - kWinL + 68, 22, 6);
  p.fill(pal.snowShade).roundRect(kWinL - 18, kSill + 20, kWinR - kWinL + 36, 24, 6);
  return p.shape();
}

// Draws a wreath whose ring has its middle line at radius r. The dark stroke of 44 under the green
// one of 32 leaves an edge of 6 on both sides.
void wreath(Pen& p, double cx, double cy, double r) {
  const kit::Palette& pal = p.palette();
  p.noFill().outline(pal.outline, 44).circle(cx, cy, r);
  p.outline(pal.pine, 32).circle(cx, cy, r);
  p.outline();
  for (int i = 0; i < 14; ++i) {
    double a = 2 * M_PI * i / 14;
    auto sc = p.scoped();
    // The sine and cosine take radians and rotateAbout takes degrees. The extra 90 lays the
    // upright leaf on its side at a = 0, so its long axis points away from the wreath's centre.
    p.rotateAbout(a * 180 / M_PI + 90, cx + r * std::cos(a), cy + r * std::sin(a));
    p.fill(i % 2 ? pal.pineLight : pal.pineDark)
        .thinOutline()
        .ellipse(cx + r * std::cos(a), cy + r * std::sin(a) - 3, 8, 15);
  }
  p.fill(pal.holly).thinOutline();
  // Seven berries start half a step past the top, so none sits at the very top. The fourth, i = 3,
  // comes out at the very bottom, where the bow is drawn over it.
  for (int i = 0; i < 7; ++i) {
    double a = 2 * M_PI * (i + 0.5) / 7 - M_PI / 2;
    p.circle(cx + (r + 9) * std::cos(a), cy + (r + 9) * std::sin(a), 5);
  }
  // The bow at the bottom.
  p.outline().fill(pal.holly);
  // Both halves of the bow start from the ring's lowest point and mirror each other about cx. The
  // knot comes last, to cover where loops and tails meet.
  p.blob({{cx, cy + r},
          {cx - 16, cy + r - 16},
          {cx - 34, cy + r - 12},
          {cx - 34, cy + r + 8},
          {cx - 16, cy + r + 8}});
  p.blob({{cx, cy + r},
          {cx + 16, cy + r - 16},
          {cx + 34, cy + r - 12},
          {cx + 34, cy + r + 8},
          {cx + 16, cy + r + 8}});
  p.roundPolygon(
      {{cx - 4, cy + r}, {cx - 18, cy + r + 36}, {cx - 6, cy + r + 38}, {cx + 4, cy + r + 4}}, 3);
  p.roundPolygon(
      {{cx + 4, cy + r}, {cx + 18, cy + r + 36}, {cx + 6, cy + r + 38}, {cx - 4, cy + r + 4}}, 3);
  p.fill(pal.hollyDark).circle(cx, cy + r, 8);
}

// A little winter picture in a gold frame.
void picture(Pen& p, double x, double y, double w, double h) {
  // The scenery is set in fractions of w and h, but the frame stays 12 wide at any size, so both
  // must be well over 24. At 130 by 104 the opening is 106 by 80.
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.goldLight, pal.gold, {x, y}, {x + w, y + h}).roundRect(x, y, w, h, 6);
  double m = 12;
  p.linear(pal.skyPale, pal.sky, {0, y + m}, {0, y + h - m});
  p.rect(x + m, y + m, w - 2 * m, h - 2 * m);
  double bottom = y + h - m;
  p.noOutline().fill(pal.snow);
  p.moveTo(x + m, bottom - h * 0.22)
      .curveTo(x + w * 0.35, bottom - h * 0.4, x + w * 0.6, bottom - h * 0.2, x + w - m,
               bottom - h * 0.26)
      .lineTo(x + w - m, bottom)
      .lineTo(x + m, bottom)
      .closePath()
      .endPath();
  p.thinOutline().fill(pal.pine).polygon(
      {{x + w * 0.72, y + h * 0.32}, {x + w * 0.84, y + h * 0.72}, {x + w * 0.6, y + h * 0.72}});
  p.fill(pal.cocoaLight).rect(x + w * 0.22, y + h * 0.5, w * 0.2, h * 0.2);
  p.fill(pal.hollyDark)
      .polygon({{x + w * 0.19, y + h * 0.51},
                {x + w * 0.32, y + h * 0.36},
                {x + w * 0.45, y + h * 0.51}});
  p.outline().noFill().rect(x + m, y + m, w - 2 * m, h - 2 * m);
}

// Two candles on the mantel shelf.
void candles(Pen& p, double top) {
  const kit::Palette& pal = p.palette();
  for (double x : {kFireX - 142, kFireX - 112}) {
    // The test picks out the left candle, at kFireX − 142, and makes it 46 tall against 32 for the
    // other. Each runs 6 units below the given top.
    double h = x < kFireX - 120 ? 46 : 32;
    p.outline()
        .linear(pal.snow, pal.cream, {x - 8, 0}, {x + 8, 0})
        .roundRect(x - 8, top - h, 16, h + 6, 4);
    p.noOutline().fill(kit::withAlpha(pal.goldLight, 0.5)).circle(x, top - h - 10, 14);
    p.outline().thinOutline().fill(pal.gold).teardrop(x, top - h - 8, 5, 12);
  }
}

// A garland of fir along the top of the wall, looped between red bows.
void garland(Pen& p) {
  const kit::Palette& pal = p.palette();
  // Six equal loops share the width left between margins of 30.
  const double y = kGarlandY, sag = kGarlandSag, x0 = 30, w = (kSceneW - 2 * x0) / 6;
  const Rgba baubles[] = {pal.gold, pal.sky, pal.softPink};
  for (int k = 0; k < 6; ++k) {
    std::vector<Point> pts;
    for (int i = 0; i <= 8; ++i) {
      double t = i / 8.0;
      // The sine is 0 at both ends of a loop and 1 in its middle, so neighbouring loops meet at y
      // and each hangs down by sag.
      pts.push_back({x0 + w * (k + t), y + sag * std::sin(M_PI * t)});
    }
    p.line(pts, 30, pal.outline);
    p.line(pts, 20, pal.pine);
    p.line(pts, 5, kit::withAlpha(pal.pineLight, 0.8));
    if (k == 3) continue;  // the loop over the fireplace, where the bell's ribbon hangs
    p.outline().radial(pal.snow, baubles[k % 3], {x0 + w * (k + 0.5) - 3, y + sag + 10}, 14);
    p.circle(x0 + w * (k + 0.5), y + sag + 14, 10);
  }
  // Six loops have seven ends, hence k up to and including 6. The bows wait until all the loops
  // are drawn, so no loop covers half of one.
  for (int k = 0; k <= 6; ++k) {
    double x = x0 + w * k;
    p.outline().fill(pal.holly);
    p.blob({{x, y}, {x - 12, y - 12}, {x - 24, y - 6}, {x - 20, y + 8}, {x - 8, y + 6}});
    p.blob({{x, y}, {x + 12, y - 12}, {x + 24, y - 6}, {x + 20, y + 8}, {x + 8, y + 6}});
    p.fill(pal.hollyDark).circle(x, y, 6);
  }
}

// Paints the room from the back forwards. The wall must come first, as it fills the full width and
// would hide anything drawn before it.
ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  wall(p, s);
  garland(p);
  wreath(p, kFireX, kWreathY, kWreathR);
  picture(p, 946, 184, 130, 104);
  // The shelf height is in the fireplace's own units, so it is multiplied by kFireScale, the scale
  // at which the scene places the fire. Change either and the candles follow.
  candles(p, kFireY - 214 * kFireScale + 4);
  window(p);
  floorAndRug(p, s);
  return p.shape();
}

// A stocking hanging from its loop (the origin), its toe pointing right.
ShapeData stocking(const kit::Palette& pal, Rgba color, Rgba stripe, Rgba patch) {
  // The hook is at (0, 0), so a turn about the origin swings the stocking from its loop.
  Pen p(pal);
  p.line({{0, 0}, {0, 14}}, 4, pal.outline);
  p.fill(color).tube({{-2, 26}, {-2, 62}, {8, 80}, {30, 84}}, 38);
  p.noOutline().fill(patch).ellipse(36, 83, 13, 15).ellipse(-12, 76, 9, 12);
  // The leg tube is 38 wide around x −2, from −21 to 17, so stripes from −18 to 14 stay inside its
  // outline.
  p.line({{-18, 44}, {14, 44}}, 7, stripe).line({{-18, 58}, {14, 58}}, 7, stripe);
  // The cuff is drawn last to hide the loop's lower end and the top of the tube.
  p.outline().linear(pal.snow, pal.snowShade, {0, 10}, {0, 32}).roundRect(-25, 10, 50, 22, 9);
  return p.shape();
}

// A wrapped present standing on its base (the origin).
ShapeData present(const kit::Palette& pal, Rgba box, Rgba ribbon, double w, double h) {
  // Heights run upwards as negative y. With w 76 and h 62 the box is 48 high, the lid is 86 wide
  // and overlaps it by 4, and the bow rises to about y −82, so the whole is taller than h.
  Pen p(pal);
  p.fill(ribbon);
  p.blob({{0, -h}, {-10, -h - 16}, {-26, -h - 20}, {-30, -h - 8}, {-18, -h}});
  p.blob({{0, -h}, {10, -h - 16}, {26, -h - 20}, {30, -h - 8}, {18, -h}});
  p.linear(kit::lighter(box, 0.12), box, {0, -h}, {0, 0}).roundRect(-w / 2, -h + 14, w, h - 14, 6);
  p.fill(ribbon).rect(-8, -h + 14, 16, h - 14);
  p.linear(kit::lighter(box, 0.2), box, {0, -h}, {0, -h + 18})
      .roundRect(-w / 2 - 5, -h, w + 10, 18, 6);
  p.fill(ribbon).rect(-9, -h, 18, 18);
  p.fill(kit::darker(ribbon, 0.08)).circle(0, -h - 1, 7);
  return p.shape();
}

// --- Grandma ---------------------------------------------------------------------------------

struct LadyLook {
  // addLady fills these by position, so a change of order here must be made there too.
  Rgba skin, hair, dress, shawl, apron, shoes, glasses;
};

// Draws everything but arms and head, in the coordinates of the standing figure with the floor
// near y 0. The shoes come first so that the hem covers their tops.
void body(Pen& p, const LadyLook& l) {
  const kit::Palette& pal = p.palette();
  p.fill(l.shoes).ellipse(-20, -6, 15, 7).ellipse(20, -6, 15, 7);
  // The long dress, flaring to the floor.
  p.linear(kit::lighter(l.dress, 0.15), l.dress, {0, -160}, {0, -10});
  p.roundPolygon({{-26, -162}, {26, -162}, {42, -136}, {66, -12}, {-66, -12}, {-42, -136}}, 14);
  p.fill(kit::darker(l.dress, 0.12)).roundRect(-67, -28, 134, 16, 8);
  p.thinOutline();
  for (double x : {-40.0, -14.0, 14.0, 40.0}) {
    // The folds lean outwards with the skirt: the one at 40 runs from x 32 down to 40.
    p.line({{x * 0.8, -40}, {x, -30}}, pal.outlineThin, kit::darker(l.dress, 0.2));
  }
  // The apron, with a heart on its pocket.
  p.outline().linear(pal.snow, l.apron, {0, -124}, {0, -30});
  p.roundPolygon({{-24, -126}, {24, -126}, {42, -34}, {-42, -34}}, 10);
  p.fill(kit::darker(l.apron, 0.06)).roundRect(-18, -82, 36, 26, 6);
  p.noOutline().fill(pal.holly).heart(0, -70, 15);
  p.outline().fill(l.apron).roundRect(-40, -116, 80, 10, 5);
  // The shawl over her shoulders, fringed, pinned with a gold brooch.
  p.radial(kit::lighter(l.shawl, 0.18), l.shawl, {-10, -156}, 70);
  p.roundPolygon({{-46, -164}, {46, -164}, {50, -134}, {0, -98}, {-50, -134}}, 12);
  for (int i = 1; i <= 5; ++i) {
    double t = i / 6.0;
    for (int side : {-1, 1}) {
      // The points walk down the shawl's slanted edge from (±50, −134) towards its tip at (0,
      // −98). At i = 3, t is 0.5 and the thread hangs from (±25, −116).
      Point a{side * 50 * (1 - t), -134 + 36 * t};
      p.line({a, {a.x + side * 3, a.y + 9}}, 3.5, kit::darker(l.shawl, 0.18));
    }
  }
  p.thinOutline().line({{-34, -144}, {0, -118}, {34, -144}}, 2.5, kit::lighter(l.shawl, 0.3));
  p.outline().radial(pal.goldLight, pal.gold, {-2, -154}, 9).circle(0, -150, 7);
}

// Draws the left arm hanging down; addLady mirrors it for the right. The scene works out where the
// plate rides from kLadyHand and kLadyHandR, so the hand must keep that centre and size.
void arm(Pen& p, const LadyLook& l) {
  const kit::Palette& pal = p.palette();
  p.fill(l.dress).tube({{kLadyShoulderL.x, kLadyShoulderL.y}, {-38, -120}, {-40, -98}}, 20);
  p.fill(pal.cream).roundRect(-51, -104, 22, 9, 4.5);
  p.radial(kit::lighter(l.skin, 0.15), l.skin, {-44, -92}, 14)
      .circle(kLadyHand.x, kLadyHand.y, kLadyHandR);
  // The shawl covers the shoulder.
  p.radial(kit::lighter(l.shawl, 0.18), l.shawl, {-38, -158}, 20).circle(-34, -151, 14);
}

// Drawn before the face and the front hair, which then cover the bun's lower edge.
void hairBun(Pen& p, const LadyLook& l) {
  const kit::Palette& pal = p.palette();
  p.radial(pal.snow, l.hair, {-4, -232}, 20).circle(0, -226, 15);
  p.thinOutline().arc(0, -226, 8, 200, 340, 2.5, kit::darker(l.hair, 0.25));
  // A sprig of holly in the bun.
  p.outline();
  for (double turn : {-35.0, 25.0}) {
    // The scope undoes the first leaf's turn; without it the second would end at −10 degrees
    // instead of 25.
    auto s = p.scoped();
    p.rotateAbout(turn, 12, -236).fill(pal.pine).ellipse(20, -236, 10, 4.5);
  }
  p.fill(pal.holly).thinOutline().circle(11, -238, 3.5).circle(16, -233, 3.5);
}

// Paints from back to front: bun, neck, ears, face, hair, features, then glasses. The face disc
// hides the inner part of each ear.
void head(Pen& p, const LadyLook& l) {
  const kit::Palette& pal = p.palette();
  hairBun(p, l);
  p.outline().fill(l.skin).roundRect(-9, -168, 18, 14, 5);
  p.circle(-29, -186, 7).circle(29, -186, 7);
  p.fill(pal.gold).thinOutline().circle(-30, -177, 3.5).circle(30, -177, 3.5);
  p.outline().radial(kit::lighter(l.skin, 0.2), l.skin, {-10, -200}, 44).circle(0, -188, 30);
  // Soft white hair, parted in the middle, waving down to the ears.
  p.radial(pal.snow, l.hair, {-8, -216}, 44);
  p.blob({{-33, -184},
          {-31, -206},
          {-15, -219},
          {0, -221},
          {15, -219},
          {31, -206},
          {33, -184},
          {26, -192},
          {16, -203},
          {2, -204},
          {-2, -204},
          {-16, -203},
          {-26, -192}});
  p.thinOutline().arc(-20, -200, 10, 200, 290, 2.5, kit::darker(l.hair, 0.22));
  p.arc(20, -200, 10, 250, 340, 2.5, kit::darker(l.hair, 0.22));
  // Face.
  p.line({{-19, -199}, {-12, -202}, {-5, -199}}, 3, kit::darker(l.hair, 0.3));
  p.line({{19, -199}, {12, -202}, {5, -199}}, 3, kit::darker(l.hair, 0.3));
  kit::eye(p, -12, -188, 10);
  kit::eye(p, 12, -188, 10);
  kit::cheek(p, -20, -175, 6.5);
  kit::cheek(p, 20, -175, 6.5);
  {
    auto s = p.scoped();
    p.noOutline().fill(kit::darker(l.skin, 0.15)).ellipse(0, -180, 4, 3);
  }
  kit::smile(p, 0, -171, 16, 5);
  // Round glasses.
  p.noFill().outline(l.glasses, 3.2);
  // The lenses have no fill, so the eyes show through. Their outer edges lie at 12 + 10.5 = 22.5,
  // where the side pieces start towards the ears.
  p.circle(-12, -188, 10.5).circle(12, -188, 10.5);
  p.arc(0, -187, 3.5, 200, 340, 3, l.glasses);
  p.line({{-22.5, -190}, {-29, -192}}, 3, l.glasses).line({{22.5, -190}, {29, -192}}, 3, l.glasses);
  p.line({{-16, -194}, {-12, -196}}, 2, kit::withAlpha(pal.glint, 0.9));
  p.line({{8, -194}, {12, -196}}, 2, kit::withAlpha(pal.glint, 0.9));
}

// Shut, smiling eyes behind the glasses, laid over the head's open ones.
void happyEyes(Pen& p, const LadyLook& l) {
  // The skin discs cover the open eyes. Their radius of 7.5 stays within the frames, whose inner
  // edge is at 10.5 − 1.6 = 8.9, so the glasses on the head below remain whole.
  p.noOutline().fill(l.skin).circle(-12, -188, 7.5).circle(12, -188, 7.5);
  kit::happyEye(p, -12, -187, 10);
  kit::happyEye(p, 12, -187, 10);
}

// The plate rests near its origin, the point the scene puts on her hand or the table and squashes
// it about. The back cookie is drawn first, so the front two overlap it.
ShapeData plate(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.snow).ellipse(0, -6, 38, 8);
  p.thinOutline().fill(pal.snowShade).ellipse(0, -8, 28, 4.5);
  auto cookie = [&](double cx, double cy) {
    p.outline().radial(pal.goldLight, pal.cocoaLight, {cx - 4, cy - 5}, 18).circle(cx, cy, 13);
    p.noOutline().fill(pal.cocoa);
    p.circle(cx - 5, cy - 3, 2.4).circle(cx + 4, cy - 5, 2.4).circle(cx + 2, cy + 5, 2.4);
  };
  cookie(0, -31);
  cookie(-17, -19);
  cookie(17, -19);
  return p.shape();
}

// The little round table, its top `top` units above the floor (negative y).
ShapeData table(const kit::Palette& pal, double top) {
  // As top is negative, the post's height of −top − 18 is positive once the table is over 18 tall.
  // With top −100 it runs from −92 to −10, ending inside the foot, which starts at −14.
  Pen p(pal);
  p.linear(pal.cocoaLight, pal.cocoa, {-10, 0}, {10, 0});
  p.roundRect(-8, top + 8, 16, -top - 18, 4);
  p.fill(pal.cocoa).roundRect(-34, -14, 68, 14, 7);
  // A lace cloth with a scalloped edge over the round top.
  p.fill(pal.cream);
  // Nine circles of radius 7 stand 14 apart, so they just touch. The cloth drawn next reaches top
  // + 29, past their centres, and leaves only the lower halves as scallops.
  for (int i = 0; i <= 8; ++i) p.circle(-56 + 14 * i, top + 28, 7);
  p.noOutline().rect(-62, top + 2, 124, 27);
  p.outline().noFill().line({{-62, top + 2}, {-63, top + 26}}, pal.outlineWidth);
  p.line({{62, top + 2}, {63, top + 26}}, pal.outlineWidth);
  p.linear(pal.snow, pal.cream, {0, top - 10}, {0, top + 10}).ellipse(0, top, 62, 11);
  p.thinOutline().noFill().ellipse(0, top, 46, 7);
  return p.shape();
}

}  // namespace

// Registers the room's pictures, the stockings, the presents and the bell's ribbon. bellLength is
// in the bell's own units, before the scene scales the bell down.
void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal,
                 double bellLength) {
  movie.shape("mc_sc3_back", backdrop(s, pal), kit::Origin::joint);
  movie.shape("mc_sc3_sill", sill(s, pal), kit::Origin::joint);
  movie.shape("mc_sc3_sock_red", stocking(pal, pal.holly, pal.snow, pal.pine), kit::Origin::top);
  movie.shape("mc_sc3_sock_green", stocking(pal, pal.pine, pal.gold, pal.holly), kit::Origin::top);
  movie.shape("mc_sc3_sock_blue", stocking(pal, pal.teal, pal.snow, pal.gold), kit::Origin::top);
  movie.shape("mc_sc3_gift_blue", present(pal, pal.teal, pal.goldLight, 76, 62), kit::Origin::feet);
  movie.shape("mc_sc3_gift_gold", present(pal, pal.gold, pal.holly, 56, 84), kit::Origin::feet);
  Pen r(pal);
  // The ribbon runs 16 past the bell's top so that its end is tucked behind the bell, which the
  // scene draws over it.
  r.line({{0, 0}, {0, bellLength + 16}}, 14, pal.outline);
  r.line({{0, 0}, {0, bellLength + 16}}, 8, pal.holly);
  movie.shape("mc_sc3_bell_ribbon", r.shape(), kit::Origin::joint);
}

// Registers Grandma's parts, each with the joint it turns about, and returns the rig for the scene
// to pose. The happy eyes and the plate go in as loose pictures, since they are shown or moved on
// their own.
kit::Rig addLady(kit::PackBuilder& movie, const kit::Palette& pal) {
  LadyLook look{pal.skinFair, kit::mix(pal.hairWhite, pal.grey, 0.3),
                pal.teal,     pal.plum,
                pal.cream,    pal.cocoa,
                pal.greyDark};
  kit::Rig rig(pal, "mc_sc3_lady");
  rig.part(movie, "body", kLadyWaist, [&](Pen& p) { body(p, look); });
  rig.part(movie, "arm_l", kLadyShoulderL, [&](Pen& p) { arm(p, look); });
  // The mirror is set on the pen before the arm is drawn, so kLadyShoulderR has to be the mirror
  // image of kLadyShoulderL for the joint to fall on the shoulder.
  rig.part(movie, "arm_r", kLadyShoulderR, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(movie, "head", kLadyNeck, [&](Pen& p) { head(p, look); });
  Pen eyes(pal);
  // This pen has no joint from the rig, so the neck is moved to the origin by hand. That lets the
  // eyes be drawn in the head's own coordinates and sit right when laid over it.
  eyes.translate(-kLadyNeck.x, -kLadyNeck.y);
  happyEyes(eyes, look);
  movie.shape("mc_sc3_lady_happy", eyes.shape(), kit::Origin::joint);
  movie.shape("mc_sc3_lady_plate", plate(pal), kit::Origin::joint);
  return rig;
}

// The scene passes the height of the plate's resting point on the set-down frame as top, so the
// table meets the plate wherever the pose puts it. Call it once that pose is known.
void addLadyTable(kit::PackBuilder& movie, const kit::Palette& pal, double top) {
  movie.shape("mc_sc3_lady_table", table(pal, top), kit::Origin::feet);
}

}  // namespace hh::movies::sc3
