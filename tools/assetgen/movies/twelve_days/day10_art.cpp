/*
 * Draws the castle courtyard as one backdrop shape and the three lords as jointed rigs. The
 * backdrop is drawn in main coordinates through the scene's pen, from the sky forward to the
 * flagstones, with later pieces covering earlier ones. Each lord is drawn about his own origin,
 * his soles at y 0, and drawLord splits him into parts that turn at the joints below. addPictures
 * registers the backdrop and returns the rigs, which the scene's layout then poses and makes leap.
 */
#include "tools/assetgen/movies/twelve_days/day10_art.h"

#include <cmath>
#include <string>

#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day10 {
namespace {

using kit::Pen;

const Rgba kStone = 0xb9b2a6ff;

// --- The courtyard

void battlements(Pen& p, double x0, double x1, double top) {
  // Sets no fill of its own, so the caller's current one is used. Blocks are 34 wide with gaps of
  // 22; on a tower at x 4, 150 wide, they start at 8, 64 and 120, and the last ends at 154, flush
  // with the tower's edge.
  for (double x = x0; x < x1 - 20; x += 56) p.roundRect(x, top - 28, 34, 32, 3);
}

void tower(Pen& p, double x, double w, double top) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(kit::lighter(kStone, 0.15), kit::darker(kStone, 0.08), {x, 0}, {x + w, 0});
  // The wall runs 4 units below the yard line, where the flagstones, drawn later, cover its foot.
  p.rect(x, top, w, kYard - top + 4);
  p.fill(kit::lighter(kStone, 0.1));
  battlements(p, x + 4, x + w, top);
  p.fill(pal.night).roundRect(x + w / 2 - 14, top + 60, 28, 48, 14);
  p.noFill().line({{x + w / 2, top - 28}, {x + w / 2, top - 120}}, 5, pal.cocoa);
  p.outline().fill(pal.holly).roundPolygon(
      {{x + w / 2 + 2, top - 120}, {x + w / 2 + 66, top - 104}, {x + w / 2 + 2, top - 86}}, 4);
}

void gate(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(kit::darker(pal.cocoa, 0.35));
  // The control points at y 210 lift the arch to y 230 at its middle, three quarters of the way up
  // from 290.
  p.moveTo(560, kYard).lineTo(560, 290).curveTo(560, 210, 720, 210, 720, 290).lineTo(720, kYard);
  p.closePath().endPath();
  p.noFill().thinOutline();
  for (double x = 580; x < 720; x += 26) p.line({{x, 250}, {x, kYard}}, 4, pal.greyDark);
  for (double y = 280; y < kYard; y += 40) p.line({{566, y}, {714, y}}, 4, pal.greyDark);
}

void banner(Pen& p, double x, Rgba c) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(c).roundPolygon(
      {{x - 34, 230}, {x + 34, 230}, {x + 34, 350}, {x, 330}, {x - 34, 350}}, 4);
  p.fill(pal.gold).star(x, 282, 5, 18, 8, 2);
  p.fill(pal.cocoa).roundRect(x - 42, 222, 84, 10, 4);
}

