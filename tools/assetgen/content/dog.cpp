// The dog: a small friendly pup, side view facing right, about 125 units tall; origin between
// its paws. Parts: leg_bl, leg_fl (far, shaded), tail, body, leg_br, leg_fr, head.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// Filled by position in addDog, so the order here must match the order of the colours there.
struct DogLook {
  Rgba coat, ears, muzzle, collar, tag;
};

// x is the hip. The paw's centre lies 4 further right, the way the dog faces: for x = 30 it spans
// 24 to 44. Far legs get darker coat and paw colours to set them back.
void leg(Pen& p, const DogLook& l, double x, bool far) {
  Rgba c = far ? kit::darker(l.coat, 0.15) : l.coat;
  p.fill(c).tube({{x, -38}, {x + 1, -12}}, 16);
  p.fill(far ? kit::darker(l.muzzle, 0.12) : l.muzzle).ellipse(x + 4, -6, 10, 6.5);
}

void body(Pen& p, const DogLook& l) {
  p.radial(kit::lighter(l.coat, 0.15), l.coat, {-6, -66}, 52);
  p.blob({{-42, -48}, {-30, -64}, {0, -66}, {30, -64}, {44, -48}, {36, -28}, {0, -24}, {-34, -28}});
  p.noOutline().fill(l.muzzle).ellipse(6, -30, 22, 5);
}

void tail(Pen& p, const DogLook& l) {
  p.fill(l.coat).tube({{-38, -52}, {-52, -66}, {-52, -84}}, 11);
}

void head(Pen& p, const DogLook& l) {
  const kit::Palette& pal = p.palette();
  // The collar belongs to the head part so that it turns with the head. It is drawn first, and the
  // head circle, which reaches down to y = -59, covers its upper end.
  p.fill(l.collar).tube({{26, -72}, {36, -52}}, 10);
  p.radial(kit::lighter(l.coat, 0.18), l.coat, {36, -104}, 44).circle(46, -90, 31);
  p.fill(l.muzzle).ellipse(70, -80, 19, 14);
  p.fill(pal.eye).ellipse(86, -87, 8, 6.5);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.8)).ellipse(84, -89, 3, 1.8);
  p.outline();
  // The tongue precedes the mouth line, which crosses its top edge. It ends at y = -58, 8 below
  // the muzzle, so it appears to hang out.
  p.fill(pal.softPink).roundRect(63, -75, 12, 17, 6);
  p.line({{60, -74}, {70, -71}, {80, -76}}, pal.outlineThin);
  kit::eye(p, 54, -98, 16);
  kit::cheek(p, 60, -82, 5.5);
  // Drawn after the face so that the ear flops over the side of the head.
  p.fill(l.ears).blob({{26, -118}, {38, -120}, {40, -100}, {32, -74}, {20, -78}, {18, -102}});
  p.fill(l.tag).circle(38, -54, 6.5);
}

}  // namespace

void addDog(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.looks.at("dog");
  DogLook look{c.color("coat", pal), c.color("ears", pal), c.color("muzzle", pal),
               c.color("collar", pal), c.color("tag", pal)};
  kit::Rig rig(pal, "dog");
  // The far legs and the tail are registered before the body and so lie behind it; the near legs
  // follow it. Each x appears twice, in the joint and in the drawing call, and both must agree or
  // the leg would turn about a point beside its hip.
  rig.part(pb, "leg_bl", {-22, -38}, [&](Pen& p) { leg(p, look, -22, true); });
  rig.part(pb, "leg_fl", {30, -38}, [&](Pen& p) { leg(p, look, 30, true); });
  rig.part(pb, "tail", {-38, -52}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "body", {0, -26}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "leg_br", {-30, -38}, [&](Pen& p) { leg(p, look, -30, false); });
  rig.part(pb, "leg_fr", {22, -38}, [&](Pen& p) { leg(p, look, 22, false); });
  rig.part(pb, "head", {32, -58}, [&](Pen& p) { head(p, look); });

  const kit::Params m = src.motions.at("dog");
  const kit::Params idle = m.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"head", "tail"});
  // The tail has its own repeat count, so it can wag faster than the dog breathes.
  still.find("tail").motion(motion::swing(idle.num("tailAngle"), idle.integer("tailRepeats")));
  pb.clip("dog", still, kit::Origin::feet);

  const kit::Params jump = m.at("jump");
  // The jump moves the idle clip registered above as "dog", so the pup goes on breathing and
  // wagging in the air. Renaming that clip means changing the name here too.
  pb.clip("dog_jump",
          wholeBody("dog", jump.integer("frames"),
                    motion::jump(jump.num("height"), jump.integer("repeats"))),
          kit::Origin::feet);
}

}  // namespace hh::content
