// Scene 3 of Merry Christmas: Christmas Eve by the fire. A cosy sitting room with a crackling
// fireplace hung with stockings, a wreath with a bell above it, Grandma with her cookies by
// her little table, the children and the dog, a reindeer peeking in at the window and the
// tree with the presents. Drawn standing on its origin (the bottom edge of the main picture).
#include <cmath>

#include "tools/assetgen/content/child.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_backdrop.h"
#include "tools/assetgen/movies/merry_dog.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_movie.h"
#include "tools/assetgen/movies/merry_sc3_lady.h"

namespace hh::movies {
namespace {

using kit::Pen;

// Where things stand, in main coordinates.
constexpr double kFireX = 740, kFireY = 642, kFireScale = 1.35;
// 642 - 190 * 1.35 = 385.5. The stockings hang from this height, and it is derived from the fire's
// place and scale so that they follow the mantel when either changes.
constexpr double kMantelUnder = kFireY - 190 * kFireScale;  // the underside of the mantel shelf
// Shared by the wall and the floor: the wall ends here with a 4 unit line, and the floor starts
// right under that line at 632.
constexpr double kWallFoot = 628;                           // where the wall meets the floor
// The glass of the window. The frame, curtains and sill are measured from these edges and the
// reindeer is placed from the sill, but the moon, the snowflakes and the little fir have fixed
// coordinates and would have to be moved by hand.
constexpr double kWinL = 84, kWinR = 296, kWinTop = 122, kSill = 396;

// --- The room -------------------------------------------------------------------------------

void wall(Pen& p, const SceneSpace& s) {
  // Painted strictly from back to front: each later layer covers what lies under it, so the
  // chimney breast hides the stripes and dots behind it, and the firelight tints everything drawn
  // before it but not the ceiling or the panelling.
  const kit::Palette& pal = p.palette();
  double top = s.backTop();
  p.noOutline().linear(kit::mix(pal.cream, pal.softPink, 0.45), pal.cream, {0, top}, {0, 520});
  p.rect(0, top, kSceneW, kWallFoot - top);
  // Wallpaper: soft stripes with little gold dots between them.
  for (double x = 20; x < kSceneW; x += 80) {
    // The stripes end at 470, just behind the rail that starts at 468, so their lower ends never
    // show.
    p.fill(kit::withAlpha(pal.softPink, 0.28)).rect(x, top, 22, 470 - top);
  }
  p.fill(kit::withAlpha(pal.gold, 0.45));
  // A stripe covers 20 to 42 and the next starts at 100, so 71 is the middle of the gap. The step
  // has to stay equal to that of the stripes.
  for (double x = 71; x < kSceneW; x += 80) {
    // Every other column drops by 55, half the row spacing: the column at 71 has dots at 140, 250
    // and 360, the one at 151 at 195, 305 and 415.
    for (double y = 140; y < 460; y += 110) p.circle(x, y + (int(x) / 80 % 2) * 55, 4);
  }
  // The chimney breast behind the fireplace, a little warmer than the wall.
  p.linear(kit::mix(pal.cream, pal.cocoaLight, 0.22), kit::mix(pal.cream, pal.cocoaLight, 0.12),
           {560, 0}, {920, 0});
  // The breast runs from 560 to 920, which puts its middle at 740, the same as kFireX. These
  // numbers are written out, so moving the fire does not move the breast.
  p.rect(560, top, 360, kWallFoot - top);
  p.fill(kit::withAlpha(pal.cocoa, 0.18)).rect(560, top, 10, kWallFoot - top);
  p.rect(910, top, 10, kWallFoot - top);
  // The firelight on the wall.
  p.radial(kit::withAlpha(pal.gold, 0.42), kit::withAlpha(pal.gold, 0), {kFireX, 560}, 470);
  // The glow fades to the same gold at zero alpha, so it can be laid over the whole wall without a
  // visible edge.
  p.rect(0, top, kSceneW, kWallFoot - top);
  // The ceiling with a wooden cornice under it (shown on the taller screens), and the
  // panelling along the bottom of the wall.
  p.linear(kit::mix(pal.cream, pal.cocoaLight, 0.45), kit::mix(pal.cream, pal.cocoaLight, 0.2),
           {0, top}, {0, -100});
  // The height -100 - top is positive only while the top of the backdrop lies above -100.
  p.rect(0, top, kSceneW, -100 - top);
  // The bands abut exactly: line from -100 to -96, wood to -80, line to -76. The rail at 468 and
  // the skirting at 612 are built the same way, so a changed height means shifting its neighbours
  // too.
  band(p, -100, 4, pal.outline);
  band(p, -96, 16, pal.cocoaLight);
  band(p, -80, 4, pal.outline);
  band(p, 468, 4, pal.outline);
  band(p, 472, 12, pal.cocoaLight);
  band(p, 484, 4, pal.outline);
  p.linear(kit::mix(pal.cocoaLight, pal.cream, 0.25), pal.cocoaLight, {0, 488}, {0, kWallFoot});
  p.rect(0, 488, kSceneW, kWallFoot - 488);
  p.thinOutline().fill(kit::withAlpha(pal.cocoa, 0.12));
  for (double x = 24; x < kSceneW; x += 160) p.roundRect(x, 504, 132, 100, 6);
  band(p, kWallFoot - 16, 4, pal.outline);
  band(p, kWallFoot - 12, 12, pal.cocoa);
  band(p, kWallFoot, 4, pal.outline);
}

void floorAndRug(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.noOutline().linear(pal.cocoaLight, kit::darker(pal.cocoaLight, 0.12), {0, kWallFoot},
                       {0, s.backBottom()});
  p.rect(0, kWallFoot + 4, kSceneW, s.backBottom() - kWallFoot - 4);
  // Floorboards, wider as they come nearer.
  const Rgba seam = kit::darker(pal.cocoa, 0.05);
  // The edges of five rows of boards, 22, 32, 42 and 50 units deep, with the last row taking
  // whatever is left down to the bottom. The joint loop reads ys[i + 1], so there must be one more
  // edge than rows.
  double ys[] = {kWallFoot + 4, 654, 686, 728, 778, s.backBottom()};
  // Only the inner edges get a seam: the first edge already has the wall's foot line and the last
  // is the end of the picture.
  for (int i = 1; i < 5; ++i) band(p, ys[i] - 1.5, 3, seam);
  for (int i = 0; i < 5; ++i) {
    // Boards grow longer with each row, from 190 to 350, and odd rows shift by half a board so
    // that joints do not line up. Row 1 has step 230 and shift 115, so its first joint is at 175.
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
  // The dots sit on an ellipse halfway between the gold ring (236 wide) and the edge of the
  // lighter red (272 wide): (236 + 272) / 2 = 254.
  for (int i = 0; i < 12; ++i) {
    double a = 2 * M_PI * i / 12;
    p.circle(kFireX + 254 * std::cos(a), 702 + 37 * std::sin(a), 4);
  }
}

// A window on the night, a snowy hill and the moon in it, curtains at its sides.
void window(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(pal.snow).roundRect(kWinL - 22, kWinTop - 22, kWinR - kWinL + 44,
                                       kSill - kWinTop + 30, 10);
  p.linear(pal.night, pal.nightLight, {0, kWinTop}, {0, kSill});
  p.rect(kWinL, kWinTop, kWinR - kWinL, kSill - kWinTop);
  p.noOutline().radial(pal.goldLight, pal.cream, {258, 160}, 26).circle(256, 162, 22);
  // A disc in the sky's lighter colour covers the upper right of the moon and leaves a crescent at
  // its lower left.
  p.fill(pal.nightLight).circle(266, 156, 18);
  p.fill(kit::withAlpha(pal.snow, 0.9));
  const Point flakes[] = {{104, 150}, {140, 186}, {118, 238}, {180, 142}, {214, 200},
                          {162, 268}, {268, 236}, {236, 282}, {110, 300}, {282, 300}};
  for (Point f : flakes) p.circle(f.x, f.y, 3.5);
  // Snowy hills outside, along the foot of the glass.
  p.fill(pal.snowShade);
  p.moveTo(kWinL, kSill - 40)
      .curveTo(kWinL + 60, kSill - 70, kWinL + 120, kSill - 50, kWinL + 150, kSill - 36)
      .curveTo(kWinL + 180, kSill - 62, kWinR - 20, kSill - 58, kWinR, kSill - 44)
      .lineTo(kWinR, kSill)
      .lineTo(kWinL, kSill)
      .closePath()
      .endPath();
  p.outline().fill(pal.pineDark).polygon({{112, 300}, {134, 352}, {90, 352}});
  p.fill(pal.cocoa).rect(108, 352, 8, 8);
  // The outline of the glass is drawn again after the view, because the hills run right up to its
  // edges and would otherwise cover it.
  p.outline().noFill().rect(kWinL, kWinTop, kWinR - kWinL, kSill - kWinTop);
  p.fill(pal.snow).rect(kWinL, 222, kWinR - kWinL, 12);
  // Curtains drawn back with gold ties; the right one is the left one's mirror image.
  for (int side : {0, 1}) {
    // The scope limits the mirroring to this pass. In the second pass x becomes 84 + 296 - x, so
    // the tie drawn from 60 to 92 shows up from 288 to 320.
    auto sc = p.scoped();
    if (side) p.translate(kWinL + kWinR, 0).mirrorX();
    const double top = kWinTop - 34;
    p.outline().linear(pal.hollyDark, pal.holly, {44, 0}, {112, 0});
    p.moveTo(46, top)
        .lineTo(112, top)
        .curveTo(112, 200, 84, 250, 80, 270)
        .curveTo(84, 320, 108, 400, 112, 452)
        .lineTo(38, 452)
        .curveTo(40, 380, 66, 310, 68, 270)
        .curveTo(64, 220, 46, 160, 46, top)
        .closePath()
        .endPath();
    p.thinOutline().line({{70, top + 10}, {76, 220}}, 3, kit::withAlpha(pal.hollyDark, 0.7));
    p.line({{78, 300}, {66, 440}}, 3, kit::withAlpha(pal.hollyDark, 0.7));
    p.outline().fill(pal.gold).roundRect(60, 262, 32, 14, 7);
  }
  // The rod comes after the curtains and spans 76 to 90, hiding their top edges at 88.
  p.fill(pal.cocoa).roundRect(kWinL - 62, kWinTop - 46, kWinR - kWinL + 124, 14, 7);
  p.fill(pal.gold).circle(kWinL - 62, kWinTop - 39, 10).circle(kWinR + 62, kWinTop - 39, 10);
}

// The sill in front of the window, over the reindeer's neck.
ShapeData sill(const SceneSpace& s, const kit::Palette& pal) {
  // Kept apart from the backdrop because the reindeer has to go between the two. The lower board
  // starts 2 units above the bottom of the upper one, so no gap opens between them.
  Pen p = s.pen(pal);
  p.linear(pal.snow, pal.snowShade, {0, kSill}, {0, kSill + 30});
  p.roundRect(kWinL - 34, kSill, kWinR - kWinL + 68, 22, 6);
  p.fill(pal.snowShade).roundRect(kWinL - 18, kSill + 20, kWinR - kWinL + 36, 24, 6);
  return p.shape();
}

void wreath(Pen& p, double cx, double cy, double r) {
  const kit::Palette& pal = p.palette();
  // The same circle is stroked twice, 44 wide in the outline colour and then 32 wide in green,
  // which leaves a 6 unit outline on both the inner and the outer side of the ring.
  p.noFill().outline(pal.outline, 44).circle(cx, cy, r);
  p.outline(pal.pine, 32).circle(cx, cy, r);
  p.outline();
  for (int i = 0; i < 14; ++i) {
    double a = 2 * M_PI * i / 14;
    auto sc = p.scoped();
    // The extra 90 degrees makes each tall ellipse point away from the centre: at a = 0, on the
    // right of the ring, it lies flat.
    p.rotateAbout(a * 180 / M_PI + 90, cx + r * std::cos(a), cy + r * std::sin(a));
    p.fill(i % 2 ? pal.pineLight : pal.pineDark)
        .thinOutline()
        .ellipse(cx + r * std::cos(a), cy + r * std::sin(a) - 3, 8, 15);
  }
  p.fill(pal.holly).thinOutline();
  for (int i = 0; i < 7; ++i) {
    // Half a step and a quarter turn back place the berries evenly about the vertical axis. The
    // fourth (i = 3) falls at 90 degrees, the very bottom, where the bow is drawn over the ring.
    double a = 2 * M_PI * (i + 0.5) / 7 - M_PI / 2;
    p.circle(cx + (r + 9) * std::cos(a), cy + (r + 9) * std::sin(a), 5);
  }
  // The bow at the bottom.
  p.outline().fill(pal.holly);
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
  // The knot goes on last, since both loops and both tails meet under it.
  p.fill(pal.hollyDark).circle(cx, cy + r, 8);
}

// A little winter picture in a gold frame.
void picture(Pen& p, double x, double y, double w, double h) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.goldLight, pal.gold, {x, y}, {x + w, y + h}).roundRect(x, y, w, h, 6);
  // The border stays 12 wide at any size while the scene inside is placed by fractions of w and h,
  // so both must be well over 24. At 130 by 104 the opening is 106 by 80.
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
    // The candle at 598 is 46 tall and the one at 628 is 32. The bodies reach 6 units below `top`,
    // so they overlap the shelf instead of floating on it.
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
  const double y = 30, sag = 34, x0 = 30, w = (kSceneW - 2 * x0) / 6;
  const Rgba baubles[] = {pal.gold, pal.sky, pal.softPink};
  for (int k = 0; k < 6; ++k) {
    // Nine points along half a sine wave: each loop starts and ends at y = 30 and hangs 34 lower
    // in the middle, at 64, with its bauble centred at 78.
    std::vector<Point> pts;
    for (int i = 0; i <= 8; ++i) {
      double t = i / 8.0;
      pts.push_back({x0 + w * (k + t), y + sag * std::sin(M_PI * t)});
    }
    p.line(pts, 30, pal.outline);
    p.line(pts, 20, pal.pine);
    p.line(pts, 5, kit::withAlpha(pal.pineLight, 0.8));
    p.outline().radial(pal.snow, baubles[k % 3], {x0 + w * (k + 0.5) - 3, y + sag + 10}, 14);
    p.circle(x0 + w * (k + 0.5), y + sag + 14, 10);
  }
  // Six loops need seven bows. They follow all the loops so that each one covers the place where
  // two loops meet.
  for (int k = 0; k <= 6; ++k) {
    double x = x0 + w * k;
    p.outline().fill(pal.holly);
    p.blob({{x, y}, {x - 12, y - 12}, {x - 24, y - 6}, {x - 20, y + 8}, {x - 8, y + 6}});
    p.blob({{x, y}, {x + 12, y - 12}, {x + 24, y - 6}, {x + 20, y + 8}, {x + 8, y + 6}});
    p.fill(pal.hollyDark).circle(x, y, 6);
  }
}

// The whole still part of the room as one shape. Order matters here as well: the wall has to come
// first, since everything else hangs on it, and the candles' 642 - 214 * 1.35 + 4 = 357.1 follows
// the fire like the stockings do.
ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  wall(p, s);
  garland(p);
  wreath(p, kFireX, 214, 86);
  picture(p, 946, 150, 130, 104);
  candles(p, kFireY - 214 * kFireScale + 4);
  window(p);
  floorAndRug(p, s);
  return p.shape();
}

