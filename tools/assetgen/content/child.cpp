// The children: a girl and a boy in winter clothes, drawn from one figure with their own
// colours and hair. Front view, about 205 units tall with the hat; origin between the feet.
// Parts: leg_l, leg_r, body (coat and scarf), arm_l, arm_r, head; _l is the viewer's left.
#include "tools/assetgen/content/child.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

}  // namespace

ChildLook childLook(const kit::Params& p, const kit::Palette& pal) {
  // The values go in by position and must follow the field order of ChildLook. Eleven neighbours
  // share the type Rgba, so the compiler cannot catch a swap.
  return ChildLook{p.color("skin", pal),  p.color("hair", pal),        p.color("coat", pal),
                   p.color("hat", pal),   p.color("hatCuff", pal),     p.color("pompom", pal),
                   p.color("scarf", pal), p.color("scarfStripe", pal), p.color("mittens", pal),
                   p.color("legs", pal),  p.color("boots", pal),       p.str("hairStyle")};
}

namespace {

// Joints are given in the figure's own coordinates, right-hand ones included, and should stay on
// the matching limb: the leg spans x from -23 to -4, so its middle, -13.5, lies close to the hip
// at -13.
constexpr Point kHipL{-13, -48}, kHipR{13, -48}, kWaist{0, -48};
constexpr Point kShoulderL{-25, -102}, kShoulderR{25, -102}, kNeck{0, -108};

// The left leg; the right one is its mirror image.
void leg(Pen& p, const ChildLook& look) {
  // The leg starts at -56, above the coat's hem at -42. The body is registered after the legs, so
  // the coat covers the top of the leg and no gap opens at the hip.
  p.fill(look.legs).roundRect(-23, -56, 19, 44, 8);
  p.fill(look.boots).blob({{-31, -4}, {-27, -20}, {-13, -24}, {-3, -16}, {-3, -3}, {-16, 0}});
}

void coat(Pen& p, const ChildLook& look) {
  const kit::Palette& pal = p.palette();
  p.linear(kit::lighter(look.coat, 0.12), look.coat, {0, -110}, {0, -50});
  p.roundPolygon({{-27, -112}, {27, -112}, {42, -42}, {-42, -42}}, 14);
  p.thinOutline().line({{0, -100}, {0, -50}}, pal.outlineThin);
  p.fill(pal.gold).circle(0, -88, 4.5).circle(0, -70, 4.5);
  // The trim takes the hat cuff's colour, so a change to hatCuff recolours both. It runs from y =
  // -54 to -39 and hides the hem at -42.
  p.outline().fill(look.hatCuff).roundRect(-45, -54, 90, 15, 7.5);
}

void scarf(Pen& p, const ChildLook& look) {
  const kit::Palette& pal = p.palette();
  // The hanging end comes first, because the band around the neck, from y = -113 to -95, has to
  // cover its top edge at -110.
  p.fill(look.scarf).roundPolygon({{6, -110}, {22, -108}, {28, -70}, {12, -66}}, 5);
  p.line({{13, -82}, {25, -84}}, 4, look.scarfStripe);
  p.line({{11, -94}, {23, -96}}, 4, look.scarfStripe);
  p.line({{15, -66}, {16, -60}}, pal.outlineThin).line({{21, -67}, {22, -61}}, pal.outlineThin);
  p.fill(look.scarf).roundRect(-32, -113, 64, 18, 9);
  for (double x : {-17.0, -5.0, 7.0, 19.0}) {
    p.line({{x, -108}, {x, -100}}, 4, look.scarfStripe);
  }
}

// The left arm; the right one is its mirror image.
void arm(Pen& p, const ChildLook& look) {
  p.fill(look.coat).tube({{-26, -100}, {-37, -82}, {-44, -66}}, 17);
  // The thumb is drawn before the palm so that the palm covers the join: the thumb spans x from
  // -42 to -32, the palm from -56 to -36.
  p.fill(look.mittens).ellipse(-37, -61, 5, 6.5);
  p.circle(-46, -58, 10);
}

void pompom(Pen& p, double cx, double cy, double r, Rgba color) {
  // The gradient's centre sits up and to the left by 0.3 of the radius, as if lit from there. For
  // the hat's pompom, with r = 12 at (0, -203), that is (-3.6, -206.6) with a reach of 15.6.
  p.radial(color, kit::darker(color, 0.1), {cx - r * 0.3, cy - r * 0.3}, r * 1.3).circle(cx, cy, r);
}

void head(Pen& p, const ChildLook& look) {
  const kit::Palette& pal = p.palette();
  // Bunches go down before the face and hat, which then overlap their inner ends. Any style other
  // than "pigtails" gets no bunches and the short tufts below; an unknown name is not reported
  // here.
  if (look.hairStyle == "pigtails") {
    // Bunches that stick out below the hat, tied with red bands.
    for (int side : {-1, 1}) {
      auto s = p.scoped();
      if (side > 0) p.mirrorX();
      p.rotateAbout(55, -36, -152).fill(look.hair).teardrop(-36, -130, 12, 26);
      p.fill(pal.holly).circle(-37, -152, 5);
    }
  }
  // The ears come before the face, whose edge at this height is about 39 from the middle, so
  // roughly the outer half of each ear stays visible.
  p.fill(look.skin).circle(-39, -138, 8).circle(39, -138, 8);
  p.radial(kit::lighter(look.skin, 0.18), look.skin, {-12, -160}, 55).circle(0, -146, 40);
  // Hair below the hat: a wavy fringe for the girl, tufts for the boy.
  p.fill(look.hair);
  if (look.hairStyle == "pigtails") {
    // The outline runs up to -180 only to leave no skin under the hat. The hat and its cuff, which
    // ends at -158, cover the upper part, so just the wavy lower edge shows.
    p.blob({{-40, -146},
            {-37, -170},
            {0, -180},
            {37, -170},
            {40, -146},
            {31, -150},
            {19, -153},
            {7, -149},
            {-5, -153},
            {-17, -149},
            {-29, -153}});
  } else {
    p.blob({{-40, -148},
            {-36, -172},
            {0, -180},
            {36, -172},
            {40, -150},
            {33, -156},
            {24, -152},
            {14, -158},
            {3, -151},
            {-9, -158},
            {-21, -152},
            {-32, -157}});
  }
  // Knitted hat with a cuff and a pompom.
  p.fill(look.hat)
      .moveTo(-41, -166)
      .curveTo(-41, -190, -24, -201, 0, -201)
      .curveTo(24, -201, 41, -190, 41, -166)
      .closePath()
      .endPath();
  p.outline().fill(look.hatCuff).roundRect(-45, -174, 90, 16, 8);
  pompom(p, 0, -203, 12, look.pompom);
  // Face.
  kit::eye(p, -14, -136, 17);
  kit::eye(p, 14, -136, 17);
  kit::cheek(p, -26, -123, 7);
  kit::cheek(p, 26, -123, 7);
  {
    // The scope keeps the missing outline and the darker fill to the nose, so the smile is drawn
    // with the earlier settings.
    auto s = p.scoped();
    p.noOutline().fill(kit::darker(look.skin, 0.18)).ellipse(0, -127, 3.5, 2.6);
  }
  kit::smile(p, 0, -120, 18, 5);
}

}  // namespace