void torch(Pen& p, double x) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(pal.cocoa).roundRect(x - 6, 300, 12, 40, 3);
  p.fill(pal.orange).teardrop(x, 290, 10, 26);
  p.noOutline().fill(pal.goldLight).teardrop(x, 292, 5, 14);
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, kYard, kit::mix(pal.sky, pal.nightLight, 0.2),
            kit::mix(pal.skyPale, pal.cream, 0.5));
  // The back wall with its walk and battlements.
  p.outline().linear(kit::lighter(kStone, 0.1), kit::darker(kStone, 0.05), {0, 200}, {0, kYard});
  p.rect(4, 200, kSceneW - 8, kYard - 196);
  p.fill(kit::lighter(kStone, 0.12));
  battlements(p, 10, kSceneW - 10, 200);
  p.thinOutline().noFill();
  for (double y = 236; y < kYard; y += 34)
    for (double x = 20 + (int(y) / 34 % 2) * 40; x < kSceneW - 40; x += 80)
      p.line({{x, y}, {x + 56, y}}, 2.5, kit::darker(kStone, 0.12));
  tower(p, 4, 150, 110);
  // This leaves 4 units at the right edge (1126 + 150 = 1276), matching the first tower's 4 on the
  // left.
  tower(p, kSceneW - 154, 150, 110);
  gate(p);
  banner(p, 380, pal.plum);
  banner(p, 900, pal.teal);
  torch(p, 500);
  torch(p, 780);
  p.noOutline().fill(pal.snow);
  for (double x = 160; x < 1120; x += 56) p.ellipse(x + 17, 170, 20, 6);
  // The flagstones, calm under the lyric line.
  p.noOutline().linear(kit::mix(kStone, pal.cream, 0.35), kit::mix(kStone, pal.greyDark, 0.25),
                       {0, kYard}, {0, s.backBottom()});
  // The floor's height follows backBottom, so it reaches the end of the backdrop whatever the
  // scene's registration or lift.
  p.rect(0, kYard, kSceneW, s.backBottom() - kYard);
  p.thinOutline();
  for (int row = 0; row < 3; ++row) {
    // The joints fall 30, 80 and 150 below the yard line, so the gaps widen from 30 to 50 to 70
    // and the floor seems to come nearer.
    double y = kYard + 30 + row * 40 + row * row * 10;
    p.line(withinWidth({0, y}, {kSceneW, y}, 6), 2.5, kit::darker(kStone, 0.1));
  }
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.8));
  p.ellipse(200, kYard + 20, 120, 10).ellipse(1080, kYard + 26, 140, 10);
  tdoc::flakes(p, {{240, 50}, {520, 90}, {820, 40}, {1050, 80}, {640, 160}});
  return p.shape();
}

// --- The lords

struct LordLook {
  // The looks in addPictures fill these fields by position, so a change of order here must be made
  // there too.
  Rgba skin, hair, tunic, tights, cape, trim;
  bool crown;  // a crown, else a feathered hat
};

// The joints the parts turn about, for the left side; drawLord negates x for the right. The
// drawings below are placed to suit them, so moving a joint means moving its art as well.
constexpr Point kHipL{-12, -58}, kWaist{0, -58}, kShoulderL{-28, -112}, kNeck{0, -118};

void cape(Pen& p, const LordLook& l) {
  p.outline().linear(kit::lighter(l.cape, 0.1), l.cape, {0, -118}, {0, -30});
  p.roundPolygon({{-30, -118}, {30, -118}, {52, -34}, {-52, -34}}, 10);
}

void leg(Pen& p, const LordLook& l) {
  // The leg begins 4 above the hip and the tunic reaches down to y -46, so the overlap hides the
  // top of the leg when it turns.
  p.outline().fill(l.tights).roundRect(-20, -62, 16, 52, 7);
  p.fill(l.trim).roundPolygon({{-28, -2}, {-22, -14}, {-6, -14}, {-4, -2}, {-36, 0}}, 3);
}

void tunic(Pen& p, const LordLook& l) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(kit::lighter(l.tunic, 0.14), l.tunic, {0, -120}, {0, -46});
  p.roundPolygon({{-26, -122}, {26, -122}, {38, -46}, {-38, -46}}, 10);
  p.fill(pal.cocoa).roundRect(-34, -70, 68, 10, 4);
  p.fill(pal.gold).roundRect(-7, -72, 14, 14, 3);
  p.noFill().line({{-18, -120}, {0, -96}, {18, -120}}, 4, pal.gold);
  p.outline().fill(pal.gold).circle(0, -94, 6);
  p.fill(l.trim).roundRect(-40, -52, 80, 10, 5);
}

void arm(Pen& p, const LordLook& l) {
  const kit::Palette& pal = p.palette();
  // The arm hangs down and outwards at rest. The hand is about (-28, 54) from the shoulder, and
  // the layout's turn of 68 degrees brings it to about (-61, -6), nearly level.
  p.outline().fill(l.tunic).tube({{-28, -110}, {-44, -86}, {-54, -64}}, 15);
  p.fill(l.trim).ellipse(kShoulderL.x, kShoulderL.y, 12, 11);
  p.fill(pal.snow).circle(-56, -58, 9);
}

