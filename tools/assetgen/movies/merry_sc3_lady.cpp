/*
 * Stages a lady who shows a plate of cookies, sets it on a small table and waves. Static drawing
 * functions supply her rig parts and the props, and a single pose function drives her by frame
 * number. The place of her hand in that pose on frame `setDown` fixes both the table's height and
 * the plate's resting point, so the pose has to exist before the table can be drawn. The plate
 * follows her hand until that frame, and the sparkles are placed around the same point.
 */
#include "tools/assetgen/movies/merry_sc3_lady.h"

#include <cmath>

#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"
#include "tools/assetgen/movies/merry_acting.h"

namespace hh::movies {
namespace {

using kit::Pen;

// Filled by position in ladyPerformance. All fields share one type, so reordering them would swap
// colours without a compile error.
struct LadyLook {
  Rgba skin, hair, dress, shawl, apron, shoes, glasses;
};

// Joints in her drawing space, where the floor is y = 0 and up is negative. The rig pivots parts
// here and the pose turns the same points about the hips, so art and motion must agree on them.
constexpr Point kWaist{0, -100}, kShoulderL{-34, -152}, kShoulderR{34, -152}, kNeck{0, -158};
constexpr Point kHand{-41, -88};  // the left hand's centre at rest, in her space
constexpr double kHandR = 10;

void body(Pen& p, const LadyLook& l) {
  const kit::Palette& pal = p.palette();
  p.fill(l.shoes).ellipse(-20, -6, 15, 7).ellipse(20, -6, 15, 7);
  // The long dress, flaring to the floor.
  p.linear(kit::lighter(l.dress, 0.15), l.dress, {0, -160}, {0, -10});
  p.roundPolygon({{-26, -162}, {26, -162}, {42, -136}, {66, -12}, {-66, -12}, {-42, -136}}, 14);
  p.fill(kit::darker(l.dress, 0.12)).roundRect(-67, -28, 134, 16, 8);
  p.thinOutline();
  // Pleats slant outwards with the skirt: the one at x = 40 starts at 32.
  for (double x : {-40.0, -14.0, 14.0, 40.0}) {
    p.line({{x * 0.8, -40}, {x, -30}}, pal.outlineThin, kit::darker(l.dress, 0.2));
  }
  // The apron, with a heart on its pocket.
  p.outline().linear(pal.snow, l.apron, {0, -124}, {0, -30});
  p.roundPolygon({{-24, -126}, {24, -126}, {42, -34}, {-42, -34}}, 10);
  p.fill(kit::darker(l.apron, 0.06)).roundRect(-18, -82, 36, 26, 6);
  p.noOutline().fill(pal.holly).heart(0, -70, 15);
  p.outline().fill(l.apron).roundRect(-40, -116, 80, 10, 5);
  // The shawl over her shoulders, fringed, pinned with a gold brooch.
  p.radial(kit::lighter(l.shawl, 0.18), l.shawl, {-10, -156}, 70);
  p.roundPolygon({{-46, -164}, {46, -164}, {50, -134}, {0, -98}, {-50, -134}}, 12);
  for (int i = 1; i <= 5; ++i) {
    // Steps along the shawl's lower edges from the outer corner (50, -134) to the tip (0, -98).
    // Sixths leave out both ends, so the two sides never double a strand at the tip; i = 3 gives
    // (25, -116).
    double t = i / 6.0;
    for (int side : {-1, 1}) {
      Point a{side * 50 * (1 - t), -134 + 36 * t};
      p.line({a, {a.x + side * 3, a.y + 9}}, 3.5, kit::darker(l.shawl, 0.18));
    }
  }
  p.thinOutline().line({{-34, -144}, {0, -118}, {34, -144}}, 2.5, kit::lighter(l.shawl, 0.3));
  p.outline().radial(pal.goldLight, pal.gold, {-2, -154}, 9).circle(0, -150, 7);
}

// Draws the left arm hanging at rest; the right one is this same drawing mirrored. The hand is
// centred on kHand, which the plate's position is also worked out from.
void arm(Pen& p, const LadyLook& l) {
  const kit::Palette& pal = p.palette();
  p.fill(l.dress).tube({{kShoulderL.x, kShoulderL.y}, {-38, -120}, {-40, -98}}, 20);
  p.fill(pal.cream).roundRect(-51, -104, 22, 9, 4.5);
  p.radial(kit::lighter(l.skin, 0.15), l.skin, {-44, -92}, 14).circle(kHand.x, kHand.y, kHandR);
  // The shawl covers the shoulder.
  p.radial(kit::lighter(l.shawl, 0.18), l.shawl, {-38, -158}, 20).circle(-34, -151, 14);
}

void hairBun(Pen& p, const LadyLook& l) {
  const kit::Palette& pal = p.palette();
  p.radial(pal.snow, l.hair, {-4, -232}, 20).circle(0, -226, 15);
  p.thinOutline().arc(0, -226, 8, 200, 340, 2.5, kit::darker(l.hair, 0.25));
  // A sprig of holly in the bun.
  p.outline();
  for (double turn : {-35.0, 25.0}) {
    // Limits the rotation to one leaf, so the second turn doesn't add to the first.
    auto s = p.scoped();
    p.rotateAbout(turn, 12, -236).fill(pal.pine).ellipse(20, -236, 10, 4.5);
  }
  p.fill(pal.holly).thinOutline().circle(11, -238, 3.5).circle(16, -233, 3.5);
}

void head(Pen& p, const LadyLook& l) {
  const kit::Palette& pal = p.palette();
  // The bun comes first so that the head and hair cover its lower edge.
  hairBun(p, l);
  p.outline().fill(l.skin).roundRect(-9, -168, 18, 14, 5);
  p.circle(-29, -186, 7).circle(29, -186, 7);
  p.fill(pal.gold).thinOutline().circle(-30, -177, 3.5).circle(30, -177, 3.5);
  p.outline().radial(kit::lighter(l.skin, 0.2), l.skin, {-10, -200}, 44).circle(0, -188, 30);
  // Soft white hair, parted in the middle, waving down to the ears.
  p.radial(pal.snow, l.hair, {-8, -216}, 44);
  p.blob({{-33, -184},
          {-31, -206},
          {-15, -219},
          {0, -221},
          {15, -219},
          {31, -206},
          {33, -184},
          {26, -192},
          {16, -203},
          {2, -204},
          {-2, -204},
          {-16, -203},
          {-26, -192}});
  p.thinOutline().arc(-20, -200, 10, 200, 290, 2.5, kit::darker(l.hair, 0.22));
  p.arc(20, -200, 10, 250, 340, 2.5, kit::darker(l.hair, 0.22));
  // Face.
  p.line({{-19, -199}, {-12, -202}, {-5, -199}}, 3, kit::darker(l.hair, 0.3));
  p.line({{19, -199}, {12, -202}, {5, -199}}, 3, kit::darker(l.hair, 0.3));
  kit::eye(p, -12, -188, 10);
  kit::eye(p, 12, -188, 10);
  kit::cheek(p, -20, -175, 6.5);
  kit::cheek(p, 20, -175, 6.5);
  {
    auto s = p.scoped();
    p.noOutline().fill(kit::darker(l.skin, 0.15)).ellipse(0, -180, 4, 3);
  }
  kit::smile(p, 0, -171, 16, 5);
  // Round glasses.
  p.noFill().outline(l.glasses, 3.2);
  // The rings are drawn after the eyes to lie over them. Each reaches x = 22.5 (12 + 10.5), which
  // is where the side pieces begin.
  p.circle(-12, -188, 10.5).circle(12, -188, 10.5);
  p.arc(0, -187, 3.5, 200, 340, 3, l.glasses);
  p.line({{-22.5, -190}, {-29, -192}}, 3, l.glasses).line({{22.5, -190}, {29, -192}}, 3, l.glasses);
  p.line({{-16, -194}, {-12, -196}}, 2, kit::withAlpha(pal.glint, 0.9));
  p.line({{8, -194}, {12, -196}}, 2, kit::withAlpha(pal.glint, 0.9));
}

// Shut, smiling eyes behind the glasses, laid over the head's open ones.
void happyEyes(Pen& p, const LadyLook& l) {
  // Skin discs blot out the open eyes. Their radius of 7.5 stays inside the 10.5 rings, so the
  // glasses underneath remain visible.
  p.noOutline().fill(l.skin).circle(-12, -188, 7.5).circle(12, -188, 7.5);
  kit::happyEye(p, -12, -187, 10);
  kit::happyEye(p, 12, -187, 10);
}

// The plate rests about on its origin, so squashing it on landing presses it towards the table
// top. The top cookie is drawn first and the lower two overlap it.
ShapeData plate(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.snow).ellipse(0, -6, 38, 8);
  p.thinOutline().fill(pal.snowShade).ellipse(0, -8, 28, 4.5);
  auto cookie = [&](double cx, double cy) {
    p.outline().radial(pal.goldLight, pal.cocoaLight, {cx - 4, cy - 5}, 18).circle(cx, cy, 13);
    p.noOutline().fill(pal.cocoa);
    p.circle(cx - 5, cy - 3, 2.4).circle(cx + 4, cy - 5, 2.4).circle(cx + 2, cy + 5, 2.4);
  };
  cookie(0, -31);
  cookie(-17, -19);
  cookie(17, -19);
  return p.shape();
}

// The little round table, its top `top` units above the floor (negative y).
ShapeData table(const kit::Palette& pal, double top) {
  Pen p(pal);
  p.linear(pal.cocoaLight, pal.cocoa, {-10, 0}, {10, 0});
  // The leg's height is chosen so that it ends at y = -10, inside the foot: with top = -90 it
  // starts at -82 and is 72 tall. `top` must be above -18 on screen (a smaller number) for the
  // height to be positive.
  p.roundRect(-8, top + 8, 16, -top - 18, 4);
  p.fill(pal.cocoa).roundRect(-34, -14, 68, 14, 7);
  // A lace cloth with a scalloped edge over the round top.
  p.fill(pal.cream);
  // Nine touching scallops, 14 apart, span -63 to 63. The unoutlined rectangle that follows hides
  // their upper halves, and the side edges are then drawn back in.
  for (int i = 0; i <= 8; ++i) p.circle(-56 + 14 * i, top + 28, 7);
  p.noOutline().rect(-62, top + 2, 124, 27);
  p.outline().noFill().line({{-62, top + 2}, {-63, top + 26}}, pal.outlineWidth);
  p.line({{62, top + 2}, {63, top + 26}}, pal.outlineWidth);
  p.linear(pal.snow, pal.cream, {0, top - 10}, {0, top + 10}).ellipse(0, top, 62, 11);
  p.thinOutline().noFill().ellipse(0, top, 46, 7);
  return p.shape();
}

ShapeData sparkle(const kit::Palette& pal) {
  Pen p(pal);
  p.thinOutline().radial(pal.snow, pal.goldLight, {0, 0}, 16).star(0, 0, 4, 16, 5, 1.5);
  return p.shape();
}

}  // namespace

