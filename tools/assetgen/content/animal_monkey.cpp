// The monkey: standing, front view, about 165 units tall; origin between its feet. Parts:
// tail (behind), leg_l, leg_r, body, arm_l, arm_r, head; _l is the viewer's left. Clips:
// monkey (idle, the tail curling), monkey_clap, monkey_jump.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// Draws the monkey from seven parts and builds its idle, clapping and jumping clips. addMonkey
// makes a MonkeyLook from the "monkey" entry, and the drawing functions use it to paint each part
// in figure coordinates. Only the left arm and leg are drawn by hand; the right ones run the same
// code through a mirrored pen. Idle and clap move parts separately, while the jump moves the whole
// figure by name.
struct MonkeyLook {
  Rgba fur, face, inner;
};

void tail(Pen& p, const MonkeyLook& l) {
  p.fill(l.fur).tube({{16, -34}, {48, -30}, {70, -46}, {76, -74}, {66, -96}, {50, -96}, {46, -82}},
                     7);
}

// The left leg; the right one is its mirror image.
void leg(Pen& p, const MonkeyLook& l) {
  p.fill(l.fur).tube({{-13, -46}, {-17, -26}, {-18, -12}}, 17);
  // The foot is centred 3 units outside the end of the leg, so the toes point outward, and its
  // edge meets the ground.
  p.fill(l.face).ellipse(-21, -7, 14, 7.5);
}

void body(Pen& p, const MonkeyLook& l) {
  p.radial(kit::lighter(l.fur, 0.16), l.fur, {-8, -84}, 56);
  p.blob(
      {{0, -104}, {22, -98}, {30, -70}, {26, -44}, {0, -34}, {-26, -44}, {-30, -70}, {-22, -98}});
  p.noOutline().fill(l.face).ellipse(0, -62, 17, 21);
  p.outline();
}

// The left arm, long and hanging; the right one is its mirror image.
void arm(Pen& p, const MonkeyLook& l) {
  p.fill(l.fur).tube({{-22, -94}, {-38, -78}, {-44, -56}}, 13);
  // The hand's radius of 9 reaches back over the end of the arm, 6 units above its centre, and
  // hides it.
  p.fill(l.face).circle(-44, -50, 9);
}

void head(Pen& p, const MonkeyLook& l) {
  for (int side : {-1, 1}) {
    double s = side;
    // Ears come before the skull, which covers their inner side: each spans 22 to 50 units from
    // the middle and the skull reaches 33, so about 17 units stick out.
    p.fill(l.fur).circle(s * 36, -132, 14);
    p.noOutline().fill(l.inner).circle(s * 37, -132, 8);
    p.outline();
  }
  p.radial(kit::lighter(l.fur, 0.18), l.fur, {-10, -150}, 50).circle(0, -134, 33);
  // A tuft on top.
  p.fill(l.fur).blob({{-8, -164}, {-2, -176}, {6, -172}, {10, -162}});
  p.noOutline().radial(kit::lighter(l.face, 0.3), l.face, {-6, -132}, 34);
  // The two eye rounds and the muzzle form one path, so a single gradient runs across the whole
  // face patch.
  p.beginPath().circle(-12, -136, 14).circle(12, -136, 14).ellipse(0, -118, 23, 16).endPath();
  p.outline();
  kit::eye(p, -12, -137, 15);
  kit::eye(p, 12, -137, 15);
  kit::cheek(p, -20, -119, 5.5);
  kit::cheek(p, 20, -119, 5.5);
  p.noOutline().fill(kit::darker(l.face, 0.3)).ellipse(-4, -124, 2, 2.5).ellipse(4, -124, 2, 2.5);
  p.outline();
  kit::smile(p, 0, -115, 20, 6);
}

// These match the first point of the arm's tube, mirrored for the right side. Move them together
// with arm(), or the arms will turn about a point off the shoulder.
constexpr Point kShoulderL{-22, -94}, kShoulderR{22, -94};

}  // namespace

void addMonkey(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("monkey");
  const kit::Params c = a.at("look");
  MonkeyLook look{c.color("fur", pal), c.color("face", pal), c.color("inner", pal)};
  kit::Rig rig(pal, "monkey");
  rig.part(pb, "tail", {16, -34}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "leg_l", {-13, -46}, [&](Pen& p) { leg(p, look); });
  // The mirror must be set before leg() draws. It flips only the drawing, so the joint is written
  // out with its x already positive.
  rig.part(pb, "leg_r", {13, -46}, [&](Pen& p) { p.mirrorX(), leg(p, look); });
  rig.part(pb, "body", {0, -36}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "arm_l", kShoulderL, [&](Pen& p) { arm(p, look); });
  rig.part(pb, "arm_r", kShoulderR, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(pb, "head", {0, -102}, [&](Pen& p) { head(p, look); });

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"arm_l", "arm_r", "head"});
  // The tail is not in the breathing list above; it gets only this swing.
  still.find("tail").motion(motion::swing(idle.num("tailAngle"), idle.integer("repeats")));
  pb.clip("monkey", still, kit::Origin::feet);

  // Clapping above the tummy, the head bobbing along.
  const kit::Params clap = a.at("clap");
  int repeats = clap.integer("repeats");
  double angle = clap.num("angle");
  kit::ClipBuilder claps = rig.clip(clap.integer("frames"));
  // Opposite angles on mirrored arms bring the hands towards each other, and the shared repeat
  // count keeps the head bobbing on the claps.
  claps.find("arm_l").motion(motion::clap(-angle, repeats));
  claps.find("arm_r").motion(motion::clap(angle, repeats));
  claps.find("head").motion(motion::bounce(clap.num("bob"), repeats));
  // The angle comes from the idle settings, so tuning the idle tail also changes it here.
  claps.find("tail").motion(motion::swing(idle.num("tailAngle"), 1));
  pb.clip("monkey_clap", claps, kit::Origin::feet);

  const kit::Params jump = a.at("jump");
  pb.clip("monkey_jump",
          wholeBody("monkey", jump.integer("frames"),
                    motion::jump(jump.num("height"), jump.integer("repeats"))),
          kit::Origin::feet);
}

}  // namespace hh::content
