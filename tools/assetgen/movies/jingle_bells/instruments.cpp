/*
 * Draws the props as vector shapes and registers each under its jb_ name. The held ones are
 * written in the coordinates of the whole figure, and InJoint shifts them so that the holding
 * part's joint becomes the origin; the drum and the lantern use a plain Pen about their own
 * origin. Guitar and banjo share one routine, placed and scaled by its caller. Within a picture
 * later shapes cover earlier ones, so the order of drawing matters.
 */
#include "tools/assetgen/movies/jingle_bells/instruments.h"

#include "tools/assetgen/content/gift.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::movies {
namespace {

using kit::Pen;

// A picture drawn in its holder's figure space, moved so that the holding part's joint is
// its origin.
struct InJoint {
  Pen pen;
  // The shift must come before any other transform: a point (4, -124) with the joint at (0, -108)
  // then lands at (4, -16), and later scaling leaves the joint at the origin.
  InJoint(const kit::Palette& pal, Point joint) : pen(pal) { pen.translate(-joint.x, -joint.y); }
};

// A guitar or a banjo across a child's belly, its neck up to the left, its body's middle at
// (cx, cy).
void stringed(Pen& p, double cx, double cy, bool banjo) {
  const kit::Palette& pal = p.palette();
  // The neck and the head, up and to the left.
  p.fill(pal.cocoa).tube({{cx - 6, cy - 8}, {cx - 46, cy - 40}}, 8);
  p.fill(kit::darker(pal.cocoa, 0.2)).roundRect(cx - 58, cy - 54, 16, 18, 4);
  if (banjo) {
    p.fill(pal.greyDark).circle(cx, cy, 21);
    // The skin's radius of 16 inside the rim's 21 leaves a ring 5 wide; the eight studs below sit
    // at 18.5, the middle of that ring.
    p.radial(pal.cream, kit::darker(pal.cream, 0.08), {cx - 5, cy - 5}, 20).circle(cx, cy, 16);
    p.noOutline().fill(pal.grey);
    for (int i = 0; i < 8; ++i) {
      // The scope undoes the rotation after each stud. Without it the angles, already absolute (45
      // * i), would add up.
      auto s = p.scoped();
      p.rotateAbout(45 * i, cx, cy).circle(cx, cy - 18.5, 1.8);
    }
    // The bridge below is common to both instruments and needs the outline that the studs switched
    // off.
    p.outline();
  } else {
    p.radial(kit::lighter(pal.orange, 0.25), pal.cocoaLight, {cx - 4, cy - 6}, 30);
    p.blob({{cx - 10, cy - 19},
            {cx + 6, cy - 18},
            {cx + 14, cy - 8},
            {cx + 22, cy + 6},
            {cx + 14, cy + 19},
            {cx - 4, cy + 20},
            {cx - 16, cy + 10},
            {cx - 14, cy - 4}});
    p.fill(kit::darker(pal.cocoa, 0.35)).circle(cx + 1, cy - 1, 6);
  }
  p.fill(pal.cocoa).roundRect(cx + 4, cy + 6, 10, 5, 2);
  // The strings, from the bridge up the neck.
  for (double d : {-1.6, 1.6}) {
    // Both strings start at the bridge's middle (cx + 9, cy + 8), 1.6 to either side, and are
    // drawn last to pass over body and neck.
    p.line({{cx + 9 + d, cy + 8}, {cx - 44 + d, cy - 40}}, 1.2, kit::withAlpha(pal.snow, 0.9));
  }
}

// The instrument across the belly of a figure whose body's joint is `waist`, its body's middle
// at `at`, `k` times a child's size.
ShapeData guitar(const kit::Palette& pal, Point waist, Point at, double k, bool banjo) {
  InJoint j(pal, waist);
  auto s = j.pen.scoped();
  // The last shift cancels the (8, -60) handed to stringed, so the body's middle lands on `at` at
  // whatever scale. For a child that is (8, -60), or (8, -12) from the waist. Change both pairs
  // together.
  j.pen.translate(at.x, at.y).scale(k).translate(-8, 60);
  stringed(j.pen, 8, -60, banjo);
  return j.pen.shape();
}

ShapeData flute(const kit::Palette& pal) {
  InJoint j(pal, {0, -108});
  Pen& p = j.pen;
  auto s = p.scoped();
  // Enlarges about (4, -120), by the lips, so that end stays put while the far corner moves from x
  // = 76 to 97.6.
  p.translate(4, -120).scale(1.3).translate(-4, 120);
  p.linear(pal.snow, pal.grey, {0, -126}, {0, -110});
  p.roundPolygon({{4, -124}, {76, -116}, {75, -107}, {3, -115}}, 3);
  p.noOutline().fill(pal.greyDark);
  // The holes follow the flute's tilt, 8 down over 72 across: at x = 40 the centre is at y = -115.
  for (double x : {30.0, 40.0, 50.0, 60.0}) p.circle(x, -116 + (x - 4) * 8 / 72 - 3, 2);
  return p.shape();
}

ShapeData trumpet(const kit::Palette& pal) {
  InJoint j(pal, {0, -58});
  Pen& p = j.pen;
  p.fill(pal.gold).tube({{4, -74}, {26, -86}, {40, -96}}, 8);
  p.tube({{14, -80}, {24, -70}, {32, -80}, {26, -88}}, 5);
  p.radial(pal.goldLight, pal.gold, {46, -104}, 18);
  p.polygon({{36, -90}, {58, -122}, {66, -108}, {44, -98}});
  // Covers the wide end of the cone, between (58, -122) and (66, -108), as the bell's mouth.
  p.fill(kit::darker(pal.gold, 0.2)).ellipse(61, -114, 5, 9);
  return p.shape();
}

ShapeData sax(const kit::Palette& pal) {
  InJoint j(pal, {46, -102});
  Pen& p = j.pen;
  p.fill(pal.gold).tube({{102, -124}, {94, -112}, {90, -86}, {94, -64}, {108, -60}}, 11);
  p.radial(pal.goldLight, pal.gold, {114, -70}, 16);
  p.polygon({{104, -64}, {120, -84}, {130, -74}, {112, -56}});
  p.noOutline().fill(kit::darker(pal.gold, 0.25));
  // The tube's middle line stays between x = 90 and 94 at these heights, so one column of keys
  // fits on it.
  for (double y : {-104.0, -94.0, -84.0}) p.circle(92, y, 2.6);
  return p.shape();
}

ShapeData handbell(const kit::Palette& pal) {
  InJoint j(pal, {46, -102});
  Pen& p = j.pen;
  // Drawn before the bell, whose crown reaches up to y = -97 and so hides the ribbon's lower end
  // at -94.
  p.line({{100, -122}, {104, -104}, {106, -94}}, 4, pal.holly);
  p.radial(pal.goldLight, pal.gold, {102, -84}, 18);
  p.moveTo(96, -94).curveTo(94, -84, 92, -78, 88, -72).lineTo(124, -72);
  p.curveTo(120, -78, 118, -84, 116, -94)
      .curveTo(112, -98, 100, -98, 96, -94)
      .closePath()
      .endPath();
  p.fill(kit::darker(pal.gold, 0.3)).circle(106, -70, 4);
  return p.shape();
}

// A present in a right hand: its base at `base` (figure space), scaled by `k`, held by the
// arm whose shoulder is `shoulder`.
ShapeData heldGift(const kit::Palette& pal, Point shoulder, Point base, double k, Rgba box) {
  InJoint j(pal, shoulder);
  auto s = j.pen.scoped();
  // The shift precedes the scale, so `base` is in unscaled figure units: Santa's gift sits at (84,
  // -74) - (42, -164) = (42, 90) from his shoulder, whatever `k` is.
  j.pen.translate(base.x, base.y).scale(k);
  content::drawGift(j.pen, box, pal.gold);
  return j.pen.shape();
}

ShapeData snowball(const kit::Palette& pal) {
  InJoint j(pal, {25, -102});
  // The gradient's centre lies up and left of the ball's, which puts the light on that side.
  j.pen.radial(pal.snow, pal.snowShade, {40, -64}, 12).circle(44, -60, 9);
  return j.pen.shape();
}

ShapeData drum(const kit::Palette& pal) {
  Pen p(pal);
  p.linear(pal.holly, pal.hollyDark, {0, -60}, {0, 0});
  // The curved bottom reaches down to y = -0.5, so the drum stands on its origin.
  p.moveTo(-40, -52).lineTo(40, -52).lineTo(40, -8).curveTo(20, 2, -20, 2, -40, -8).closePath();
  p.endPath();
  p.noFill().line({{-38, -48}, {-26, -12}, {-14, -48}, {-2, -12}, {10, -48}, {22, -12}, {38, -46}},
                  4, pal.gold);
  p.fill(pal.cream).ellipse(0, -52, 40, 11);
  // The lower hoop spans y -14 to -7 and covers the cord's low turns at -12, so it has to follow
  // the cord.
  p.fill(pal.gold).roundRect(-42, -14, 84, 7, 3).roundRect(-42, -56, 84, 6, 3);
  return p.shape();
}

ShapeData lantern(const kit::Palette& pal) {
  Pen p(pal);
  p.line({{0, 0}, {0, 10}}, 3);
  // The glow fades to nothing at radius 44, the circle's own, so no edge shows. It comes before
  // the lantern to lie behind it, and reaches above the hook to y = -10.
  p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.55), kit::withAlpha(pal.goldLight, 0),
                       {0, 34}, 44);
  p.circle(0, 34, 44);
  p.outline().fill(pal.hollyDark).roundRect(-12, 8, 24, 8, 3);
  p.radial(pal.goldLight, pal.gold, {0, 34}, 20).roundRect(-13, 16, 26, 34, 9);
  p.fill(pal.hollyDark).roundRect(-12, 48, 24, 8, 3);
  return p.shape();
}

}  // namespace

