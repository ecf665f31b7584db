// The squirrel: sitting up with an acorn, side view facing right, about 110 units tall to the
// top of its tail; origin under its hind foot. Parts: tail (behind), body, head. Clips:
// squirrel (idle), squirrel_flick (the tail flicks), squirrel_jump.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct SquirrelLook {
  Rgba coat, belly, tailTip, acorn, acornCap;
};

void tail(Pen& p, const SquirrelLook& l) {
  p.radial(kit::lighter(l.coat, 0.18), l.coat, {-40, -60}, 60);
  p.blob({{-12, -10},
          {-38, -10},
          {-56, -30},
          {-60, -62},
          {-52, -92},
          {-30, -110},
          {-8, -106},
          {-2, -90},
          {-16, -86},
          {-30, -76},
          {-30, -50},
          {-18, -30}});
  // A paler curl along the inside of the tail, so it reads as fluffy.
  p.line({{-22, -28}, {-40, -44}, {-44, -70}, {-34, -94}, {-18, -98}}, 7, l.tailTip);
}

void body(Pen& p, const SquirrelLook& l) {
  const kit::Palette& pal = p.palette();
  p.radial(kit::lighter(l.coat, 0.15), l.coat, {0, -40}, 50);
  p.blob({{-18, -4}, {-24, -28}, {-14, -52}, {6, -60}, {20, -46}, {22, -22}, {14, -3}});
  p.noOutline().fill(l.belly).ellipse(11, -30, 8, 19);
  p.outline().fill(l.coat).ellipse(-6, -17, 17, 15);  // haunch
  p.ellipse(8, -5, 15, 5.5);                          // hind foot
  // An acorn held up in both paws.
  p.outline().fill(l.acorn).ellipse(29, -32, 9.5, 10);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.6)).ellipse(25.5, -30, 2.2, 3.5);
  p.outline().fill(l.acornCap).roundRect(17, -45, 24, 10, 5);
  p.line({{29, -45}, {31, -51}}, 3.5);
  p.fill(l.coat).thinOutline().ellipse(20, -29, 5, 6).ellipse(38, -29, 5, 6);
}

void head(Pen& p, const SquirrelLook& l) {
  const kit::Palette& pal = p.palette();
  // The far ear peeks out behind the near one.
  p.fill(kit::darker(l.coat, 0.12)).roundPolygon({{0, -82}, {-2, -104}, {12, -88}}, 4);
  p.radial(kit::lighter(l.coat, 0.2), l.coat, {4, -82}, 34).circle(10, -72, 20);
  p.radial(kit::lighter(l.coat, 0.2), l.coat, {22, -74}, 20).ellipse(25, -67, 13, 10);
  p.fill(l.coat).roundPolygon({{4, -86}, {8, -110}, {20, -88}}, 4);
  p.noOutline().fill(l.tailTip).roundPolygon({{8, -88}, {10, -102}, {16, -89}}, 2);
  p.outline();
  p.fill(pal.eye).thinOutline().circle(37, -70, 4);
  kit::eye(p, 16, -77, 13);
  kit::cheek(p, 8, -62, 4.5);
  p.line({{28, -62}, {31, -60}, {35, -63}}, pal.outlineThin);
}

}  // namespace

void addSquirrel(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("squirrel");
  const kit::Params c = a.at("look");
  SquirrelLook look{c.color("coat", pal), c.color("belly", pal), c.color("tailTip", pal),
                    c.color("acorn", pal), c.color("acornCap", pal)};
  kit::Rig rig(pal, "squirrel");
  rig.part(pb, "tail", {-14, -12}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "body", {0, 0}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "head", {6, -56}, [&](Pen& p) { head(p, look); });

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"head"});
  still.find("tail").motion(motion::swing(idle.num("tailAngle"), idle.integer("repeats")));
  pb.clip("squirrel", still, kit::Origin::feet);

  // A quick flick of the tail, the head cocked to listen.
  const kit::Params flick = a.at("flick");
  kit::ClipBuilder flicks = rig.clip(flick.integer("frames"));
  flicks.find("tail").motion(motion::shake(flick.num("tailAngle"), flick.integer("repeats")));
  flicks.find("head").motion(motion::swing(flick.num("headAngle"), 1));
  pb.clip("squirrel_flick", flicks, kit::Origin::feet);

  const kit::Params jump = a.at("jump");
  pb.clip("squirrel_jump",
          wholeBody("squirrel", jump.integer("frames"),
                    motion::jump(jump.num("height"), jump.integer("repeats"))),
          kit::Origin::feet);
}

}  // namespace hh::content
