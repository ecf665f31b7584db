/*
 * Draws the still artwork of the living-room scene as vector shapes and registers it in a movie
 * pack. Small painters share one pen and lay the room down from back to front as a single
 * backdrop, while the rod, curtains and gifts become shapes of their own. The bell in its mitten
 * and the doll go through a rig, which ties each part to the joint it turns about. Window, rod and
 * shelf positions come from the header's constants, so moving one there moves what is drawn from
 * it. Later calls paint over earlier ones, so their order matters.
 */
#include "tools/assetgen/movies/merry_christmas/scene1_art.h"

#include <random>

#include "tools/assetgen/content/gift.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies::sc1 {
namespace {

using kit::Pen;

constexpr double kWallBottom = 548;  // the skirting board's top
// Where the skirting's dark band ends: wall() draws it from 545, 24 deep, and 545 + 24 = 569.
// Change the two together or a gap opens between wall and floor.
constexpr double kFloorTop = 569;

void wall(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.noOutline();
  p.linear(kit::lighter(pal.cream, 0.35), kit::mix(pal.cream, pal.goldLight, 0.3), {0, 0},
           {0, kWallBottom});
  p.rect(0, 0, kSceneW, kWallBottom);
  // Soft wallpaper stripes with a row of little hearts between them.
  p.fill(kit::withAlpha(pal.snow, 0.45));
  // The stripes stop at 462, where the rail's light band begins, so the rail covers their ends.
  for (int i = 0; i < 16; ++i) p.rect(26 + 80.0 * i, 0, 28, 462);
  p.fill(kit::withAlpha(pal.softPink, 0.35));
  // Stripe i ends at 54 + 80i and the next starts at 106 + 80i, so 80 + 80i is the middle of the
  // gap. Sixteen stripes leave fifteen gaps, hence one heart fewer.
  for (int i = 0; i < 15; ++i) p.heart(80 + 80.0 * i, 250 + (i % 2) * 90, 14);
  // Wood panelling below the rail.
  p.linear(kit::mix(pal.cocoaLight, pal.cream, 0.5), kit::mix(pal.cocoaLight, pal.cream, 0.3),
           {0, 470}, {0, kWallBottom});
  p.rect(0, 470, kSceneW, kWallBottom - 470);
  p.noFill().outline(kit::withAlpha(pal.cocoa, 0.45), 3);
  for (int i = 0; i < 8; ++i) p.roundRect(22 + 160.0 * i, 488, 116, 46, 6);
  p.outline();
  // The rail and the skirting are each a dark band with a narrower light one on top. Here 459 to
  // 477 lies under 462 to 474, which leaves a 3-unit line on both sides and hides the panelling's
  // top edge at 470.
  band(p, 459, 18, pal.outline);
  band(p, 462, 12, pal.cocoaLight);
  band(p, 545, 24, pal.outline);
  band(p, 548, 17, pal.cream);
}

void floor(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.noOutline().linear(pal.cocoaLight, kit::darker(pal.cocoa, 0.05), {0, kFloorTop}, {0, 960});
  p.rect(0, kFloorTop, kSceneW, 960 - kFloorTop);
  // Planks: seams further apart towards the viewer, joints staggered between them.
  const double seams[] = {606, 650, 702, 764, 834, 910};
  Rgba seam = kit::withAlpha(kit::darker(pal.cocoa, 0.2), 0.55);
  for (double y : seams) band(p, y, 3, seam);
  double top = kFloorTop;
  int row = 0;
  for (double y : seams) {
    // Even rows get joints at 120, 440, 760 and 1080; odd rows at 280, 600 and 920, since 1240
    // fails the test.
    for (double x = 120 + (row % 2) * 160; x < 1240; x += 320) {
      p.line({{x, top + 4}, {x, y - 2}}, 3, seam);
    }
    // The seam just handled becomes the top of the next plank row. Without this, the joints would
    // all start at the floor's top and run across the seams between.
    top = y, ++row;
  }
  // A round rug under the children's feet, whole on a 16:9 display too (which shows the
  // picture down to y 720).
  p.outline().linear(pal.holly, pal.hollyDark, {0, 612}, {0, 716});
  // The rug reaches from 612 to 716, just inside the 720 limit; a taller radius or lower centre
  // would break that.
  p.ellipse(640, 664, 540, 52);
  p.noFill().outline(pal.gold, 5).ellipse(640, 664, 500, 36);
  p.outline().radial(pal.goldLight, pal.gold, {640, 660}, 30);
  for (double x : {300.0, 470.0, 640.0, 810.0, 980.0}) {
    p.thinOutline().star(x, 688, 5, 12, 5, 2);
  }
}

void garland(Pen& p) {
  const kit::Palette& pal = p.palette();
  const std::vector<Point> swag = {{28, 34},  {190, 80}, {350, 36},  {510, 80}, {670, 36},
                                   {830, 80}, {990, 36}, {1130, 78}, {1252, 34}};
  p.fill(pal.pine).tube(swag, 24);
  p.line({{40, 32},
          {190, 74},
          {350, 30},
          {510, 74},
          {670, 30},
          {830, 74},
          {990, 30},
          {1130, 72},
          {1240, 32}},
         5, kit::withAlpha(pal.pineLight, 0.8));
  const Rgba lights[] = {pal.holly, pal.gold, pal.sky, pal.softPink};
  int i = 0;
  // Nine points make eight spans with two lights each. The counter i runs on across the spans, so
  // the four colours keep cycling instead of restarting at each hook.
  for (std::size_t k = 0; k + 1 < swag.size(); ++k) {
    for (double t : {0.3, 0.7}) {
      // On the curve's chord, nudged down to sit under the greenery.
      double x = swag[k].x + (swag[k + 1].x - swag[k].x) * t;
      // For the first span at t 0.3 this gives 34 + 46 * 0.3 + 16 = 63.8, with x at 76.6.
      double y = swag[k].y + (swag[k + 1].y - swag[k].y) * t + 16;
      p.thinOutline().radial(kit::lighter(lights[i % 4], 0.35), lights[i % 4], {x - 2, y - 2}, 9);
      p.ellipse(x, y, 6, 8);
      ++i;
    }
  }
  // Bows at the hooks.
  p.outline().fill(pal.holly);
  // These are three of the swag's high points; if the swag moves, the bows must follow. The knot
  // goes last to cover where the two loops meet.
  for (double x : {350.0, 670.0, 990.0}) {
    p.blob({{x, 36}, {x - 12, 24}, {x - 24, 28}, {x - 22, 42}});
    p.blob({{x, 36}, {x + 12, 24}, {x + 24, 28}, {x + 22, 42}});
    p.circle(x, 36, 6);
  }
  // The bell's ribbon, hanging from a hook of its own.
  p.line({{kBellX, 42}, {kBellX, kBellHookY + 4}}, 9);
  // The narrower stroke on the same path leaves 2.5 units of the wider one showing on each side as
  // the ribbon's edge.
  p.line({{kBellX, 42}, {kBellX, kBellHookY + 4}}, 4, pal.holly);
}

void window(Pen& p) {
  const kit::Palette& pal = p.palette();
  // A solid panel 342 by 312, not a hollow frame: the view painted next covers its middle, and the
  // 26 units left around the glass read as the frame.
  p.fill(pal.snow).roundRect(kGlassL - kFrame, kGlassT - kFrame, kGlassR - kGlassL + 2 * kFrame,
                             kGlassB - kGlassT + 2 * kFrame, 10);
  // The snowy garden outside.
  p.thinOutline().linear(pal.sky, pal.skyPale, {0, kGlassT}, {0, kGlassB});
  p.rect(kGlassL, kGlassT, kGlassR - kGlassL, kGlassB - kGlassT);
  p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.9), kit::withAlpha(pal.goldLight, 0),
                       {690, 200}, 50);
  p.circle(690, 200, 48);
  p.thinOutline().fill(pal.goldLight).circle(690, 200, 20);
  // The hills are closed along the glass edges themselves, as no clipping is set here; points
  // beyond those edges would paint over the frame.
  p.fill(pal.snowShade)
      .moveTo(kGlassL, 330)
      .curveTo(520, 296, 600, 298, 660, 324)
      .curveTo(700, 338, 720, 318, kGlassR, 312)
      .lineTo(kGlassR, kGlassB)
      .lineTo(kGlassL, kGlassB)
      .closePath()
      .endPath();
  for (Point t : {Point{498, 322}, Point{530, 312}, Point{560, 318}}) {
    p.fill(pal.pineDark).roundPolygon({{t.x, t.y - 44}, {t.x + 17, t.y}, {t.x - 17, t.y}}, 4);
    p.fill(pal.snow).roundPolygon({{t.x, t.y - 44}, {t.x + 8, t.y - 24}, {t.x - 8, t.y - 24}}, 3);
  }
  p.fill(pal.snow)
      .moveTo(kGlassL, 362)
      .curveTo(540, 340, 640, 348, kGlassR, 372)
      .lineTo(kGlassR, kGlassB)
      .lineTo(kGlassL, kGlassB)
      .closePath()
      .endPath();
  // A little snowman in the garden.
  p.fill(pal.snow).circle(672, 378, 21).circle(672, 347, 15);
  p.fill(pal.hairBlack).roundRect(660, 320, 24, 16, 3).roundRect(655, 333, 34, 5, 2.5);
  p.fill(pal.orange).polygon({{672, 347}, {688, 350}, {672, 352}});
  p.noOutline().fill(pal.eye).circle(667, 343, 2.2).circle(677, 343, 2.2);
  // Snowflakes drifting past the glass.
  std::mt19937 rng(1224);
  // The 8-unit margin is more than the largest flake's radius of 4.5, so flakes stay off the
  // frame. The constant seed keeps the random engine's sequence the same from run to run.
  std::uniform_real_distribution<double> fx(kGlassL + 8, kGlassR - 8), fy(kGlassT + 8, 330);
  p.fill(kit::withAlpha(pal.snow, 0.95));
  for (int i = 0; i < 18; ++i) p.circle(fx(rng), fy(rng), 2.5 + (i % 3));
  // Glazing bars and the sill.
  p.thinOutline().fill(pal.snow);
  p.rect((kGlassL + kGlassR) / 2 - 8, kGlassT, 16, kGlassB - kGlassT);
  p.rect(kGlassL, (kGlassT + kGlassB) / 2 - 7, kGlassR - kGlassL, 14);
  p.outline().fill(pal.cream);
  p.roundRect(kGlassL - kFrame - 16, kGlassB + kFrame - 8, kGlassR - kGlassL + 2 * kFrame + 32, 24,
              8);
}