// --- Things that move when tapped -------------------------------------------------------------

// A stocking hanging from its loop (the origin), its toe pointing right.
ShapeData stocking(const kit::Palette& pal, Rgba color, Rgba stripe, Rgba patch) {
  Pen p(pal);
  p.line({{0, 0}, {0, 14}}, 4, pal.outline);
  p.fill(color).tube({{-2, 26}, {-2, 62}, {8, 80}, {30, 84}}, 38);
  p.noOutline().fill(patch).ellipse(36, 83, 13, 15).ellipse(-12, 76, 9, 12);
  p.line({{-18, 44}, {14, 44}}, 7, stripe).line({{-18, 58}, {14, 58}}, 7, stripe);
  // The cuff comes last because it hides both the lower end of the loop, at 14, and the open top
  // of the leg, at 26.
  p.outline().linear(pal.snow, pal.snowShade, {0, 10}, {0, 32}).roundRect(-25, 10, 50, 22, 9);
  return p.shape();
}

kit::ClipBuilder socksClip(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc3_sock_red", stocking(pal, pal.holly, pal.snow, pal.pine), kit::Origin::top);
  movie.shape("mc_sc3_sock_green", stocking(pal, pal.pine, pal.gold, pal.holly), kit::Origin::top);
  movie.shape("mc_sc3_sock_blue", stocking(pal, pal.teal, pal.snow, pal.gold), kit::Origin::top);
  const int frames = 34;
  kit::ClipBuilder clip(frames);
  const char* socks[] = {"mc_sc3_sock_red", "mc_sc3_sock_green", "mc_sc3_sock_blue"};
  for (int i = 0; i < 3; ++i) {
    Placement rest;
    rest.x = -90 + 90 * i;
    kit::SpanRef sock = clip.part(socks[i], "sock" + std::to_string(i + 1), rest);
    // Each stocking starts a frame and a half after the one before and swings less: from 1, 2.5
    // and 4 with 20, 17 and 14 degrees. The shapes have their origin at the loop, so the turn
    // alone makes them swing from the shelf.
    double from = 1 + i * 1.5, amp = 20 - 3 * i;
    keyThinned(sock, 1, frames, kTight, [=](int f) {
      return kit::motion::apply(rest, Offset{0, 0, 1, 1, amp * wobble(f, from, frames, 2.5)});
    });
  }
  return clip;
}