// The shapes already have their joint or base at zero, hence Origin::joint throughout. Scenes
// refer to them by these strings, as scene 2 does with "jb_flute", so a name must change in both
// places.
void addInstruments(kit::PackBuilder& movie, const kit::Palette& pal) {
  const Point childWaist{0, -48}, childBelly{8, -60};
  movie.shape("jb_guitar", guitar(pal, childWaist, childBelly, 1.45, false), kit::Origin::joint);
  movie.shape("jb_banjo", guitar(pal, childWaist, childBelly, 1.45, true), kit::Origin::joint);
  movie.shape("jb_santa_guitar", guitar(pal, {0, -60}, {10, -104}, 2, false), kit::Origin::joint);
  movie.shape("jb_flute", flute(pal), kit::Origin::joint);
  movie.shape("jb_trumpet", trumpet(pal), kit::Origin::joint);
  movie.shape("jb_sax", sax(pal), kit::Origin::joint);
  movie.shape("jb_handbell", handbell(pal), kit::Origin::joint);
  movie.shape("jb_gift_held", heldGift(pal, {42, -164}, {84, -74}, 0.5, pal.teal),
              kit::Origin::joint);
  movie.shape("jb_hippo_gift", heldGift(pal, {40, -96}, {60, -34}, 0.42, pal.holly),
              kit::Origin::joint);
  movie.shape("jb_snowball", snowball(pal), kit::Origin::joint);
  movie.shape("jb_drum", drum(pal), kit::Origin::joint);
  movie.shape("jb_lantern", lantern(pal), kit::Origin::joint);
}

}  // namespace hh::movies
