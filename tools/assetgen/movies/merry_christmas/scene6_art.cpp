#include "tools/assetgen/movies/merry_christmas/scene6_art.h"

#include <cmath>
#include <random>
#include <vector>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"

namespace hh::movies::sc6 {
namespace {

using kit::Pen;

constexpr double kHillTop = 470;  // the far hills' crest
constexpr double kGround = 575;   // the village's snow, where the houses stand

void sky(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.noOutline();
  p.linear(kit::darker(pal.night, 0.25), pal.nightLight, {0, s.backTop()}, {0, kGround});
  p.rect(0, s.backTop(), kSceneW, kGround - s.backTop());
  // A faint warm glow over the village's far side.
  p.radial(kit::withAlpha(pal.plum, 0.35), kit::withAlpha(pal.plum, 0), {640, kHillTop + 40}, 520);
  p.ellipse(640, kHillTop + 40, 640, 200);
  // Stars, a few of them with rays.
  starField(p, {Rect::of(12, s.backTop() + 10, kSceneW - 24, 420 - (s.backTop() + 10)), 46, 1206});
  twinkles(p, {{90, 60}, {430, -60}, {700, 30}, {880, -110}, {1240, 250}, {560, 330}, {40, 380}});
}

void hills(Pen& p) {
  const kit::Palette& pal = p.palette();
  // Far hills, blue in the night, with a little village of their own.
  Rgba far = kit::mix(pal.snowShade, pal.nightLight, 0.45);
  p.noOutline().fill(far);
  p.moveTo(0, kHillTop + 40)
      .curveTo(160, kHillTop - 20, 330, kHillTop - 10, 470, kHillTop + 20)
      .curveTo(620, kHillTop + 50, 760, kHillTop - 30, 930, kHillTop - 10)
      .curveTo(1080, kHillTop + 8, 1180, kHillTop - 20, kSceneW, kHillTop + 10)
      .lineTo(kSceneW, kGround + 40)
      .lineTo(0, kGround + 40)
      .closePath()
      .endPath();
  Rgba dark = kit::mix(pal.nightLight, pal.night, 0.35);
  const struct {
    double x, y, s;
  } cottages[] = {{120, 482, 1}, {372, 480, 0.9}, {610, 505, 0.85}, {1010, 472, 1}};
  for (const auto& c : cottages) {
    auto sc = p.scoped();
    p.translate(c.x, c.y).scale(c.s);
    p.fill(dark).rect(-22, -24, 44, 24).polygon({{-28, -22}, {0, -44}, {28, -22}});
    p.fill(kit::withAlpha(pal.snow, 0.85)).polygon({{-30, -22}, {0, -46}, {30, -22}, {0, -38}});
    p.fill(pal.goldLight).rect(-13, -16, 9, 9).rect(5, -16, 9, 9);
  }
  p.fill(dark);
  for (const Point& t : {Point{60, 500}, Point{250, 470}, Point{300, 478}, Point{700, 486},
                         Point{860, 466}, Point{1130, 466}, Point{1200, 476}}) {
    p.polygon({{t.x - 14, t.y}, {t.x, t.y - 44}, {t.x + 14, t.y}});
  }
}

void snow(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  // The village's snow, its near edge in gentle drifts.
  p.noOutline().linear(pal.snow, pal.snowShade, {0, kGround}, {0, s.backBottom()});
  p.moveTo(0, kGround + 20)
      .curveTo(200, kGround - 16, 420, kGround + 14, 640, kGround - 4)
      .curveTo(860, kGround - 20, 1060, kGround + 14, kSceneW, kGround - 6)
      .lineTo(kSceneW, s.backBottom())
      .lineTo(0, s.backBottom())
      .closePath()
      .endPath();
  // Its outline stops short of the picture's sides, whose width it must not pass.
  const double w = pal.outlineWidth;
  p.outline().noFill();
  p.moveTo(w / 2, kGround + 20 - w / 2)
      .curveTo(200, kGround - 16, 420, kGround + 14, 640, kGround - 4)
      .curveTo(860, kGround - 20, 1060, kGround + 14, kSceneW - w / 2, kGround - 6);
  p.endPath();
  // Soft drifts and a path up to the cottages' doors.
  p.noOutline().fill(kit::withAlpha(pal.snowShade, 0.8));
  p.blob({{80, 700}, {260, 680}, {420, 706}, {300, 730}, {120, 726}});
  p.blob({{820, 716}, {1000, 694}, {1180, 712}, {1040, 736}, {880, 738}});
  p.fill(kit::withAlpha(pal.snowShade, 0.7));
  p.moveTo(224, 606)
      .curveTo(250, 660, 420, 690, 520, 800)
      .lineTo(600, 800)
      .curveTo(560, 700, 420, 650, 252, 606)
      .closePath()
      .endPath();
  p.moveTo(748, 598)
      .curveTo(760, 660, 660, 720, 600, 800)
      .lineTo(660, 800)
      .curveTo(720, 720, 800, 660, 776, 598)
      .closePath()
      .endPath();
  // Falling snow over everything in the sky.
  std::mt19937 rng(2512);
  std::uniform_real_distribution<double> across(8, kSceneW - 8), down(s.backTop() + 8, 560),
      size(2, 4.5);
  p.fill(kit::withAlpha(pal.snow, 0.8));
  for (int i = 0; i < 40; ++i) p.circle(across(rng), down(rng), size(rng));
}

// A bit of fence by the rabbit's corner.
void fence(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.fill(pal.cocoaLight);
  p.roundRect(884, 584, 190, 12, 5).roundRect(884, 608, 190, 12, 5);
  for (double x : {894.0, 950.0, 1006.0, 1062.0}) {
    p.roundPolygon({{x - 8, 634}, {x - 8, 572}, {x, 562}, {x + 8, 572}, {x + 8, 634}}, 3);
    p.fill(pal.snow).roundRect(x - 10, 562, 20, 8, 4);
    p.fill(pal.cocoaLight);
  }
}

ShapeData backdrop(const kit::Palette& pal, const SceneSpace& s) {
  Pen p = s.pen(pal);
  sky(p, s);
  hills(p);
  snow(p, s);
  snowyPine(p, 60, 604, 0.86);  // low: the sleigh flies lowest at the left
  snowyPine(p, 1226, 592, 0.8);
  snowyPine(p, 376, 590, 0.62);
  fence(p);
  return p.shape();
}

// Snow lying on the library tree's three tiers (tree_body: tiers 92, 74 and 54 wide at their
// feet, their tips at −150, −200 and −250).
ShapeData treeSnow(const kit::Palette& pal) {
  Pen p(pal);
  p.thinOutline().fill(pal.snow);
  const struct { double half, bottom; } tiers[] = {{92, -36}, {74, -100}, {54, -156}};
  for (const auto& t : tiers) {
    double w = t.half * 0.9, y = t.bottom - 4;
    p.blob({{-w, y},
            {-w * 0.6, y - 12},
            {-w * 0.2, y - 6},
            {w * 0.25, y - 13},
            {w * 0.65, y - 6},
            {w, y},
            {w * 0.5, y + 4},
            {-w * 0.5, y + 4}});
  }
  p.blob({{-14, -232}, {0, -250}, {14, -232}, {0, -226}});
  return p.shape();
}

// The reins: from the sleigh's curled front to each reindeer's collar, in the carrier's space.
ShapeData reins(const kit::Palette& pal) {
  Pen p(pal);
  Point front{kSleighX - 116 * kSleighScale, kSleighY - 104 * kSleighScale};
  std::vector<Point> line = {front};
  for (int i = 3; i >= 0; --i) {
    line.push_back({kDeerX[i] - kCollar.x * kDeerScale, kDeerFeetY + kCollar.y * kDeerScale + 6});
  }
  p.line(line, 7);
  p.line(line, 3.5, pal.gold);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const SceneSpace& s, const kit::Palette& pal) {
  movie.shape("mc_sc6_back", backdrop(pal, s), kit::Origin::joint);
  movie.shape("mc_sc6_tree_snow", treeSnow(pal), kit::Origin::joint);
  movie.shape("mc_sc6_reins", reins(pal), kit::Origin::joint);
}

}  // namespace hh::movies::sc6