void head(Pen& p, const LordLook& l) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(l.skin).roundRect(-7, -126, 14, 12, 5);
  // The hair goes on in two pieces: this mass behind the face, then a fringe over it once the face
  // circle is drawn.
  p.fill(l.hair).blob(
      {{-36, -150}, {-34, -182}, {0, -194}, {34, -182}, {36, -150}, {30, -134}, {-30, -134}});
  p.radial(kit::lighter(l.skin, 0.18), l.skin, {-10, -168}, 48).circle(0, -156, 32);
  p.fill(l.hair).blob(
      {{-32, -160}, {-26, -184}, {0, -190}, {26, -184}, {32, -160}, {16, -176}, {-16, -176}});
  kit::eye(p, -12, -158, 14);
  kit::eye(p, 12, -158, 14);
  kit::cheek(p, -21, -146, 6);
  kit::cheek(p, 21, -146, 6);
  // A curled moustache over the smile.
  p.outline().fill(l.hair);
  // The two halves mirror each other in x, with tips rising to y -148; a change to one needs the
  // same change in the other.
  p.blob({{0, -142}, {-10, -146}, {-22, -142}, {-26, -148}, {-18, -136}, {-6, -138}});
  p.blob({{0, -142}, {10, -146}, {22, -142}, {26, -148}, {18, -136}, {6, -138}});
  kit::smile(p, 0, -132, 12, 3);
  if (l.crown) {
    p.outline().fill(pal.gold).roundPolygon(
        {{-26, -180}, {-28, -206}, {-14, -192}, {0, -212}, {14, -192}, {28, -206}, {26, -180}}, 3);
    p.thinOutline().fill(pal.holly).circle(0, -190, 4.5);
    p.fill(pal.teal).circle(-16, -188, 3.5).circle(16, -188, 3.5);
  } else {
    // The hat takes the cape's colour, so the two match without a field of its own.
    p.outline().fill(l.cape).roundPolygon({{-38, -178}, {38, -182}, {30, -196}, {-26, -198}}, 8);
    p.fill(pal.snow).teardrop(26, -204, 6, 14);
    p.fill(pal.gold).circle(14, -188, 5);
  }
}

kit::Rig drawLord(kit::PackBuilder& pb, const kit::Palette& pal, const std::string& name,
                  const LordLook& look) {
  kit::Rig rig(pal, name);
  // Parts go in from back to front: the cape behind, the legs before the tunic that covers their
  // tops, the head last. The layout finds the arms and legs by these names when it poses them, and
  // a renamed part would keep its rest angle without an error.
  rig.part(pb, "cape", kNeck, [&](Pen& p) { cape(p, look); });
  rig.part(pb, "leg_l", kHipL, [&](Pen& p) { leg(p, look); });
  // The mirror is set before the left leg's drawing runs, so one drawing serves both sides, and
  // the joint becomes (12, -58) to match.
  rig.part(pb, "leg_r", {-kHipL.x, kHipL.y}, [&](Pen& p) { p.mirrorX(), leg(p, look); });
  rig.part(pb, "body", kWaist, [&](Pen& p) { tunic(p, look); });
  rig.part(pb, "arm_l", kShoulderL, [&](Pen& p) { arm(p, look); });
  rig.part(pb, "arm_r", {-kShoulderL.x, kShoulderL.y}, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(pb, "head", kNeck, [&](Pen& p) { head(p, look); });
  return rig;
}

}  // namespace

std::vector<kit::Rig> addPictures(kit::PackBuilder& movie, const content::Sources& src,
                                  const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc10_back", backdrop(s, pal), kit::Origin::topLeft);
  const LordLook looks[] = {
      {pal.skinFair, pal.hairBrown, pal.holly, pal.nightLight, pal.plum, pal.gold, true},
      {pal.skinTan, pal.hairBlack, pal.pine, pal.holly, pal.hollyDark, pal.snow, false},
      {pal.skinBrown, pal.hairBlack, pal.nightLight, pal.gold, pal.teal, pal.gold, true},
  };
  std::vector<kit::Rig> rigs;
  // The count is fixed at three here and in the layout, which makes Men1 to Men3 from these rigs
  // by index; the order of the looks decides which lord each becomes.
  for (int i = 0; i < 3; ++i)
    rigs.push_back(drawLord(movie, pal, "tdoc_sc10_lord" + std::to_string(i + 1), looks[i]));
  return rigs;
}

}  // namespace hh::movies::day10
