// The fox: side view facing right, about 125 units tall to its ears standing and 160 sitting;
// origin between its paws. Standing parts: leg_bl, leg_fl (far, shaded), tail, body, leg_br,
// leg_fr, head. Sitting parts (fox_sit_*): tail, body, and the same head raised. Clips: fox
// (idle), fox_walk, fox_sit (sitting up, the tail tip flicking).
#include "tools/assetgen/content/animal_common.h"
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// Draws the fox as flat vector parts and registers its three clips with the pack. addFox reads
// colours and motion settings from the "fox" entry, packs the colours into a FoxLook and passes it
// to the drawing functions, which work in figure coordinates with the ground at y 0 and negative y
// upward. Parts are added from back to front, each with the joint it turns about. A first rig
// feeds the idle and walk clips; a second one has its own sitting tail and body but borrows the
// finished standing head by name.
struct FoxLook {
  Rgba coat, white, socks, nose;
};

// Neck joints for the two poses. kNeck is also the centre that head() scales about, so the neck
// stays put while the head grows. Sitting places the same joint 18 units further back and 34
// higher.
constexpr Point kNeck{30, -58}, kNeckSitting{12, -92};

void leg(Pen& p, const FoxLook& l, double x, bool far) {
  // The coat ends at y -24 and the sock starts at -26, so the two overlap by 2 units and no gap
  // shows at the seam.
  p.fill(far ? kit::darker(l.coat, 0.16) : l.coat).tube({{x, -44}, {x, -24}}, 12);
  p.fill(far ? kit::darker(l.socks, 0.15) : l.socks).tube({{x, -26}, {x + 1, -8}}, 12);
  // The paw keeps the sock fill set above. Its centre sits 4 units ahead of the leg, so the foot
  // points right, and its lower edge is at -5 + 5 = 0, the ground.
  p.ellipse(x + 4, -5, 9, 5);
}

// The brush: big and bushy with a white tip.
void brush(Pen& p, const FoxLook& l) {
  p.radial(kit::lighter(l.coat, 0.16), l.coat, {-60, -60}, 50);
  p.blob({{-38, -56}, {-62, -70}, {-90, -72}, {-108, -58}, {-100, -44}, {-74, -40}, {-46, -42}});
  // Painted after the coat-coloured shape, with points out to x -112 against -108, so the white
  // covers the end of the brush.
  p.fill(l.white).blob({{-94, -70}, {-108, -60}, {-112, -50}, {-100, -44}, {-92, -54}});
}

void body(Pen& p, const FoxLook& l) {
  p.radial(kit::lighter(l.coat, 0.14), l.coat, {-6, -62}, 56);
  p.blob({{-44, -44}, {-36, -62}, {0, -66}, {30, -62}, {46, -48}, {36, -32}, {0, -30}, {-36, -32}});
  p.noOutline().fill(l.white).ellipse(30, -44, 13, 12);
  p.outline();
}

void head(Pen& p, const FoxLook& l) {
  const kit::Palette& pal = p.palette();
  // A big head on a slim body, the way cubs look.
  p.translate(kNeck.x, kNeck.y).scale(1.2).translate(-kNeck.x, -kNeck.y);
  // The far ear comes before the skull, which then hides its base; the near ear is drawn after the
  // skull and lies in front. With the 1.2 scale about the neck, the near tip at y -118 lands at
  // -58 - 60 * 1.2 = -130.
  p.fill(kit::darker(l.coat, 0.15)).roundPolygon({{34, -84}, {32, -114}, {50, -92}}, 5);
  p.radial(kit::lighter(l.coat, 0.2), l.coat, {46, -88}, 44);
  p.blob({{26, -70},
          {36, -88},
          {56, -94},
          {74, -84},
          {90, -74},
          {100, -70},
          {92, -62},
          {62, -54},
          {36, -56}});
  p.noOutline().fill(l.white);
  p.blob({{40, -62}, {62, -68}, {86, -68}, {98, -66}, {90, -60}, {62, -55}});
  p.outline().fill(l.socks).circle(99, -70, 5);
  p.fill(l.coat).roundPolygon({{42, -88}, {46, -118}, {62, -92}}, 5);
  p.noOutline().fill(l.white).roundPolygon({{47, -92}, {48, -108}, {56, -94}}, 2);
  p.outline();
  kit::eye(p, 62, -78, 15);
  kit::cheek(p, 58, -64, 5);
  p.line({{80, -61}, {86, -59}, {92, -62}}, pal.outlineThin);
}