void wreath(Pen& p, double cx, double cy) {
  const kit::Palette& pal = p.palette();
  // Both circles belong to one path, so the inner one becomes a hole and the wall shows through
  // the ring.
  p.fill(pal.pine).beginPath().circle(cx, cy, 58).circle(cx, cy, 30).endPath(true);
  p.noOutline().fill(pal.pineLight);
  for (int i = 0; i < 10; ++i) {
    auto s = p.scoped();
    // The angle is absolute, 36 degrees times i, so each turn has to be undone by the scope before
    // the next; otherwise the turns would add up. A radius of 44 is midway between the ring's 30
    // and 58.
    p.rotateAbout(36.0 * i, cx, cy).ellipse(cx, cy - 44, 11, 6);
  }
  p.thinOutline().fill(pal.holly);
  for (int i = 0; i < 6; ++i) {
    auto s = p.scoped();
    p.rotateAbout(60.0 * i + 20, cx, cy).circle(cx, cy - 48, 5.5).circle(cx + 9, cy - 36, 5);
  }
  p.outline().fill(pal.holly);
  p.blob({{cx, cy + 52}, {cx - 18, cy + 38}, {cx - 34, cy + 44}, {cx - 30, cy + 62}});
  p.blob({{cx, cy + 52}, {cx + 18, cy + 38}, {cx + 34, cy + 44}, {cx + 30, cy + 62}});
  p.roundPolygon({{cx - 4, cy + 54}, {cx - 20, cy + 88}, {cx - 8, cy + 90}, {cx + 2, cy + 58}}, 3);
  p.roundPolygon({{cx + 4, cy + 54}, {cx + 20, cy + 88}, {cx + 8, cy + 90}, {cx - 2, cy + 58}}, 3);
  p.fill(pal.hollyDark).circle(cx, cy + 53, 8);
}

