// The swan: gliding on water, side view facing right, about 125 units tall; origin at the
// waterline under its middle (the body sits on it, with ripples). Parts: neck (the neck and
// head, turning at the chest, behind the body), body, wing. Clips: swan (gliding with a gentle bob
// and rock), swan_flap (the wing lifts and beats).
#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct SwanLook {
  Rgba feathers, shade, beak, knob, water;
};

void body(Pen& p, const SwanLook& l) {
  p.radial(l.feathers, l.shade, {0, -40}, 70);
  p.blob({{-46, -8},
          {-60, -30},
          {-66, -46},
          {-44, -36},
          {-10, -40},
          {24, -38},
          {42, -22},
          {34, -4},
          {0, 0},
          {-30, 0}});
  // Ripples where it sits on the water.
  p.line({{-56, -2}, {-30, 0}, {0, 0}, {30, 0}, {48, -2}}, 4.5, l.water);
  p.line({{-72, 0}, {-62, -1}}, 3.5, l.water).line({{56, -1}, {66, 0}}, 3.5, l.water);
}

void neck(Pen& p, const SwanLook& l) {
  p.fill(l.feathers).tube({{20, -20}, {36, -52}, {32, -82}, {28, -100}, {36, -114}}, 24);
  p.radial(l.feathers, l.shade, {36, -124}, 30).ellipse(42, -114, 18, 15);
  p.fill(l.beak).roundPolygon({{50, -125}, {84, -112}, {52, -101}}, 5);
  p.fill(l.knob).roundPolygon({{50, -123}, {55, -121}, {55, -105}, {51, -103}}, 3);
  kit::eye(p, 40, -117, 13);
  kit::cheek(p, 40, -104, 4.5);
}

void wing(Pen& p, const SwanLook& l) {
  p.radial(l.feathers, l.shade, {-10, -54}, 50);
  p.blob({{16, -40}, {0, -58}, {-24, -66}, {-50, -62}, {-40, -48}, {-20, -30}, {8, -26}});
  p.thinOutline().line({{-36, -56}, {-18, -50}}, 2.5).line({{-26, -62}, {-4, -52}}, 2.5);
}

}  // namespace

void addSwan(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("swan");
  const kit::Params c = a.at("look");
  SwanLook look{c.color("feathers", pal), c.color("shade", pal), c.color("beak", pal),
                c.color("knob", pal), c.color("water", pal)};
  kit::Rig rig(pal, "swan");
  rig.part(pb, "neck", {26, -34}, [&](Pen& p) { neck(p, look); });
  rig.part(pb, "body", {0, 0}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "wing", {12, -34}, [&](Pen& p) { wing(p, look); });

  // Gliding: the whole swan rides a slow swell, rocking a little; the neck leans with it.
  const kit::Params idle = a.at("idle");
  int repeats = idle.integer("repeats");
  motion::Motion ride =
      motion::swing(idle.num("rock"), repeats) + motion::breathe(idle.num("bob"), 0, repeats);
  kit::ClipBuilder glide = rig.clip(idle.integer("frames"));
  turnGroup(glide, rig, {"body", "wing"}, ride, {0, 0});
  Placement neckRest = rig.rest("neck");
  glide.find("neck").motion(turnAbout(ride, {0, 0}, {neckRest.x, neckRest.y}) +
                            motion::swing(idle.num("neckAngle"), 1));
  pb.clip("swan", glide, kit::Origin::feet);

  // The wing lifts and beats while it glides on.
  const kit::Params flap = a.at("flap");
  kit::ClipBuilder flaps = rig.clip(flap.integer("frames"));
  int beats = flap.integer("repeats");
  motion::Motion bob = motion::breathe(idle.num("bob"), 0, 1);
  for (const char* part : {"body", "neck"}) flaps.find(part).motion(bob);
  flaps.find("wing").motion(bob + motion::wave(flap.num("angle"), beats, flap.num("lift")));
  pb.clip("swan_flap", flaps, kit::Origin::feet);
}

}  // namespace hh::content