// A wrapped present standing on its base (the origin).
ShapeData present(const kit::Palette& pal, Rgba box, Rgba ribbon, double w, double h) {
  Pen p(pal);
  p.fill(ribbon);
  p.blob({{0, -h}, {-10, -h - 16}, {-26, -h - 20}, {-30, -h - 8}, {-18, -h}});
  p.blob({{0, -h}, {10, -h - 16}, {26, -h - 20}, {30, -h - 8}, {18, -h}});
  // The box starts 14 below the top while the lid drawn over it is 18 deep, so they overlap by 4
  // and no gap shows at the join.
  p.linear(kit::lighter(box, 0.12), box, {0, -h}, {0, 0}).roundRect(-w / 2, -h + 14, w, h - 14, 6);
  p.fill(ribbon).rect(-8, -h + 14, 16, h - 14);
  p.linear(kit::lighter(box, 0.2), box, {0, -h}, {0, -h + 18})
      .roundRect(-w / 2 - 5, -h, w + 10, 18, 6);
  p.fill(ribbon).rect(-9, -h, 18, 18);
  p.fill(kit::darker(ribbon, 0.08)).circle(0, -h - 1, 7);
  return p.shape();
}

kit::ClipBuilder giftsClip(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc3_gift_blue", present(pal, pal.teal, pal.goldLight, 76, 62), kit::Origin::feet);
  movie.shape("mc_sc3_gift_gold", present(pal, pal.gold, pal.holly, 56, 84), kit::Origin::feet);
  const int frames = 34;
  kit::ClipBuilder clip(frames);
  // Back to front; each hops twice, one after the other.
  const struct {
    const char* symbol;
    double x, scale;
    int land;
  } gifts[] = {
      {"mc_sc3_gift_gold", 6, 1, 12}, {"gift", -62, 0.75, 9}, {"mc_sc3_gift_blue", 70, 1, 15}};
  for (const auto& g : gifts) {
    Placement rest;
    rest.x = g.x;
    rest.scaleX = rest.scaleY = g.scale;
    kit::SpanRef box = clip.part(g.symbol, g.symbol, rest);
    // The landings are 12 and 23, 9 and 20, 15 and 26 for the three presents. With `air` one less
    // than the first landing, each first leap begins on frame 1, the later ones just staying up
    // longer.
    int first = g.land, second = g.land + 11;
    int air = g.land - 1;
    keyThinned(box, 1, frames, kTight, [=](int f) {
      Offset o = both(hop(f, first, air, 46, 0), hop(f, second, 8, 20));
      // One half sine wave over the first leap: for the blue present (air 14) the tilt is 8
      // degrees on frame 8 and gone from 15 on. The clamp keeps the second hop upright, and the
      // present left of the middle tilts the other way.
      o.rot = 8 * std::sin(M_PI * std::clamp((f - 1.0) / air, 0.0, 1.0)) * (g.x < 0 ? -1 : 1);
      return kit::motion::apply(rest, o);
    });
  }
  return clip;
}

