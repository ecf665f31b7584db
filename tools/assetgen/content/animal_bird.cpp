// The small round birds: a robin and a bluebird, drawn from one plump figure with their own
// colours. Side view facing right, about 80 units tall; origin between the feet. Parts: legs,
// tail, body (with the head), wing. Clips: robin, robin_flap, robin_hop, and the same for the
// bluebird.
#include "tools/assetgen/content/bird.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

void legs(Pen& p, const BirdLook& l) {
  for (double x : {-7.0, 7.0}) {
    p.line({{x, -18}, {x, -3}}, 4.5, l.legs);
    p.line({{x - 5, -1.5}, {x, -3}, {x + 7, -1}}, 4, l.legs);
  }
}

void tail(Pen& p, const BirdLook& l) {
  p.fill(l.wing).roundPolygon({{-24, -30}, {-50, -56}, {-56, -46}, {-30, -20}}, 5);
  p.fill(l.back).roundPolygon({{-24, -28}, {-52, -44}, {-52, -34}, {-28, -18}}, 5);
}

void body(Pen& p, const BirdLook& l) {
  p.radial(kit::lighter(l.back, 0.2), l.back, {-4, -66}, 60);
  p.blob({{-30, -36}, {-22, -62}, {2, -80}, {26, -74}, {36, -52}, {30, -28}, {8, -14}, {-18, -16}});
  // The breast, then the pale belly under it, both inside the round body.
  p.noOutline().fill(l.breast).ellipse(16, -38, 18, 21);
  p.fill(l.belly).ellipse(8, -22, 16, 7);
  p.outline().fill(l.beak).roundPolygon({{28, -66}, {52, -56}, {28, -46}}, 4);
  kit::eye(p, 18, -60, 13);
  kit::cheek(p, 24, -48, 4);
}

void wing(Pen& p, const BirdLook& l) {
  p.rotateAbout(-14, -4, -48);
  p.radial(kit::lighter(l.wing, 0.16), l.wing, {-8, -50}, 26);
  p.blob({{-4, -52}, {-22, -50}, {-34, -38}, {-28, -30}, {-12, -30}, {4, -40}});
  p.thinOutline().line({{-24, -38}, {-14, -36}}, 2.5).line({{-20, -44}, {-8, -43}}, 2.5);
}

}  // namespace

BirdLook birdLook(const kit::Params& p, const kit::Palette& pal) {
  return BirdLook{p.color("back", pal),  p.color("wing", pal), p.color("breast", pal),
                  p.color("belly", pal), p.color("beak", pal), p.color("legs", pal)};
}

void addBirdFigure(kit::PackBuilder& pb, const Sources& src, const std::string& name,
                   const BirdLook& look) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("birds");
  kit::Rig rig(pal, name);
  rig.part(pb, "legs", {0, -18}, [&](Pen& p) { legs(p, look); });
  rig.part(pb, "tail", {-26, -26}, [&](Pen& p) { tail(p, look); });
  rig.part(pb, "body", {0, -16}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "wing", {-2, -48}, [&](Pen& p) { wing(p, look); });

  // Idle: a puffed breath, the tail bobbing.
  const kit::Params idle = a.at("idle");
  int repeats = idle.integer("repeats");
  motion::Motion carried = motion::breathe(idle.num("bob"), 0, repeats);
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"wing"});
  still.find("tail").motion(carried + motion::swing(idle.num("tailAngle"), 2 * repeats));
  pb.clip(name, still, kit::Origin::feet);

  // Flapping: quick beats of the wing lift the whole bird a little off the ground, the tail
  // flicking with them.
  const kit::Params flap = a.at("flap");
  kit::ClipBuilder flaps = rig.clip(flap.integer("frames"));
  int beats = flap.integer("repeats");
  motion::Motion lift = motion::bounce(flap.num("lift"), beats);
  for (const char* part : {"legs", "body"}) flaps.find(part).motion(lift);
  flaps.find("wing").motion(lift + motion::flap(flap.num("angle"), beats));
  flaps.find("tail").motion(lift + motion::flap(flap.num("tailAngle"), beats));
  pb.clip(name + "_flap", flaps, kit::Origin::feet);

  const kit::Params hop = a.at("hop");
  pb.clip(name + "_hop",
          wholeBody(name, hop.integer("frames"),
                    motion::jump(hop.num("height"), hop.integer("repeats"))),
          kit::Origin::feet);
}

void addBirds(kit::PackBuilder& pb, const Sources& src) {
  const kit::Params looks = src.animals.at("birds").at("looks");
  for (const std::string name : {"robin", "bluebird"})
    addBirdFigure(pb, src, name, birdLook(looks.at(name), src.palette));
}

}  // namespace hh::content