void shelf(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.fill(pal.cocoa);
  // The brackets start at kShelfY + 14 but the board is 16 deep, so drawing the board afterwards
  // hides their top 2 units.
  for (double x : {kShelfX - 58, kShelfX + 58}) {
    p.roundPolygon({{x - 8, kShelfY + 14}, {x + 8, kShelfY + 14}, {x - 2, kShelfY + 46}}, 3);
  }
  p.linear(kit::lighter(pal.cocoaLight, 0.15), pal.cocoaLight, {0, kShelfY}, {0, kShelfY + 16});
  p.roundRect(kShelfX - 84, kShelfY, 168, 16, 5);
}

ShapeData room(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  wall(p);
  floor(p);
  garland(p);
  window(p);
  wreath(p, 1118, 205);
  shelf(p);
  return p.shape();
}

ShapeData rod(const kit::Palette& pal) {
  Pen p(pal);
  // With the present glass and frame the rod runs from 415 to 785, overhanging the frame by 14 at
  // each end.
  const double l = kGlassL - kFrame - 14, r = kGlassR + kFrame + 14;
  p.fill(pal.cocoa)
      .roundRect(l + 6, kRodY - 14, 10, 24, 3)
      .roundRect(r - 16, kRodY - 14, 10, 24, 3);
  p.linear(pal.goldLight, pal.gold, {0, kRodY - 10}, {0, kRodY + 2});
  // The rod's underside lies exactly on kRodY, the line the curtains hang from.
  p.roundRect(l, kRodY - 12, r - l, 12, 6);
  p.radial(pal.goldLight, pal.gold, {l - 6, kRodY - 10}, 14).circle(l - 4, kRodY - 6, 11);
  p.radial(pal.goldLight, pal.gold, {r + 2, kRodY - 10}, 14).circle(r + 4, kRodY - 6, 11);
  return p.shape();
}