// The bell hangs on a ribbon from the garland (the origin) and swings there, its clapper
// lagging behind so that it rings.
kit::ClipBuilder bellClip(kit::PackBuilder& movie, const kit::Palette& pal, double length) {
  Pen r(pal);
  // The ribbon runs 16 units past the bell's hanging point, so its end stays behind the bell.
  r.line({{0, 0}, {0, length + 16}}, 14, pal.outline);
  r.line({{0, 0}, {0, length + 16}}, 8, pal.holly);
  movie.shape("mc_sc3_bell_ribbon", r.shape(), kit::Origin::joint);
  const int frames = 36;
  kit::ClipBuilder clip(frames);
  kit::SpanRef ribbon = clip.part("mc_sc3_bell_ribbon", "ribbon");
  Placement hang;
  hang.y = length;
  // The clapper gets its layer before the body, which puts it behind the bell.
  kit::SpanRef clapper = clip.part("bell_clapper", "clapper", hang);
  kit::SpanRef body = clip.part("bell_body", "body", hang);
  auto swingAt = [=](int f) { return 17 * wobble(f, 1, frames, 2.5); };
  // Follows the point (0, length) as the ribbon turns about its top, so bell and ribbon stay
  // joined when given the same angle. With length 110 and 17 degrees it lies at about (-32, 105).
  // `extra` turns the part about that point without moving it.
  auto onRibbon = [=](double angle, double extra) {
    double a = angle * M_PI / 180;
    Placement pl;
    pl.x = -length * std::sin(a);
    pl.y = length * std::cos(a);
    pl.rotation = angle + extra;
    return pl;
  };
  keyThinned(ribbon, 1, frames, kTight, [=](int f) {
    Placement pl;
    pl.rotation = swingAt(f);
    return pl;
  });
  keyThinned(body, 1, frames, kTight, [=](int f) { return onRibbon(swingAt(f), 0); });
  // It hangs from the same point as the bell, but its extra turn starts a frame later and has the
  // opposite sign.
  keyThinned(clapper, 1, frames, kTight,
             [=](int f) { return onRibbon(swingAt(f), -14 * wobble(f, 2, frames, 3)); });
  return clip;
}

