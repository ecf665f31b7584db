/*
 * Draws a lady in a given look as six jointed parts and returns them as a rig. One LadyLook goes
 * to every drawing function, and all of them plot in the same figure space, where y falls towards
 * the head and x = 0 is the middle. Limbs are drawn for the left side only and mirrored for the
 * right. Each function paints from back to front, and fill and outline carry over from one call to
 * the next, so the order of the statements matters.
 */
#include "tools/assetgen/content/lady.h"

#include "tools/assetgen/kit/face.h"

namespace hh::content {
namespace {

using kit::Pen;

// Joints in the figure's space. Each hip lies on the middle of its stocking, which runs from x -17
// to -5 on the left, hence -11.
constexpr Point kHipL{-11, -46}, kHipR{11, -46}, kWaist{0, -94};
// Derived from the left shoulder, so the mirrored arm still meets its joint if that one moves:
// (-24, -106) gives (24, -106).
constexpr Point kShoulderR{-kLadyShoulderL.x, kLadyShoulderL.y}, kNeck{0, -112};

// The left leg under the hem; the right one is its mirror image.
void leg(Pen& p, const LadyLook& look) {
  // Starts at y -50, some 20 units above the hem, so that leg and skirt overlap and no gap opens
  // when the leg swings.
  p.fill(look.stockings).roundRect(-17, -50, 12, 44, 6);
  p.fill(look.shoes).blob({{-24, -3}, {-21, -13}, {-11, -15}, {-3, -9}, {-3, -2}, {-13, 0}});
}

void skirt(Pen& p, const LadyLook& look) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(kit::lighter(look.dress, 0.14), look.dress, {0, -96}, {0, -30});
  // The second curve is the hem: its ends at y -36 and controls at -24 make it sink to -27 in the
  // middle. The trim further down follows it by hand, so change both together.
  p.moveTo(-21, -96)
      .curveTo(-30, -78, -50, -56, -58, -36)
      .curveTo(-30, -24, 30, -24, 58, -36)
      .curveTo(50, -56, 30, -78, 21, -96)
      .closePath()
      .endPath();
  p.thinOutline().noFill();
  // Two folds, mirrored about the middle. Under an apron, which ends at y -42, only their last 8
  // units show.
  p.line({{-9, -88}, {-17, -34}}, pal.outlineThin * 0.8, kit::darker(look.dress, 0.18));
  p.line({{9, -88}, {17, -34}}, pal.outlineThin * 0.8, kit::darker(look.dress, 0.18));
  p.line({{-54, -39}, {-28, -31}, {0, -29}, {28, -31}, {54, -39}}, 7, look.trim);
  if (look.apron) {
    p.outline().fill(pal.snow);
    p.roundPolygon({{-20, -92}, {20, -92}, {30, -42}, {-30, -42}}, 10);
    p.thinOutline().noFill().roundRect(-10, -68, 20, 14, 4);
  }
}

void bodice(Pen& p, const LadyLook& look) {
  const kit::Palette& pal = p.palette();
  // Reaches y -91, 5 units below the skirt's top at -96; the band across the waist, from -99 to
  // -91, then hides the join.
  p.outline().fill(look.dress).roundPolygon({{-21, -117}, {21, -117}, {19, -91}, {-19, -91}}, 8);
  if (look.apron) {
    p.fill(pal.snow).roundPolygon({{-12, -111}, {12, -111}, {11, -93}, {-11, -93}}, 4);
    // Takes the snow fill set for the bib just before.
    p.roundRect(-24, -99, 48, 8, 4);
  } else {
    p.fill(look.trim).roundRect(-22, -99, 44, 8, 4);
  }
  p.fill(look.trim).roundRect(-15, -120, 30, 7, 3.5);
}

// The left arm: a bare arm from a puffed sleeve; the right one is its mirror image.
void arm(Pen& p, const LadyLook& look) {
  p.fill(look.skin).tube({{-27, -100}, {-36, -82}, {-42, -66}}, 10);
  p.circle(kLadyHandL.x, kLadyHandL.y, 7);
  // Drawn after the arm, so the sleeve hides the tube's upper end.
  p.fill(look.dress).ellipse(kLadyShoulderL.x, kLadyShoulderL.y, 11, 10);
  p.noFill().thinOutline().line({{-31, -100}, {-21, -99}}, 3, look.trim);
  p.outline();
}

// Must run before the face is painted, which then covers the inner part of the hair. Any style
// other than "long" or "braids" gets the bun.
void hairBehind(Pen& p, const LadyLook& look) {
  p.fill(look.hair);
  if (look.hairStyle == "long") {
    p.blob({{-42, -150},
            {-40, -184},
            {0, -192},
            {40, -184},
            {42, -150},
            {46, -118},
            {30, -110},
            {-30, -110},
            {-46, -118}});
  } else if (look.hairStyle == "braids") {
    for (int side : {-1, 1}) {
      // The fill is set anew on each pass, because the ribbon's colour has replaced it by the time
      // the second braid is drawn.
      p.fill(look.hair).tube({{side * 30.0, -146}, {side * 36.0, -126}, {side * 34.0, -104}}, 13);
      p.fill(look.headwearColor ? look.headwearColor : p.palette().holly)
          .circle(side * 34.0, -106, 5);
    }
  } else {
    p.circle(0, -190, 15);
  }
}

void headwear(Pen& p, const LadyLook& look) {
  const kit::Palette& pal = p.palette();
  // A headwearColor of 0 means "not given" and falls back to holly, as it does for the braids'
  // ribbons.
  const Rgba ribbon = look.headwearColor ? look.headwearColor : pal.holly;
  if (look.headwear == "bonnet") {
    // A puffed cap over the crown, frilled along its edge, a ribbon round it.
    p.outline().fill(pal.snow).blob({{-44, -160},
                                     {-42, -186},
                                     {-20, -203},
                                     {20, -203},
                                     {42, -186},
                                     {44, -160},
                                     {30, -170},
                                     {0, -174},
                                     {-30, -170}});
    p.thinOutline();
    for (int i = 0; i <= 8; ++i) {
      // The frill follows a parabola along the cap's edge: y is -164 at x = -40 and 40, -170 at 20
      // and -172 at 0. As x is a double, x / 40 keeps its fraction.
      double x = -40 + 10 * i, y = -164 - 8 * (1 - ((x / 40) * (x / 40)));
      p.circle(x, y, 5);
    }
    p.line({{-40, -172}, {0, -180}, {40, -172}}, 6, ribbon);
    p.outline().fill(ribbon).circle(36, -174, 5);
  } else if (look.headwear == "tiara") {
    p.outline().fill(pal.gold).roundPolygon(
        {{-24, -178}, {-18, -196}, {-8, -184}, {0, -202}, {8, -184}, {18, -196}, {24, -178}}, 3);
    p.thinOutline().fill(ribbon).circle(0, -188, 4.5);
    p.fill(pal.glint).circle(-16, -186, 3).circle(16, -186, 3);
  } else if (look.headwear == "flower") {
    p.thinOutline().fill(ribbon);
    for (int i = 0; i < 5; ++i) {
      auto s = p.scoped();
      // Each petal is the same circle, 8 units above the flower's centre, turned by a further 72
      // degrees. The scope undoes the turn after each pass; otherwise the turns would add up and
      // petals would land on each other.
      p.rotateAbout(72 * i, 26, -176).circle(26, -184, 6);
    }
    p.fill(pal.gold).circle(26, -176, 4.5);
  }
}

void head(Pen& p, const LadyLook& look) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(look.skin).roundRect(-7, -124, 14, 16, 5);
  hairBehind(p, look);
  p.outline().radial(kit::lighter(look.skin, 0.18), look.skin, {-12, -164}, 52);
  p.circle(0, -150, 36);
  // A swept fringe, parted to the side.
  p.fill(look.hair).blob({{-37, -150},
                          {-35, -176},
                          {-6, -190},
                          {30, -180},
                          {38, -152},
                          {30, -162},
                          {14, -170},
                          {-2, -166},
                          {-16, -160},
                          {-28, -158}});
  // Comes after the fringe, so that it lies on the hair, and before the eyes, so that it can't
  // cover them.
  headwear(p, look);
  kit::eye(p, -13, -146, 15);
  kit::eye(p, 13, -146, 15);
  // Lashes at the outer corners.
  p.noFill().thinOutline();
  p.line({{-19, -151}, {-24, -155}}, 2.6, pal.eye).line({{19, -151}, {24, -155}}, 2.6, pal.eye);
  kit::cheek(p, -23, -134, 6.5);
  kit::cheek(p, 23, -134, 6.5);
  {
    // The scope ends before the smile, which keeps the nose's fill and missing outline from
    // reaching it.
    auto s = p.scoped();
    p.noOutline().fill(kit::darker(look.skin, 0.18)).ellipse(0, -137, 3, 2.2);
  }
  kit::smile(p, 0, -131, 15, 4.5);
}

}  // namespace

kit::Rig drawLady(kit::PackBuilder& pb, const kit::Palette& pal, const std::string& name,
                  const LadyLook& look) {
  kit::Rig rig(pal, name);
  rig.part(pb, "leg_l", kHipL, [&](Pen& p) { leg(p, look); });
  // The mirroring has to come before the drawing, as it affects only what is drawn after it; the
  // comma guarantees that order.
  rig.part(pb, "leg_r", kHipR, [&](Pen& p) { p.mirrorX(), leg(p, look); });
  rig.part(pb, "body", kWaist, [&](Pen& p) { skirt(p, look), bodice(p, look); });
  rig.part(pb, "arm_l", kLadyShoulderL, [&](Pen& p) { arm(p, look); });
  rig.part(pb, "arm_r", kShoulderR, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(pb, "head", kNeck, [&](Pen& p) { head(p, look); });
  return rig;
}

}  // namespace hh::content
