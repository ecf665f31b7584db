// The snowman: two snowballs with a hat, a scarf and stick arms, about 240 units tall; origin
// at the bottom of his lower ball. Parts: body, arm_l, arm_r, head.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct SnowmanLook {
  Rgba hat, hatBand, scarf, scarfStripe, nose, arms;
};

// The gradient's centre sits up and to the left, about 0.53 r from the ball's own. The far rim is
// then 1.53 r away, so a radius of 1.5 r brings the full shade just about to the lower right edge.
void snowball(Pen& p, double cx, double cy, double r) {
  const kit::Palette& pal = p.palette();
  p.radial(pal.snow, pal.snowShade, {cx - r * 0.35, cy - r * 0.4}, r * 1.5).circle(cx, cy, r);
}

void body(Pen& p, const SnowmanLook& l) {
  const kit::Palette& pal = p.palette();
  snowball(p, 0, -50, 50);
  snowball(p, 0, -120, 36);
  for (double y : {-132.0, -112.0, -60.0}) {
    p.fill(pal.hairBlack).noOutline().circle(0, y, 5.5);
  }
  // The buttons leave the pen without an outline, so it must come back here or the scarf would be
  // drawn without an edge.
  p.outline();
  p.fill(l.scarf).roundPolygon({{8, -152}, {24, -150}, {30, -112}, {14, -110}}, 5);
  p.line({{16, -126}, {27, -128}}, 4, l.scarfStripe);
  p.fill(l.scarf).roundRect(-34, -158, 68, 16, 8);
  for (double x : {-18.0, -6.0, 6.0, 18.0}) p.line({{x, -154}, {x, -146}}, 4, l.scarfStripe);
}

// The shoulder at (-30, -126) lies 30.6 from the upper ball's centre, inside its radius of 36. It
// is also the joint given in addSnowman, so move the two together.
void arm(Pen& p, const SnowmanLook& l) {
  p.fill(l.arms).tube({{-30, -126}, {-56, -140}, {-78, -150}}, 6);
  p.tube({{-60, -142}, {-66, -160}}, 5);
  p.tube({{-70, -146}, {-86, -144}}, 5);
}

void head(Pen& p, const SnowmanLook& l) {
  const kit::Palette& pal = p.palette();
  snowball(p, 0, -180, 30);
  kit::eye(p, -11, -186, 12);
  kit::eye(p, 11, -186, 12);
  kit::cheek(p, -19, -172, 5);
  kit::cheek(p, 19, -172, 5);
  p.fill(l.nose).roundPolygon({{-2, -182}, {28, -174}, {-2, -170}}, 3);
  for (double x : {-10.0, -4.0, 4.0, 10.0}) {
    // The mouth turns up at its ends: x = 4 gives y = -164 and x = 10 gives -165.5, which is
    // higher.
    p.fill(pal.hairBlack).noOutline().circle(x, -163 + std::abs(x) * -0.25, 2.3);
  }
  p.outline();
  // Top hat with a band and a sprig of holly.
  p.fill(l.hat).roundRect(-22, -248, 44, 46, 6);
  p.fill(l.hatBand).rect(-22, -216, 44, 10);
  p.fill(l.hat).roundRect(-36, -210, 72, 10, 5);
  for (double turn : {-60.0, 50.0}) {
    // The scope undoes each turn, so the second leaf does not start from the first one's -60.
    auto s = p.scoped();
    p.fill(pal.pine).rotateAbout(turn, 12, -212).teardrop(12, -200, 5, 14);
  }
  p.fill(pal.holly).circle(12, -212, 4);
}

}  // namespace

void addSnowman(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.looks.at("snowman");
  // Filled by position in field order; all six are Rgba, so a swap would still compile.
  SnowmanLook look{c.color("hat", pal),         c.color("hatBand", pal), c.color("scarf", pal),
                   c.color("scarfStripe", pal), c.color("nose", pal),    c.color("arms", pal)};
  kit::Rig rig(pal, "snowman");
  rig.part(pb, "body", {0, 0}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "arm_l", {-30, -126}, [&](Pen& p) { arm(p, look); });
  // Mirroring comes before the drawing, which puts the shoulder on the joint at x = 30.
  rig.part(pb, "arm_r", {30, -126}, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(pb, "head", {0, -152}, [&](Pen& p) { head(p, look); });

  const kit::Params m = src.motions.at("snowman");
  const kit::Params idle = m.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"arm_l", "arm_r", "head"});
  pb.clip("snowman", still, kit::Origin::feet);

  const kit::Params wave = m.at("wave");
  kit::ClipBuilder waves = rig.clip(wave.integer("frames"));
  // arm_r is left out because the wave gives it its own motion below.
  breatheIdle(waves, idle, "body", {"arm_l", "head"});
  waves.find("arm_r").motion(
      motion::wave(wave.num("angle"), wave.integer("repeats"), wave.num("lift")));
  pb.clip("snowman_wave", waves, kit::Origin::feet);
}

}  // namespace hh::content