kit::Rig drawChild(kit::PackBuilder& pb, const kit::Palette& pal, const std::string& name,
                   const ChildLook& look) {
  // Parts are registered from back to front: legs, then body, then arms, then head. Changing the
  // order changes what overlaps what.
  kit::Rig rig(pal, name);
  rig.part(pb, "leg_l", kHipL, [&](Pen& p) { leg(p, look); });
  // The mirroring must come before the drawing call, as leg only knows the left side. The joint is
  // not mirrored for us, hence kHipR.
  rig.part(pb, "leg_r", kHipR, [&](Pen& p) { p.mirrorX(), leg(p, look); });
  // Coat and scarf form one part, scarf on top, so the scarf stretches with the coat when the body
  // breathes.
  rig.part(pb, "body", kWaist, [&](Pen& p) { coat(p, look), scarf(p, look); });
  rig.part(pb, "arm_l", kShoulderL, [&](Pen& p) { arm(p, look); });
  rig.part(pb, "arm_r", kShoulderR, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(pb, "head", kNeck, [&](Pen& p) { head(p, look); });
  return rig;
}

namespace {

// The legs are missing on purpose: they stay planted while the upper parts rise with the breath.
const std::vector<std::string> kCarried = {"arm_l", "arm_r", "head"};

}  // namespace

void addChildren(kit::PackBuilder& pb, const Sources& src) {
  const kit::Params m = src.motions.at("child");
  const kit::Params idle = m.at("idle");
  // Each name serves as the key in the looks, the prefix of the parts and the name of the idle
  // clip. The explicit std::string matters, since name + "_clap" would not compile with plain
  // character pointers.
  for (const std::string name : {"girl", "boy"}) {
    kit::Rig rig =
        drawChild(pb, src.palette, name, childLook(src.looks.at("children").at(name), src.palette));
    kit::ClipBuilder still = rig.clip(idle.integer("frames"));
    breatheIdle(still, idle, "body", kCarried);
    pb.clip(name, still, kit::Origin::feet);

    // Claps in front of the chest.
    const kit::Params clap = m.at("clap");
    kit::ClipBuilder claps = rig.clip(clap.integer("frames"));
    double angle = clap.num("angle");
    int repeats = clap.integer("repeats");
    // The arms are mirror images, so they need opposite signs to meet: an angle of 30 gives -30 on
    // the left and 30 on the right. The head's bounce uses the same repeat count to keep time.
    claps.find("arm_l").motion(motion::clap(-angle, repeats));
    claps.find("arm_r").motion(motion::clap(angle, repeats));
    claps.find("head").motion(motion::bounce(3, repeats));
    pb.clip(name + "_clap", claps, kit::Origin::feet);

    // Waves hello with the right arm.
    const kit::Params wave = m.at("wave");
    kit::ClipBuilder waves = rig.clip(wave.integer("frames"));
    // The breathing reuses the idle settings over the wave's own frame count. The right arm is not
    // listed as carried because it gets its own motion next.
    breatheIdle(waves, idle, "body", {"arm_l", "head"});
    // The lift is negated because up is negative y in these drawings, so the motion data can state
    // it as a positive number.
    waves.find("arm_r").motion(
        motion::wave(wave.num("angle"), wave.integer("repeats"), -wave.num("lift")));
    pb.clip(name + "_wave", waves, kit::Origin::feet);
  }
}

}  // namespace hh::content