// The left curtain, its origin at the top outer corner; the right one is its mirror image.
ShapeData curtain(const kit::Palette& pal, bool right) {
  Pen p(pal);
  // Mirroring comes before any drawing, so everything below is written once for the left curtain;
  // the right one extends towards negative x from the same origin.
  if (right) p.mirrorX();
  const double w = kCurtainW, h = kCurtainH;
  p.linear(kit::lighter(pal.holly, 0.12), pal.holly, {0, 0}, {w, 0});
  p.moveTo(0, 0).lineTo(w, 0).lineTo(w, h - 14);
  const int scallops = 4;
  // The hem runs from right to left because the path has just arrived at the right edge. The first
  // scallop goes from x 158 to 118.5 with its control point at h + 10; the curve itself only dips
  // to h - 2, so it stays within the curtain's height.
  for (int i = 0; i < scallops; ++i) {
    double x0 = w - w * i / scallops, x1 = w - w * (i + 1) / scallops;
    p.quadTo((x0 + x1) / 2, h + 10, x1, h - 14);
  }
  p.closePath().endPath();
  for (int i = 1; i <= 4; ++i) {
    double x = w * i / 5 - 6;
    p.line({{x, 10}, {x + 3, h - 24}}, 6, kit::withAlpha(pal.hollyDark, 0.55));
    p.line({{x + 14, 10}, {x + 16, h - 30}}, 4, kit::withAlpha(pal.snow, 0.18));
  }
  p.line({{8, h - 26}, {w - 8, h - 26}}, 8, pal.gold);
  p.fill(pal.goldLight).thinOutline();
  // Five beads for four scallops, one at every join and one at each outer corner.
  for (int i = 0; i <= scallops; ++i) p.circle(w - w * i / scallops, h - 13, 5);
  return p.shape();
}

// A wrapped present like the library's, in colours of its own; origin at the middle of its base.
ShapeData gift(const kit::Palette& pal, Rgba box, Rgba ribbon) {
  Pen p(pal);
  // The dots must follow this call, or the box would be painted over them.
  content::drawGift(p, box, ribbon);
  // Dots on the paper.
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.5));
  for (Point d : {Point{-28, -48}, Point{26, -20}, Point{-24, -16}, Point{28, -50}}) {
    p.circle(d.x, d.y, 4);
  }
  return p.shape();
}

void handBell(Pen& p, const content::Sources& src) {
  const kit::Palette& pal = p.palette();
  const kit::Params look = src.looks.at("santa");
  p.fill(pal.cocoa).roundRect(68, -88, 8, 24, 3);
  // The clapper is drawn before the bell's body and rim, so just its lower part shows, from the
  // rim's edge at -34 down to -25.
  p.fill(kit::darker(pal.gold, 0.25)).circle(72, -31, 6);
  p.linear(pal.goldLight, pal.gold, {58, 0}, {86, 0});
  p.moveTo(64, -66)
      .curveTo(64, -71, 80, -71, 80, -66)
      .curveTo(88, -60, 86, -46, 94, -38)
      .lineTo(50, -38)
      .curveTo(58, -46, 56, -60, 64, -66)
      .closePath()
      .endPath();
  p.linear(pal.gold, kit::darker(pal.gold, 0.1), {0, -42}, {0, -34}).roundRect(47, -43, 50, 9, 4.5);
  p.line({{62, -60}, {58, -46}}, 3.5, kit::withAlpha(pal.snow, 0.75));
  // His mitten and cuff over the handle, as on his arm.
  p.fill(look.color("mittens", pal)).circle(72, -90, 13);
  // The cuff goes over the mitten, which in turn hides the handle's top. Both colours come from
  // Santa's own look, so a change there carries over here.
  p.fill(look.color("fur", pal)).ellipse(71, -104, 18, 8);
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  movie.shape("mc_sc1_back", room(s, pal), kit::Origin::joint);
  movie.shape("mc_sc1_rod", rod(pal), kit::Origin::joint);
  movie.shape("mc_sc1_curtain_l", curtain(pal, false), kit::Origin::joint);
  movie.shape("mc_sc1_curtain_r", curtain(pal, true), kit::Origin::joint);
  movie.shape("mc_sc1_gift_plum", gift(pal, pal.plum, pal.goldLight), kit::Origin::feet);
  movie.shape("mc_sc1_gift_teal", gift(pal, pal.teal, pal.snow), kit::Origin::feet);
  kit::Rig santa(pal, "mc_sc1_santa");
  // The joint is given in the same Santa coordinates the bell is drawn in, so the bell swings
  // about his shoulder rather than its own handle.
  santa.part(movie, "handbell", kSantaShoulderR, [&](Pen& p) { handBell(p, src); });
}