void sittingTail(Pen& p, const FoxLook& l) {
  p.radial(kit::lighter(l.coat, 0.16), l.coat, {-20, -20}, 50);
  p.blob({{-30, -30}, {-44, -16}, {-30, -2}, {0, 0}, {34, -2}, {40, -12}, {20, -16}, {-14, -16}});
  p.fill(l.white).blob({{26, -16}, {42, -14}, {46, -6}, {34, -1}, {22, -4}});
}

void sittingBody(Pen& p, const FoxLook& l) {
  p.radial(kit::lighter(l.coat, 0.14), l.coat, {-6, -60}, 60);
  p.blob({{-34, -8}, {-38, -34}, {-22, -62}, {4, -92}, {22, -84}, {26, -56}, {22, -28}, {6, -8}});
  p.noOutline().fill(l.white).ellipse(16, -62, 10, 20);
  // The haunch goes on before the front legs so that they stand in front of it.
  p.outline().fill(l.coat).ellipse(-16, -20, 22, 19);  // haunch
  for (double x : {8.0, 20.0}) {
    p.fill(l.socks).tube({{x, -36}, {x + 1, -8}}, 11);
    p.ellipse(x + 4, -5, 8.5, 5);
  }
  p.fill(l.socks).ellipse(-8, -5, 12, 5);  // hind paw
}

}  // namespace

void addFox(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params a = src.animals.at("fox");
  const kit::Params c = a.at("look");
  FoxLook look{c.color("coat", pal), c.color("white", pal), c.color("socks", pal),
               c.color("nose", pal)};
  kit::Rig rig(pal, "fox");
  // Order here is stacking order. Each leg's joint repeats the x given to leg() and the top of its
  // tube, y -44, so it swings from the hip; change both together.
  rig.part(pb, "leg_bl", {-22, -44}, [&](Pen& p) { leg(p, look, -22, true); });
  rig.part(pb, "leg_fl", {32, -44}, [&](Pen& p) { leg(p, look, 32, true); });
  rig.part(pb, "tail", {-40, -52}, [&](Pen& p) { brush(p, look); });
  rig.part(pb, "body", {0, -32}, [&](Pen& p) { body(p, look); });
  // The near legs stand 8 units behind their far partners (-30 against -22, 24 against 32), which
  // keeps the far ones visible.
  rig.part(pb, "leg_br", {-30, -44}, [&](Pen& p) { leg(p, look, -30, false); });
  rig.part(pb, "leg_fr", {24, -44}, [&](Pen& p) { leg(p, look, 24, false); });
  rig.part(pb, "head", kNeck, [&](Pen& p) { head(p, look); });

  const kit::Params idle = a.at("idle");
  kit::ClipBuilder still = swingingIdle(rig, idle, {"head"}, "tail", "tailAngle", 0);
  pb.clip("fox", still, kit::Origin::feet);

  const kit::Params walk = a.at("walk");
  int steps = walk.integer("steps");
  double bob = walk.num("bob");
  kit::ClipBuilder walks = fourLegWalk(rig, walk);
  // Tail and head share one bob and step count so they rise in time; only their angles differ.
  walks.find("tail").motion(motion::walk(bob, walk.num("tailAngle"), steps));
  walks.find("head").motion(motion::walk(bob, walk.num("headAngle"), steps));
  pb.clip("fox_walk", walks, kit::Origin::feet);

  // Sitting up: its own body and tail, the same head set higher.
  kit::Rig sit(pal, "fox_sit");
  sit.part(pb, "tail", {-30, -16}, [&](Pen& p) { sittingTail(p, look); });
  sit.part(pb, "body", {0, 0}, [&](Pen& p) { sittingBody(p, look); });
  // No head is drawn for this rig: it points at the symbol of the standing one, so any change to
  // head() shows in both poses.
  sit.partSymbol("head", kNeckSitting, "fox_head");
  const kit::Params sitting = a.at("sit");
  kit::ClipBuilder sits = sit.clip(sitting.integer("frames"));
  // Breathing uses the idle settings, not the sit ones, so tuning the idle clip changes this clip
  // too.
  breatheIdle(sits, idle, "body", {"head"});
  sits.find("tail").motion(motion::shake(sitting.num("tailAngle"), sitting.integer("repeats")));
  pb.clip("fox_sit", sits, kit::Origin::feet);
}

}  // namespace hh::content
