// The rabbit: sitting, front view, about 145 units tall to the ear tips; origin between its
// feet. Parts: body, ear_l, ear_r (behind the head), head. Clips: rabbit (idle, the ears
// twitch), rabbit_hop.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// Builds the rabbit and its two clips from the colours and timings in the animal settings.
// addRabbit fills a RabbitLook, and the drawing functions paint with it in one shared space where
// y is negative above the feet. Each drawing becomes a rig part with the joint it turns about. The
// idle then finds those parts by name and gives them motions, while the hop moves the figure as a
// whole.
struct RabbitLook {
  Rgba coat, inner, belly, nose;
};

void body(Pen& p, const RabbitLook& l) {
  p.radial(kit::lighter(l.coat, 0.3), l.coat, {-10, -40}, 56);
  p.blob({{-28, -3},
          {-36, -22},
          {-29, -42},
          {-15, -54},
          {15, -54},
          {29, -42},
          {36, -22},
          {28, -3},
          {0, 0}});
  p.noOutline().fill(l.belly).ellipse(0, -24, 17, 19);
  p.outline().fill(l.coat).ellipse(-18, -8, 15, 8).ellipse(18, -8, 15, 8);  // hind feet
  p.noOutline().fill(l.inner);
  for (double x : {-18.0, 18.0}) p.ellipse(x, -7, 5, 3);
}

// The left ear; the right one is its mirror image.
void ear(Pen& p, const RabbitLook& l) {
  // The tilt turns about (-12, -96), the same point addRabbit gives as this ear's joint, so the
  // two must change together. Untilted, the ear ends at y -95, below the head's top at -104, so
  // the head covers its base while it swings.
  p.rotateAbout(-9, -12, -96);
  p.radial(kit::lighter(l.coat, 0.3), l.coat, {-16, -128}, 30).ellipse(-15, -121, 11, 26);
  p.noOutline().fill(l.inner).ellipse(-15, -118, 5, 18);
}

void head(Pen& p, const RabbitLook& l) {
  const kit::Palette& pal = p.palette();
  p.radial(kit::lighter(l.coat, 0.35), l.coat, {-10, -90}, 44);
  p.blob({{0, -104},
          {20, -100},
          {31, -88},
          {33, -72},
          {25, -58},
          {0, -51},
          {-25, -58},
          {-33, -72},
          {-31, -88},
          {-20, -100}});
  kit::eye(p, -12, -82, 16);
  kit::eye(p, 12, -82, 16);
  kit::cheek(p, -21, -68, 6);
  kit::cheek(p, 21, -68, 6);
  // Buck teeth under a small twitchy mouth.
  p.fill(pal.snow).thinOutline().roundRect(-4, -65, 8, 6.5, 2);
  // The tooth block spans y -65 to -58.5, and this line splits it into two teeth.
  p.line({{0, -64}, {0, -59.5}}, 1.8);
  p.line({{-7, -65}, {-3.5, -63.5}, {0, -67}, {3.5, -63.5}, {7, -65}}, pal.outlineThin);
  p.fill(l.nose).roundPolygon({{-5, -72}, {5, -72}, {0, -66.5}}, 2.5);
  for (int side : {-1, 1}) {
    double s = side;
    p.line({{s * 27, -70}, {s * 42, -73}}, 2).line({{s * 27, -66}, {s * 41, -64}}, 2);
  }
}

}  // namespace

void addRabbit(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("rabbit");
  const kit::Params c = a.at("look");
  RabbitLook look{c.color("coat", pal), c.color("inner", pal), c.color("belly", pal),
                  c.color("nose", pal)};
  kit::Rig rig(pal, "rabbit");
  rig.part(pb, "body", {0, 0}, [&](Pen& p) { body(p, look); });
  rig.part(pb, "ear_l", {-12, -96}, [&](Pen& p) { ear(p, look); });
  // Mirroring takes the joint (-12, -96) to (12, -96), so moving one ear's joint means moving the
  // other's too.
  rig.part(pb, "ear_r", {12, -96}, [&](Pen& p) { p.mirrorX(), ear(p, look); });
  rig.part(pb, "head", {0, -54}, [&](Pen& p) { head(p, look); });

  // Idle: breathing, one ear twitches and the other leans.
  const kit::Params idle = a.at("idle");
  int repeats = idle.integer("repeats");
  double bob = idle.num("bob"), ears = idle.num("earAngle");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  breatheIdle(still, idle, "body", {"head"});
  // Only the head is passed to breatheIdle, so each ear adds the breathing itself to stay with the
  // head. With earAngle 10, this ear swings by -6 and the other shakes by 10.
  still.find("ear_l").motion(motion::breathe(bob, 0, repeats) + motion::swing(-ears * 0.6, 1));
  still.find("ear_r").motion(motion::breathe(bob, 0, repeats) + motion::shake(ears, 2));
  pb.clip("rabbit", still, kit::Origin::feet);

  const kit::Params hop = a.at("hop");
  pb.clip("rabbit_hop",
          wholeBody("rabbit", hop.integer("frames"),
                    motion::jump(hop.num("height"), hop.integer("repeats"))),
          kit::Origin::feet);
}

}  // namespace hh::content