kit::Rig addDoll(kit::PackBuilder& movie, const kit::Palette& pal) {
  kit::Rig rig(pal, "mc_sc1_doll");
  rig.part(movie, "legs", {0, -34}, [&](Pen& p) {
    p.fill(pal.snow).roundRect(-17, -40, 14, 32, 6).roundRect(3, -40, 14, 32, 6);
    p.fill(pal.holly).ellipse(-12, -7, 13, 8).ellipse(12, -7, 13, 8);
  });
  // The skirt's trim reaches down to -31 while the legs start at -40, an overlap that covers the
  // joints when either part turns.
  rig.part(movie, "body", {0, -36}, [&](Pen& p) {
    p.linear(kit::lighter(pal.softPink, 0.15), pal.softPink, {0, -96}, {0, -34});
    p.roundPolygon({{-18, -96}, {18, -96}, {38, -34}, {-38, -34}}, 10);
    p.fill(pal.snow).roundRect(-40, -44, 80, 13, 6.5);
    p.thinOutline().fill(pal.holly).heart(0, -70, 18);
  });
  for (int side : {-1, 1}) {
    // The joint is worked out per side, -15 for the left and 15 for the right, because the
    // mirroring happens inside the drawing callback and does not touch it.
    rig.part(movie, side < 0 ? "arm_l" : "arm_r", {side * -kDollShoulderL.x, kDollShoulderL.y},
             [&](Pen& p) {
               if (side > 0) p.mirrorX();
               p.fill(pal.skinFair).tube({kDollShoulderL, {-25, -74}, kDollHandL}, 11);
               p.circle(kDollHandL.x, kDollHandL.y, kDollHandR);
               // The sleeve is drawn last and surrounds the shoulder joint, so the arm's upper end
               // stays hidden as it turns.
               p.fill(pal.softPink).circle(-17, -90, 11);
             });
  }
  rig.part(movie, "head", {0, -96}, [&](Pen& p) {
    // Pigtails, then the bob of hair behind the face, the face and its fringe.
    for (int side : {-1, 1}) {
      // The scope undoes both the mirror and the tilt; without it the second pigtail and the whole
      // face would be drawn in a turned space.
      auto sc = p.scoped();
      if (side > 0) p.mirrorX();
      p.rotateAbout(26, -42, -108).fill(pal.hairBlond).teardrop(-42, -108, 12, 28);
    }
    p.fill(pal.hairBlond);
    p.blob({{-33, -106}, {-36, -140}, {0, -160}, {36, -140}, {33, -106}, {0, -102}});
    p.radial(kit::lighter(pal.skinFair, 0.2), pal.skinFair, {-10, -132}, 40).circle(0, -122, 28);
    p.fill(pal.hairBlond).moveTo(-28, -122).curveTo(-30, -158, 30, -158, 28, -122);
    // Three scallops bring the fringe back from right to left: they end at x 9, -10 and -28, the
    // last directly above the path's start, where closePath finishes the edge.
    for (double x0 : {28.0, 9.0, -9.0}) p.quadTo(x0 - 9, -138, x0 - 19, -130);
    p.closePath().endPath();
    kit::eye(p, -11, -118, 14);
    kit::eye(p, 11, -118, 14);
    kit::cheek(p, -19, -108, 6);
    kit::cheek(p, 19, -108, 6);
    kit::smile(p, 0, -107, 12, 4);
    // A bow on one side.
    p.fill(pal.holly).blob({{26, -146}, {16, -160}, {6, -156}, {12, -144}});
    p.blob({{26, -146}, {38, -156}, {44, -146}, {34, -138}});
    p.circle(26, -147, 5);
  });
  // The pictures are already in the pack by now; the caller gets the rig to pose and animate those
  // parts.
  return rig;
}

}  // namespace hh::movies::sc1