// A child's face laughing: shut happy eyes and an open mouth over the head's own.
ShapeData childCheer(const kit::Palette& pal, Rgba skin) {
  Pen p(pal);
  // The face is drawn in the coordinates of the standing child, with the neck at y = -108, and
  // this brings the neck to the origin. An eye at (14, -135) ends up at (14, -27).
  p.translate(0, 108);  // the neck, where the head turns
  // Patches of skin hide the head's own eyes and mouth before the laughing ones are drawn, so the
  // colour must be that of the child's own look.
  p.noOutline().fill(skin).ellipse(-14, -136, 9, 10.5).ellipse(14, -136, 9, 10.5);
  p.ellipse(0, -119, 13, 7);
  kit::happyEye(p, -14, -135, 16);
  kit::happyEye(p, 14, -135, 16);
  kit::openSmile(p, 0, -122, 22, 14);
  return p.shape();
}

content::ChildLook lookOf(const content::Sources& src, const std::string& who) {
  return content::childLook(src.looks.at("children").at(who), src.palette);
}

// The boy cheers: arms flung up and a big jump, from the first frame after the tap.
kit::ClipBuilder boyClip(kit::PackBuilder& movie, const content::Sources& src) {
  movie.shape("mc_sc3_boy_cheer", childCheer(src.palette, lookOf(src, "boy").skin),
              kit::Origin::joint);
  Performer boy(partsOf(movie, "boy"), 32);
  boy.idle("boy").thinKeys(kTight).overlay("mc_sc3_boy_cheer", "cheer", "head");
  boy.pose([](int fi) {
    double f = fi;
    Pose q;
    // Two hops added together, landing on 15 and 23. The legs spread from 5 to 15, exactly the
    // time of the first, higher hop.
    q.body = both(hop(f, 15, 10, 64, 2), hop(f, 23, 5, 12, 0));
    double up = ease(f, 1, 4) * (1 - ease(f, 18, 28));
    // A shake of up to 10 degrees every 6 frames on top of the raised arms. The sine is zero on
    // frame 4, where it sets in, so the arms do not jerk, and the factor `up` lets the shake die
    // away as they come down.
    double shake = 10 * std::sin(2 * M_PI * (f - 4) / 6) * up * (f > 4 ? 1 : 0);
    q.parts["arm_l"] = Offset{0, 0, 1, 1, 112 * up + shake};
    q.parts["arm_r"] = Offset{0, 0, 1, 1, -112 * up - shake};
    q.parts["leg_l"] = Offset{0, 0, 1, 1, 14 * bump(f, 5, 15)};
    q.parts["leg_r"] = Offset{0, 0, 1, 1, -14 * bump(f, 5, 15)};
    q.parts["head"] = Offset{0, 0, 1, 1, -6 * bump(f, 2, 16)};
    // The laughing face shows on frames 2 to 25, so the clip rests and ends with the head's own
    // face. The name has to match the one given to overlay.
    if (f >= 2 && f < 26) q.shown.insert("cheer");
    return q;
  });
  return boy.build();
}

