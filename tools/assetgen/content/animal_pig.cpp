// The pig: a round pink piglet, front view, about 115 units tall; origin between its
// trotters. Parts: tail (a curl peeking out behind), leg_l, leg_r, body, head; _l is the
// viewer's left. Clips: pig (idle), pig_bounce, pig_squash.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// Draws the pig from five parts and builds its idle, bouncing and squashing clips. addPig makes a
// PigLook from the "pig" entry for the drawing functions and stacks the parts from the tail at the
// back to the head in front. Only the idle clip moves parts separately; the other two apply one
// motion to the whole figure by name.
struct PigLook {
  Rgba skin, snout, ears, hooves;
};

void tail(Pen& p, const PigLook& l) {
  // The tube starts at the tail's joint, inside the body's outline, which reaches x 38, so only
  // the curl beyond that peeks out.
  p.fill(l.skin).tube({{30, -42}, {44, -44}, {51, -54}, {45, -61}}, 5);
}

// The left leg; the right one is its mirror image.
void leg(Pen& p, const PigLook& l) {
  p.fill(l.skin).roundRect(-30, -34, 20, 30, 8);
  // The hoof overlaps the leg by 7 units (-11 to -4) and is 1 unit wider on each side. The line
  // below marks the cleft at its middle, -31 + 11 = -20.
  p.fill(l.hooves).roundRect(-31, -11, 22, 11, 4);
  p.line({{-20, -10}, {-20, -2}}, p.palette().outlineThin);
}

void body(Pen& p, const PigLook& l) {
  p.radial(kit::lighter(l.skin, 0.2), l.skin, {-12, -62}, 56).ellipse(0, -46, 38, 30);
  p.noOutline().fill(kit::lighter(l.skin, 0.3)).ellipse(0, -36, 20, 12);
  p.outline();
}

void head(Pen& p, const PigLook& l) {
  // Ears that flop forward at the top.
  for (int side : {-1, 1}) {
    // Limits the mirror to the right ear. If it lasted, the head painted after the loop would be
    // flipped too, and its highlight at x -10 would move to the other side.
    auto s = p.scoped();
    if (side > 0) p.mirrorX();
    p.fill(l.ears).roundPolygon({{-16, -110}, {-40, -120}, {-34, -92}}, 6);
  }
  // Covers the roots of both ears.
  p.radial(kit::lighter(l.skin, 0.22), l.skin, {-10, -96}, 50).circle(0, -82, 32);
  kit::eye(p, -14, -90, 14);
  kit::eye(p, 14, -90, 14);
  p.fill(l.snout).ellipse(0, -75, 15, 10.5);
  p.noOutline().fill(kit::darker(l.snout, 0.35)).ellipse(-5, -75, 2.8, 4).ellipse(5, -75, 2.8, 4);
  p.outline();
  kit::smile(p, 0, -62, 14, 4);
  kit::cheek(p, -23, -72, 6);
  kit::cheek(p, 23, -72, 6);
}

}  // namespace

void addPig(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("pig");
  const kit::Params c = a.at("look");
  PigLook look{c.color("skin", pal), c.color("snout", pal), c.color("ears", pal),
               c.color("hooves", pal)};
  kit::Rig rig(pal, "pig");
  rig.part(pb, "tail", {30, -42}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "leg_l", {-20, -30}, [&](Pen& p) { leg(p, look); });
  // Mirroring flips the drawing, not the joint, which is given here on the right side already.
  rig.part(pb, "leg_r", {20, -30}, [&](Pen& p) { p.mirrorX(), leg(p, look); });
  rig.part(pb, "body", {0, -18}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "head", {0, -58}, [&](Pen& p) { head(p, look); });

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"head"});
  // The angle is a setting, but the count of two shakes per clip is fixed here.
  still.find("tail").motion(motion::shake(idle.num("tailAngle"), 2));
  pb.clip("pig", still, kit::Origin::feet);

  const kit::Params bounce = a.at("bounce");
  pb.clip("pig_bounce",
          wholeBody("pig", bounce.integer("frames"),
                    motion::jump(bounce.num("height"), bounce.integer("repeats"))),
          kit::Origin::feet);

  const kit::Params squash = a.at("squash");
  pb.clip("pig_squash",
          wholeBody("pig", squash.integer("frames"),
                    motion::squash(squash.num("amount"), squash.integer("repeats"))),
          kit::Origin::feet);
}

}  // namespace hh::content