// `setDown` should come after frame 8, when the lift ends. The wave needs `frames` above setDown +
// 26 to leave time for its sway; in a shorter clip the sway is skipped.
kit::ClipBuilder ladyPerformance(kit::PackBuilder& movie, const kit::Palette& pal, int frames,
                                 int setDown) {
  LadyLook look{pal.skinFair, kit::mix(pal.hairWhite, pal.grey, 0.3),
                pal.teal,     pal.plum,
                pal.cream,    pal.cocoa,
                pal.greyDark};
  kit::Rig rig(pal, "mc_sc3_lady");
  rig.part(movie, "body", kWaist, [&](Pen& p) { body(p, look); });
  rig.part(movie, "arm_l", kShoulderL, [&](Pen& p) { arm(p, look); });
  // Works because kShoulderR is the exact mirror of kShoulderL.
  rig.part(movie, "arm_r", kShoulderR, [&](Pen& p) { p.mirrorX(), arm(p, look); });
  rig.part(movie, "head", kNeck, [&](Pen& p) { head(p, look); });
  Pen eyes(pal);
  // The eyes are drawn in her space but hung on the head's joint, so the neck has to become the
  // origin.
  eyes.translate(-kNeck.x, -kNeck.y);
  happyEyes(eyes, look);
  movie.shape("mc_sc3_lady_happy", eyes.shape(), kit::Origin::joint);
  movie.shape("mc_sc3_lady_plate", plate(pal), kit::Origin::joint);
  movie.shape("mc_sc3_sparkle", sparkle(pal), kit::Origin::centre);

  Performer lady(partsOf(rig), frames);
  lady.thinKeys(kTight).overlay("mc_sc3_lady_happy", "happy", "head");

  // The timing, in frames: she lifts the plate to show it, lowers it onto the table by
  // `setDown` leaning over a little, lets go, straightens and waves with her other hand.
  const double lift = 8, let = setDown + 11.0, waveIn = setDown + 9.0, waveOut = frames - 8.0;
  const Point hips{0, -96};
  auto pose = [=](int fi) {
    double f = fi;
    Pose q;
    // The angle goes from 100 to 108 as she lifts, to 60 at `setDown`, and to 0 once she has let
    // go. The steps must cancel the starting 100 for the arm to end at rest.
    double armL =
        100 + 8 * ease(f, 1, lift) - 48 * ease(f, lift, setDown) - 60 * ease(f, setDown, let);
    // Straightening begins two frames after the plate lands, so she holds the lean briefly.
    double lean = -14 * ease(f, lift, setDown) + 14 * ease(f, setDown + 2, let + 2);
    double headTurn =
        -8 * ease(f, 1, lift) + 8 * ease(f, setDown, let) + 6 * ease(f, waveOut, frames - 2);
    double armR = 0;
    if (f > waveIn) {
      // Raises the arm over seven frames and lowers it again by frames - 2.
      double up = ease(f, waveIn, waveIn + 7) * (1 - ease(f, waveOut - 2, frames - 2));
      // Two full swings fill the time between raising and lowering, so the sway starts and ends at
      // zero. With frames = 60 and setDown = 20 it runs from frame 36 to 50, seven frames a swing.
      // The guard also keeps the divisor above zero.
      double sway = f > waveIn + 7 && f < waveOut - 2
                        ? 18 * std::sin(2 * M_PI * 2 * (f - waveIn - 7) / (waveOut - waveIn - 9))
                        : 0;
      armR = -125 * up + sway;
      headTurn += 4 * std::sin(2 * M_PI * (f - waveIn) / (waveOut - waveIn)) * up;
    }
    // The lean is shared: 40% tips the whole figure and 60% bends her upper half. At -14 that is
    // -5.6 and -8.4.
    q.body.rot = lean * 0.4;
    q.body.sy = 1 + 0.025 * bump(f, 1, lift + 6);
    double upper = lean * 0.6;
    // Arms and head are carried round the hips by the upper bend before their own turn is added,
    // which keeps them at the shoulders and neck as she leans.
    q.parts["arm_l"] = both(turnedAbout(kShoulderL, hips, upper), Offset{0, 0, 1, 1, armL});
    q.parts["arm_r"] = both(turnedAbout(kShoulderR, hips, upper), Offset{0, 0, 1, 1, armR});
    q.parts["head"] = both(turnedAbout(kNeck, hips, upper), Offset{0, 0, 1, 1, headTurn});
    q.parts["body"] = Offset{0, 0, 1, 1, upper * 0.25};
    if (f >= setDown + 2) q.shown.insert("happy");
    return q;
  };
  lady.pose(pose);

  // Where the plate sits: on her hand until it is set down, then on the table.
  const Point handLocal{kHand.x - kShoulderL.x, kHand.y - kShoulderL.y - kHandR};
  // Changing the arm angle or lean at `setDown` moves the table too, because it is built to meet
  // the plate here.
  const Point onTable = lady.pointOn("arm_l", handLocal, pose(setDown));
  movie.shape("mc_sc3_lady_table", table(pal, onTable.y), kit::Origin::feet);

  kit::ClipBuilder clip(frames);
  Placement tableAt;
  tableAt.x = onTable.x;
  clip.part("mc_sc3_lady_table", "table", tableAt);
  lady.perform(clip);

  kit::SpanRef dish = clip.part("mc_sc3_lady_plate", "plate");
  keyThinned(dish, 1, frames, kTight, [&](int f) {
    // Both branches agree at `setDown`, so the plate doesn't jump when it leaves her hand.
    Point at = f < setDown ? lady.pointOn("arm_l", handLocal, pose(f)) : onTable;
    Placement pl;
    pl.x = at.x;
    pl.y = at.y;
    double squash = 0.12 * bump(f, setDown, setDown + 6);
    // At the full 0.12 the plate is 0.88 high and 1.072 wide.
    pl.scaleY = 1 - squash;
    pl.scaleX = 1 + squash * 0.6;
    return pl;
  });

  // A little burst of sparkles round the cookies as they land.
  const Point bursts[] = {{-46, -44}, {0, -70}, {46, -40}};
  int i = 0;
  for (Point b : bursts) {
    Placement rest;
    rest.x = onTable.x + b.x;
    rest.y = onTable.y + b.y;
    rest.visible = false;
    kit::SpanRef star = clip.part("mc_sc3_sparkle", "sparkle" + std::to_string(++i), rest);
    // Each sparkle starts a frame after the one before and lasts twelve. `i` was already raised
    // when the part was named, hence the i - 1.
    int from = setDown + (i - 1), to = setDown + 12 + (i - 1);
    keyThinned(star, 1, frames, kTight, [&](int f) {
      Placement pl = rest;
      if (f < from || f >= to) return pl;
      // Starting the pulse a frame early means the star has begun to grow when it first shows.
      double k = pulse(f, from - 1, from + 3, to);
      pl.visible = true;
      pl.scaleX = pl.scaleY = 0.3 + 0.9 * k;
      pl.rotation = 50 * (f - from) / double(to - from);
      pl.alpha = std::min(1.0, 0.3 + k);
      pl.y -= 10 * ease(f, from, to);
      return pl;
    });
  }
  return clip;
}

}  // namespace hh::movies