// The girl hops three times, landing on `lands`, her arms up with joy on each hop.
kit::ClipBuilder girlClip(kit::PackBuilder& movie, const content::Sources& src,
                          const std::vector<int>& lands) {
  movie.shape("mc_sc3_girl_cheer", childCheer(src.palette, lookOf(src, "girl").skin),
              kit::Origin::joint);
  // The clip runs 10 frames past the last landing: landings 10, 26 and 41 make 51 frames. `lands`
  // must not be empty, since its first and last entries are read directly.
  Performer girl(partsOf(movie, "girl"), lands.back() + 10);
  girl.idle("girl").thinKeys(kTight).overlay("mc_sc3_girl_cheer", "cheer", "head");
  girl.pose([lands](int fi) {
    double f = fi;
    Pose q;
    double arms = 0, legs = 0;
    int prev = 1;
    for (std::size_t i = 0; i < lands.size(); ++i) {
      // At most 9 frames in the air, and fewer when landings are close, to leave time on the
      // ground between hops. For 10, 26 and 41 this gives 6, 9 and 9. Landings have to rise by at
      // least 4, or the air time drops to zero or less.
      int land = lands[i], air = std::min(9, land - prev - 3);
      q.body = both(q.body, hop(f, land, air, 34 + 6 * i));
      // Taking the larger value instead of a sum keeps the arms within 118 degrees even if two
      // hops' arm swings overlap. For the first landing on 10 the pulse runs over frames 2, 7 and
      // 13.
      arms = std::max(arms, pulse(f, land - air - 2, land - air / 2.0, land + 3));
      legs = std::max(legs, bump(f, land - air, land));
      prev = land;
    }
    q.parts["arm_l"] = Offset{0, 0, 1, 1, 118 * arms};
    q.parts["arm_r"] = Offset{0, 0, 1, 1, -118 * arms};
    q.parts["leg_l"] = Offset{0, 0, 1, 1, 12 * legs};
    q.parts["leg_r"] = Offset{0, 0, 1, 1, -12 * legs};
    q.parts["head"] = Offset{0, 0, 1, 1,
                             5 * std::sin(M_PI * (f - 1) / 8) * ease(f, 1, 4) *
                                 (1 - ease(f, lands.back(), lands.back() + 6))};
    if (f >= lands.front() - 7 && f < lands.back() + 5) q.shown.insert("cheer");
    return q;
  });
  return girl.build();
}

// The reindeer's head over the sill (its neck's foot is the origin): it nods hello.
kit::ClipBuilder deerClip() {
  const int frames = 30;
  kit::ClipBuilder clip(frames);
  kit::SpanRef head = clip.part("reindeer_head", "head");
  keyThinned(head, 1, frames, kTight, [=](int f) {
    Placement pl;
    // A swaying nod plus a slow lean of up to 6 degrees, both about the foot of the neck, which
    // stays hidden behind the sill. The sway is over two frames before the clip ends.
    pl.rotation = 14 * wobble(f, 1, frames - 2, 2) + 6 * bump(f, 1, frames);
    pl.y = -6 * bump(f, 1, 10);
    return pl;
  });
  return clip;
}

// Sparkles twinkling over the tree when it shakes.
ShapeData twinkle(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().fill(kit::withAlpha(pal.goldLight, 0.5)).circle(0, 0, 12);
  p.thinOutline().radial(pal.snow, pal.goldLight, {0, 0}, 14).star(0, 0, 4, 14, 4.5, 1);
  return p.shape();
}

// The tree gathers itself, then shakes from frame `at` while sparkles twinkle all over it.
kit::ClipBuilder treeClip(kit::PackBuilder& movie, const kit::Palette& pal, int at) {
  movie.shape("mc_sc3_twinkle", twinkle(pal), kit::Origin::centre);
  const int frames = at + 32;
  // Shared by the tree itself and by the sparkles below, which must see exactly the same pose to
  // stay on the branches.
  auto pose = [=](int fi) {
    double f = fi;
    Pose q;
    // With `at` = 10 the tree sinks until frame 9 and lets go by 11. Its height drops to 0.95 and
    // then springs a little past full size before settling by 16.
    double gather = ease(f, 1, at - 1) * (1 - ease(f, at - 1, at + 1));
    q.body.sy = 1 - 0.05 * gather + 0.05 * pulse(f, at - 1, at + 1, at + 6);
    q.body.sx = 1 + 0.03 * gather;
    q.body.rot = 4 * wobble(f, at - 0.5, frames - 1, 4);
    q.parts["star"] = Offset{0, 0, 1 + 0.35 * pulse(f, at - 1, at + 2, frames - 4),
                             1 + 0.35 * pulse(f, at - 1, at + 2, frames - 4),
                             30 * wobble(f, at - 0.5, frames - 1, 3)};
    return q;
  };
  Performer tree(partsOf(movie, "tree"), frames);
  tree.idle("tree").thinKeys(kTight).pose(pose);
  // The tree is built before the sparkles are added, so their layers come on top of it.
  kit::ClipBuilder clip = tree.build();
  const Point spots[] = {{-60, -70},  {40, -82},  {-30, -130}, {50, -150},
                         {-20, -200}, {16, -236}, {74, -60}};
  int i = 0;
  for (Point spot : spots) {
    Placement hidden;
    hidden.visible = false;
    // The remainder spreads the starts out of order: 10, 12, 14, 16, 11, 13 and 15 for the seven
    // spots, so neighbours do not light up together. Each lasts 14 frames, and the last is gone on
    // frame 30 of 42.
    int from = at + (i * 2) % 7, to = from + 14;
    kit::SpanRef star = clip.part("mc_sc3_twinkle", "twinkle" + std::to_string(++i), hidden);
    keyThinned(star, 1, frames, kTight, [&](int f) {
      Placement pl = hidden;
      if (f < from || f >= to) return pl;
      // The spot is given in the tree's resting coordinates, and this finds where the body's pose
      // has taken it on this frame, so the sparkle moves with the shaking tree.
      Point p = tree.pointOn("body", spot, pose(f));
      // The pulse begins a frame before the sparkle is shown, so it is already growing when it
      // appears. It peaks at a scale of 1.2, five frames in.
      double k = pulse(f, from - 1, from + 5, to);
      pl.x = p.x;
      pl.y = p.y;
      pl.scaleX = pl.scaleY = 0.2 + k;
      pl.rotation = 45 * (f - from) / 14.0;
      pl.visible = true;
      return pl;
    });
  }
  return clip;
}

}  // namespace

// The order of the calls is the stacking order, from the backdrop to the arrow. The fire goes in
// before the stockings, and the tree before its presents. The clips for the boy, girl and tree
// take their parts from `movie`, so those figures must be there beforehand.
void addMerrySc3(kit::PackBuilder& movie, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  SceneSpace s{Registration::standing};
  movie.shape("mc_sc3_back", backdrop(s, pal), kit::Origin::joint);
  movie.shape("mc_sc3_sill", sill(s, pal), kit::Origin::joint);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc3_back", "back");
  scene.part("fire", "fire", s.place(kFireX, kFireY, kFireScale));
  hotspot(movie, scene, "merrych_socks_sc3", socksClip(movie, pal), s.place(kFireX, kMantelUnder));
  // The ribbon is 150 - 40 = 110 long, so the bell hangs at 150 in front of the wreath. Changing
  // `hook` alone changes the ribbon's length, not the height of the bell.
  const double bellTop = 150, hook = 40;
  hotspot(movie, scene, "merrych_bell_sc3", bellClip(movie, pal, bellTop - hook),
          s.place(kFireX, hook));
  // The neck's foot is at 402, inside the sill's 396 to 418. The sill must be added straight after
  // the reindeer to cover that end.
  hotspot(movie, scene, "merrych_deer_sc3", deerClip(), s.place(146, kSill + 6, 1.55));
  scene.part("mc_sc3_sill", "sill");
  hotspot(movie, scene, "merrych_tree_sc3", treeClip(movie, pal, 10), s.place(1135, 652, 1.2));
  hotspot(movie, scene, "merrych_gifts_sc3", giftsClip(movie, pal), s.place(1128, 692));
  hotspot(movie, scene, "merrych_lady_sc3tap", ladyPerformance(movie, pal, 66, 29),
          s.place(250, 686));
  hotspot(movie, scene, "merrych_girl_sc3", girlClip(movie, src, {10, 26, 41}),
          s.place(408, 676, 1.06));
  hotspot(movie, scene, "merrych_dog_sc3",
          barkingDog(movie, src, "mc_sc3", {13, 25, 37, 50}, false), s.place(512, 694, 1.1));
  hotspot(movie, scene, "merrych_boy_sc3", boyClip(movie, src), s.place(964, 680, 1.06));
  arrowHint(scene, s, "scene3arrow", 296, 470, 45);
  movie.clip("Merry_Sc3", scene, kit::Origin::joint);
}

}  // namespace hh::movies
