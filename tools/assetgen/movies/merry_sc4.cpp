// Scene 4 of Merry Christmas: an afternoon in the snowy wood. The animals have gathered round
// a big fir with Santa: a reindeer, a cat, the dog, a little rat, a squirrel on a stump and a
// robin in a basket, while a robin sings on a branch and a bluebird sits on another. Drawn
// about its origin (the middle of the main picture).
#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_dog.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_movie.h"

namespace hh::movies {
namespace {

using kit::Pen;

constexpr double kHorizon = 520;  // where the snowfield meets the far hills
constexpr double kFirX = 640, kFirY = 596;
// The branches the birds sit on: from the trunk out to the tip, and where the bird perches.
constexpr Point kBranchL0{40, 352}, kBranchL1{318, 300}, kPerchL{206, 318};
constexpr Point kBranchR0{1244, 320}, kBranchR1{966, 276}, kPerchR{1080, 292};

// --- The wood -------------------------------------------------------------------------------

void sky(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.noOutline().linear(pal.sky, kit::mix(pal.skyPale, pal.cream, 0.6), {0, s.backTop()},
                       {0, kHorizon});
  p.rect(0, s.backTop(), kSceneW, kHorizon + 40 - s.backTop());
  // The low afternoon sun, a warm glow over the hills.
  p.radial(kit::withAlpha(pal.goldLight, 0.8), kit::withAlpha(pal.goldLight, 0), {820, 420}, 300);
  p.rect(520, 120, 600, 420);
  p.radial(pal.snow, pal.goldLight, {812, 404}, 46).circle(820, 412, 40);
}

// Far hills with rows of small firs on them, paler with distance.
void hills(Pen& p) {
  const kit::Palette& pal = p.palette();
  const Rgba farFir = kit::mix(pal.pine, pal.skyPale, 0.55);
  const Rgba nearFir = kit::mix(pal.pine, pal.skyPale, 0.3);
  p.noOutline().fill(kit::mix(pal.snowShade, pal.sky, 0.35));
  p.moveTo(0, 440)
      .curveTo(200, 380, 360, 400, 520, 436)
      .curveTo(700, 470, 860, 390, 1040, 400)
      .curveTo(1140, 406, 1220, 420, kSceneW, 436)
      .lineTo(kSceneW, 560)
      .lineTo(0, 560)
      .closePath()
      .endPath();
  auto fir = [&](double x, double y, double h, Rgba c) {
    p.fill(c).polygon({{x, y - h}, {x + h * 0.36, y}, {x - h * 0.36, y}});
    p.fill(kit::withAlpha(pal.snow, 0.7))
        .polygon({{x, y - h}, {x + h * 0.12, y - h * 0.66}, {x - h * 0.12, y - h * 0.66}});
  };
  const double far[][2] = {{90, 420},  {140, 410},  {330, 404},  {380, 412},
                           {930, 410}, {1000, 404}, {1060, 406}, {1190, 424}};
  for (const auto& f : far) fir(f[0], f[1] + 6, 54, farFir);
  p.fill(kit::mix(pal.snowShade, pal.snow, 0.3));
  p.moveTo(0, 500)
      .curveTo(160, 460, 300, 470, 460, 492)
      .curveTo(620, 512, 780, 470, 960, 478)
      .curveTo(1100, 484, 1200, 470, kSceneW, 480)
      .lineTo(kSceneW, 580)
      .lineTo(0, 580)
      .closePath()
      .endPath();
  const double near[][2] = {{420, 488}, {470, 494}, {870, 478}, {1150, 478}, {1200, 474}};
  for (const auto& f : near) fir(f[0], f[1] + 4, 76, nearFir);
}

void snowfield(Pen& p, const SceneSpace& s) {
  const kit::Palette& pal = p.palette();
  p.noOutline().linear(pal.snow, kit::mix(pal.snowShade, pal.skyPale, 0.4), {0, kHorizon},
                       {0, s.backBottom()});
  p.moveTo(0, 560)
      .curveTo(240, 528, 420, 534, 640, 546)
      .curveTo(860, 558, 1060, 528, kSceneW, 540)
      .lineTo(kSceneW, s.backBottom())
      .lineTo(0, s.backBottom())
      .closePath()
      .endPath();
  // Soft shadows of drifts, and the trampled snow where the animals stand.
  p.fill(kit::withAlpha(pal.snowShade, 0.7));
  p.ellipse(kFirX, kFirY + 8, 230, 30);
  p.ellipse(330, 680, 210, 26).ellipse(960, 696, 260, 24);
  p.fill(kit::withAlpha(pal.snowShade, 0.45))
      .ellipse(240, 806, 220, 28)
      .ellipse(1030, 824, 240, 30);
  p.thinOutline().noFill();
  p.line({{40, 772}, {160, 760}, {290, 770}}, 3, kit::withAlpha(pal.snowShade, 0.9));
  p.line({{880, 790}, {1040, 778}, {1220, 790}}, 3, kit::withAlpha(pal.snowShade, 0.9));
}

// A big old tree at the side of the picture, its branch reaching in (the birds' perches).
void sideTree(Pen& p, const SceneSpace& s, bool right) {
  const kit::Palette& pal = p.palette();
  auto sc = p.scoped();
  if (right) p.translate(kSceneW, 0).mirrorX();
  Point b0 = right ? Point{kSceneW - kBranchR0.x, kBranchR0.y} : kBranchL0;
  Point b1 = right ? Point{kSceneW - kBranchR1.x, kBranchR1.y} : kBranchL1;
  // The trunk runs off the top of the picture and the side; its outline stays inside.
  p.outline().linear(pal.cocoaLight, pal.cocoa, {0, 0}, {80, 0});
  p.moveTo(3, s.backTop())
      .lineTo(58, s.backTop())
      .curveTo(50, 200, 62, 420, 82, 586)
      .curveTo(60, 596, 30, 598, 3, 592)
      .closePath()
      .endPath();
  p.thinOutline().line({{24, 120}, {30, 300}}, 3, kit::darker(pal.cocoa, 0.1));
  p.line({{40, 420}, {46, 540}}, 3, kit::darker(pal.cocoa, 0.1));
  p.fill(pal.cocoa).ellipse(36, 470, 8, 12);
  // The branch, thick at the trunk and thin at its tip, with a twig and snow along its top.
  p.outline().fill(pal.cocoa);
  p.tube({b0, {(b0.x + b1.x) / 2, (b0.y + b1.y) / 2 + 4}, b1}, 22);
  p.tube({{b0.x + 150, (b0.y * 0.45 + b1.y * 0.55) + 2}, {b0.x + 190, b0.y - 70}}, 11);
  p.fill(pal.snow).blob({{b0.x + 10, b0.y - 13},
                         {(b0.x + b1.x) / 2, (b0.y + b1.y) / 2 - 12},
                         {b1.x - 4, b1.y - 12},
                         {b1.x + 8, b1.y - 4},
                         {(b0.x + b1.x) / 2 + 20, (b0.y + b1.y) / 2 - 2},
                         {b0.x + 14, b0.y - 4}});
  p.fill(pal.snow).blob({{16, 588}, {44, 572}, {96, 580}, {108, 602}, {60, 610}, {18, 606}});
}

// A snowy tree stump the squirrel sits on.
void stump(Pen& p, double x, double top) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.cocoaLight, pal.cocoa, {x - 40, 0}, {x + 40, 0});
  p.roundPolygon({{x - 36, top}, {x + 36, top}, {x + 44, top + 62}, {x - 46, top + 62}}, 8);
  p.fill(pal.cream).ellipse(x, top, 36, 10);
  p.thinOutline().noFill().ellipse(x, top, 20, 5);
  p.outline().fill(pal.snow).blob({{x - 40, top - 2},
                                   {x - 10, top - 12},
                                   {x + 30, top - 10},
                                   {x + 40, top + 2},
                                   {x + 10, top + 6},
                                   {x - 34, top + 6}});
  p.blob({{x - 60, top + 64}, {x - 40, top + 46}, {x + 40, top + 48}, {x + 62, top + 64}});
}

// A round bush under its snow.
void bush(Pen& p, double x, double y, double w) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.pineLight, pal.pineDark, {x, y - w * 0.6}, {x, y});
  p.blob({{x - w, y},
          {x - w * 0.9, y - w * 0.4},
          {x - w * 0.4, y - w * 0.7},
          {x + w * 0.2, y - w * 0.66},
          {x + w * 0.8, y - w * 0.46},
          {x + w, y}});
  p.fill(pal.snow).blob({{x - w * 0.92, y - w * 0.36},
                         {x - w * 0.4, y - w * 0.74},
                         {x + w * 0.2, y - w * 0.7},
                         {x + w * 0.82, y - w * 0.44},
                         {x + w * 0.4, y - w * 0.46},
                         {x - w * 0.3, y - w * 0.5}});
  p.fill(pal.holly)
      .thinOutline()
      .circle(x - w * 0.3, y - w * 0.3, 5)
      .circle(x - w * 0.18, y - w * 0.24, 5);
}

// Flakes drifting in the sky.
void flakes(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.95));
  const Point at[] = {{120, 40},  {460, 60},  {560, 180}, {700, 40},   {1160, 60}, {1220, 190},
                      {420, 250}, {860, 210}, {140, 210}, {1120, 380}, {520, 380}, {980, 300},
                      {260, 420}, {60, 480},  {760, 300}, {360, -40},  {900, -30}, {1240, 420}};
  for (Point f : at) p.circle(f.x, f.y, 4.5);
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  sky(p, s);
  flakes(p);
  hills(p);
  snowfield(p, s);
  sideTree(p, s, false);
  sideTree(p, s, true);
  stump(p, 104, 604);
  bush(p, 1010, 616, 60);
  bush(p, 300, 604, 52);
  return p.shape();
}

// --- The fir --------------------------------------------------------------------------------

// One tier of the fir: a soft triangle dipping between its branches, snow lying along them.
void firTier(Pen& p, double hw, double bottom, double top) {
  const kit::Palette& pal = p.palette();
  p.outline().linear(pal.pineLight, pal.pineDark, {0, top}, {0, bottom});
  std::vector<Point> pts = {{0, top}};
  const int n = 5;
  for (int i = 0; i <= n; ++i) {
    double x = hw - 2 * hw * i / n;
    pts.push_back({x, bottom});
    if (i < n) pts.push_back({x - hw / n, bottom - 12});
  }
  p.roundPolygon(pts, 8);
  std::vector<Point> snow;
  for (int i = 0; i <= n; ++i) {
    double x = -hw + 2 * hw * i / n;
    snow.push_back({x, bottom - 2});
    if (i < n) snow.push_back({x + hw / n, bottom - 10 + (i % 2) * 4});
  }
  for (int i = n; i >= 0; --i) {
    double x = -hw + 2 * hw * i / n;
    snow.push_back({x * 0.9, bottom - 24 - (i % 2) * 6});
  }
  p.fill(pal.snow).blob(snow);
}

// The fir in two pieces, so that its top can sway further than its base when it shakes:
// the trunk and lower tiers (origin at the foot of the trunk), and the crown (origin at kCrown).
constexpr double kCrown = -250;

ShapeData firLow(const kit::Palette& pal) {
  Pen p(pal);
  p.outline().fill(pal.cocoa).roundRect(-20, -70, 40, 70, 5);
  firTier(p, 200, -50, -214);
  firTier(p, 166, -140, -292);
  return p.shape();
}

ShapeData firCrown(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(0, -kCrown);
  firTier(p, 132, -226, -362);
  firTier(p, 98, -306, -424);
  firTier(p, 62, -376, -470);
  return p.shape();
}

ShapeData snowClump(const kit::Palette& pal) {
  Pen p(pal);
  p.thinOutline().radial(pal.snow, pal.snowShade, {-3, -3}, 14);
  p.blob({{-12, 0}, {-8, -9}, {2, -11}, {11, -4}, {9, 7}, {-2, 9}});
  return p.shape();
}

// The fir shakes from the first frame after a tap, and the snow slides off its branches.
kit::ClipBuilder firClip(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc4_fir_low", firLow(pal), kit::Origin::feet);
  movie.shape("mc_sc4_fir_crown", firCrown(pal), kit::Origin::joint);
  movie.shape("mc_sc4_snowclump", snowClump(pal), kit::Origin::centre);
  const int frames = 36;
  kit::ClipBuilder clip(frames);
  auto lean = [=](double f) { return 3.5 * wobble(f, 1, frames - 2, 3); };
  kit::SpanRef low = clip.part("mc_sc4_fir_low", "low");
  keyThinned(low, 1, frames, kTight, [&](int f) {
    return kit::motion::apply(Placement{}, Offset{0, 0, 1, 1 - 0.03 * bump(f, 1, 10), lean(f)});
  });
  Placement crownRest;
  crownRest.y = kCrown;
  kit::SpanRef crown = clip.part("mc_sc4_fir_crown", "crown", crownRest);
  keyThinned(crown, 1, frames, kTight, [&](int f) {
    double a = lean(f) * M_PI / 180, sy = 1 - 0.03 * bump(f, 1, 10);
    Placement pl = crownRest;
    pl.x = -kCrown * sy * std::sin(a);
    pl.y = kCrown * sy * std::cos(a);
    pl.rotation = lean(f) + 4 * wobble(f, 2, frames - 2, 3);
    return pl;
  });
  // Snow off the branch tips, falling to the foot of the tree.
  const struct {
    Point from;
    int start;
  } clumps[] = {{{-190, -60}, 2},  {{192, -58}, 3},  {{-156, -150}, 4}, {{160, -148}, 2},
                {{-124, -236}, 5}, {{126, -234}, 3}, {{-92, -316}, 6},  {{94, -316}, 4},
                {{-56, -386}, 5},  {{0, -470}, 2}};
  int i = 0;
  for (const auto& c : clumps) {
    Placement hidden;
    hidden.visible = false;
    kit::SpanRef clump = clip.part("mc_sc4_snowclump", "snow" + std::to_string(++i), hidden);
    const double groundY = 14 + 6 * (i % 3), fall = 16 + (i % 4) * 2;
    keyThinned(clump, 1, frames, kTight, [&](int f) {
      Placement pl = hidden;
      double t = (f - c.start) / fall;
      if (t < 0 || t > 1.35) return pl;
      double drop = std::min(1.0, t);
      pl.x = c.from.x * (1 + 0.15 * drop);
      pl.y = c.from.y + (groundY - c.from.y) * drop * drop;
      pl.rotation = 90 * drop * (c.from.x < 0 ? -1 : 1);
      double melt = std::clamp((t - 1) / 0.35, 0.0, 1.0);
      pl.scaleY = 1 - 0.5 * melt;
      pl.scaleX = 1 + 0.3 * melt;
      pl.alpha = 1 - melt;
      pl.visible = t < 1.35;
      return pl;
    });
  }
  return clip;
}

// --- Clouds ---------------------------------------------------------------------------------

ShapeData flake(const kit::Palette& pal) {
  Pen p(pal);
  for (double a : {0.0, 60.0, 120.0}) {
    auto sc = p.scoped();
    p.rotate(a);
    p.line({{-9, 0}, {9, 0}}, 6.5, pal.outline);
  }
  for (double a : {0.0, 60.0, 120.0}) {
    auto sc = p.scoped();
    p.rotate(a);
    p.line({{-8, 0}, {8, 0}}, 3, pal.snow);
  }
  return p.shape();
}

// A cloud that squashes and springs when tapped, shaking out a flurry of flakes.
kit::ClipBuilder cloudClip(kit::PackBuilder& movie) {
  const int frames = 32;
  Performer cloud(partsOf(movie, "cloud"), frames);
  cloud.idle("cloud").thinKeys(kTight).pose([](int fi) {
    double f = fi;
    Pose q;
    double s = 0.16 * wobble(f, 1, 26, 2);
    q.body.sy = 1 - s;
    q.body.sx = 1 + s * 0.8;
    q.body.dy = -10 * bump(f, 6, 20);
    return q;
  });
  kit::ClipBuilder clip = cloud.build();
  const Point from[] = {{-70, 40}, {-20, 56}, {30, 50}, {76, 36}, {0, 40}, {-46, 50}};
  int i = 0;
  for (Point at : from) {
    Placement hidden;
    hidden.visible = false;
    kit::SpanRef fl = clip.part("mc_sc4_flake", "flake" + std::to_string(++i), hidden);
    int start = 2 + ((i - 1) * 3) % 7, end = start + 20;
    keyThinned(fl, 1, frames, kTight, [&](int f) {
      Placement pl = hidden;
      if (f < start || f >= end) return pl;
      double t = double(f - start) / (end - start);
      pl.x = at.x + 10 * std::sin(2 * M_PI * t + i);
      pl.y = at.y + 120 * t;
      pl.rotation = 120 * t;
      pl.alpha = std::min(1.0, 3 * (1 - t));
      pl.scaleX = pl.scaleY = 0.8 + 0.3 * (i % 2);
      pl.visible = true;
      return pl;
    });
  }
  return clip;
}

// --- The birds ------------------------------------------------------------------------------

// A bird's beak wide open in song, over the one drawn shut (on the body's joint).
ShapeData openBeak(const kit::Palette& pal, Rgba beak) {
  Pen p(pal);
  p.translate(0, 16);
  // The inside of the mouth first, wide enough to hide the tip of the shut beak.
  p.noOutline().fill(kit::darker(pal.hollyDark, 0.35));
  p.polygon({{27, -57}, {50, -64}, {53, -55}, {47, -47}, {27, -54}});
  p.outline(pal.outline, pal.outlineWidth * 0.75).fill(beak);
  p.roundPolygon({{24, -73}, {55, -67}, {26, -55}}, 2);
  p.roundPolygon({{26, -55}, {51, -44}, {24, -41}}, 2);
  return p.shape();
}

ShapeData note(const kit::Palette& pal, Rgba color) {
  Pen p(pal);
  p.line({{7, -4}, {7, -34}, {20, -26}, {18, -16}}, 10, pal.outline);
  p.line({{7, -4}, {7, -34}, {20, -26}, {18, -16}}, 4, color);
  auto sc = p.scoped();
  p.rotateAbout(-20, 0, 0).fill(color).ellipse(0, 0, 10, 7.5);
  return p.shape();
}

// The singing robin: a seamless loop in which it tilts its head back and chirps twice, twice,
// its tail flicking, notes rising from its beak. Frame 1 and the last frame are one pose.
kit::ClipBuilder singingBird(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc4_robin_sing", openBeak(pal, pal.gold), kit::Origin::joint);
  movie.shape("mc_sc4_note_red", note(pal, pal.holly), kit::Origin::joint);
  movie.shape("mc_sc4_note_blue", note(pal, pal.teal), kit::Origin::joint);
  const int frames = 48;
  const double period = frames - 1;  // frame 1 and frame 48 share the pose
  const int chirps[] = {6, 12, 28, 34};
  auto pose = [=](int fi) {
    double f = fi, t = (f - 1) / period;
    Pose q;
    double tilt = -8 * (1 - std::cos(4 * M_PI * t)) / 2;
    double bob = 2 * (1 - std::cos(8 * M_PI * t)) / 2;
    q.body.dy = -bob;
    q.body.sy = 1 + 0.02 * (1 - std::cos(8 * M_PI * t)) / 2;
    q.parts["body"] = Offset{0, 0, 1, 1, tilt};
    q.parts["wing"] =
        both(turnedAbout({-2, -48}, {0, -16}, tilt), Offset{0, 0, 1, 1, 6 * bump(f, 20, 26)});
    q.parts["tail"] = Offset{0, 0, 1, 1, 14 * bump(f, 18, 24) + 14 * bump(f, 42, 48)};
    for (int c : chirps) {
      if (f >= c && f < c + 4) q.shown.insert("sing");
    }
    return q;
  };
  Performer robin(partsOf(movie, "robin"), frames);
  robin.thinKeys(kTight).overlay("mc_sc4_robin_sing", "sing", "body").pose(pose);
  kit::ClipBuilder clip = robin.build();
  const struct {
    const char* symbol;
    int from;
    double drift;
  } notes[] = {{"mc_sc4_note_red", 6, 1}, {"mc_sc4_note_blue", 28, -0.6}};
  int i = 0;
  for (const auto& n : notes) {
    Placement hidden;
    hidden.visible = false;
    kit::SpanRef sp = clip.part(n.symbol, "note" + std::to_string(++i), hidden);
    const int to = n.from + 18;
    keyThinned(sp, 1, frames, kTight, [&](int f) {
      Placement pl = hidden;
      if (f < n.from || f >= to) return pl;
      double t = double(f - n.from) / (to - n.from);
      pl.x = 56 + 30 * t + 8 * n.drift * std::sin(2 * M_PI * t);
      pl.y = -70 - 60 * t;
      pl.rotation = 14 * std::sin(2 * M_PI * t) * n.drift;
      pl.alpha = std::min(1.0, std::min(5 * t, 4 * (1 - t)));
      pl.scaleX = pl.scaleY = 0.6 + 0.5 * std::min(1.0, 4 * t);
      pl.visible = true;
      return pl;
    });
  }
  return clip;
}

// The bluebird flaps and hops at once, chirping.
kit::ClipBuilder flappingBird(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc4_bluebird_sing", openBeak(pal, pal.gold), kit::Origin::joint);
  Performer bird(partsOf(movie, "bluebird"), 28);
  bird.idle("bluebird").thinKeys(kTight).overlay("mc_sc4_bluebird_sing", "sing", "body");
  bird.pose([](int fi) {
    double f = fi;
    Pose q;
    q.body = both(hop(f, 15, 13, 34, 0), hop(f, 22, 5, 8, 0));
    double beats = f > 1 && f < 19 ? (1 - std::cos(2 * M_PI * (f - 1) / 4.5)) / 2 : 0;
    q.parts["wing"] = Offset{0, 0, 1, 1, 60 * beats};
    q.parts["tail"] = Offset{0, 0, 1, 1, 12 * beats};
    if (f >= 2 && f < 8) q.shown.insert("sing");
    return q;
  });
  return bird.build();
}

// The wicker basket, in two pieces around the bird inside it: the back (its dark inside) and
// the front, with a checked cloth over the rim. Origin at the middle of its base.
constexpr double kRim = -52;

ShapeData basketBack(const kit::Palette& pal) {
  Pen p(pal);
  p.outline().fill(pal.cocoaLight).ellipse(0, kRim, 66, 16);
  p.noOutline().fill(pal.cocoa).ellipse(0, kRim + 2, 56, 11);
  return p.shape();
}

ShapeData basketFront(const kit::Palette& pal) {
  Pen p(pal);
  const Rgba wicker = kit::mix(pal.cocoaLight, pal.gold, 0.35);
  p.outline().linear(wicker, pal.cocoaLight, {0, kRim}, {0, 0});
  p.moveTo(-66, kRim)
      .curveTo(-60, kRim + 16, 60, kRim + 16, 66, kRim)
      .lineTo(50, -4)
      .curveTo(30, -3, -30, -3, -50, -4)
      .closePath()
      .endPath();
  const Rgba weave = kit::darker(pal.cocoaLight, 0.18);
  for (int row = 1; row <= 3; ++row) {
    double y = kRim + 8 + row * 12, w = 62 - row * 4;
    p.line({{-w, y}, {0, y + 6}, {w, y}}, 3, weave);
  }
  for (double x : {-36.0, -12.0, 12.0, 36.0}) p.line({{x, kRim + 14}, {x * 0.86, -6}}, 3, weave);
  p.fill(pal.cocoaLight).tube({{-66, kRim}, {-30, kRim + 12}, {30, kRim + 12}, {66, kRim}}, 10);
  // A red checked cloth hanging over the front of the rim.
  p.fill(pal.holly).roundPolygon(
      {{-30, kRim + 4}, {2, kRim + 10}, {-6, kRim + 40}, {-34, kRim + 28}}, 4);
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.55));
  p.rect(-26, kRim + 10, 6, 24).rect(-15, kRim + 12, 6, 24);
  p.rect(-30, kRim + 18, 28, 5);
  return p.shape();
}

// A robin peeping out of its basket pops right up, flaps and settles back in.
kit::ClipBuilder basketBird(kit::PackBuilder& movie, const kit::Palette& pal, int pop) {
  movie.shape("mc_sc4_basket_back", basketBack(pal), kit::Origin::joint);
  movie.shape("mc_sc4_basket_front", basketFront(pal), kit::Origin::feet);
  movie.shape("mc_sc4_robin_chirp", openBeak(pal, pal.gold), kit::Origin::joint);
  const int frames = pop + 26;
  kit::ClipBuilder clip(frames);
  clip.part("mc_sc4_basket_back", "back");
  const double sitting = -6;  // how far down in the basket it rests
  auto pose = [=](int fi) {
    double f = fi;
    Pose q;
    double peek = -6 * bump(f, 2, pop - 3);
    double up = ease(f, pop - 3, pop) * (1 - ease(f, pop + 14, frames - 2));
    double hover = 4 * std::sin(2 * M_PI * (f - pop) / 5) * (f > pop ? 1 : 0) * up;
    q.body.dy = sitting + peek - 62 * up + hover;
    q.body.rot = 6 * wobble(f, 2, pop - 2, 2);
    double beats = f >= pop && f < pop + 14 ? (1 - std::cos(2 * M_PI * (f - pop + 1) / 4)) / 2 : 0;
    q.parts["wing"] = Offset{0, 0, 1, 1, 70 * beats};
    q.parts["tail"] = Offset{0, 0, 1, 1, 14 * beats};
    if (f >= pop && f < pop + 6) q.shown.insert("chirp");
    return q;
  };
  Performer robin(partsOf(movie, "robin"), frames);
  robin.thinKeys(kTight).overlay("mc_sc4_robin_chirp", "chirp", "body").pose(pose);
  robin.perform(clip);
  kit::SpanRef front = clip.part("mc_sc4_basket_front", "front");
  keyThinned(front, 1, frames, kTight, [=](int f) {
    return kit::motion::apply(Placement{}, Offset{0, 0, 1, 1, 4 * wobble(f, 2, pop - 1, 2)});
  });
  return clip;
}

// --- The animals and Santa ------------------------------------------------------------------

// Lines shown on frames from..to beside a point of a performer's part.
void burstAt(kit::ClipBuilder& clip, const Performer& who, const std::string& name,
             const std::string& part, Point local, int from, int to, double turn, double scale) {
  Placement hidden;
  hidden.visible = false;
  kit::SpanRef lines = clip.part("mc_sc4_burst", name, hidden);
  keyThinned(lines, 1, clip.frames(), kTight, [&](int f) {
    Placement pl = hidden;
    if (f < from || f >= to) return pl;
    Point at = who.pointOn(part, local, who.poseAt(f));
    pl.x = at.x;
    pl.y = at.y;
    pl.rotation = turn;
    pl.scaleX = pl.scaleY = scale * (0.7 + 0.4 * (f - from) / double(to - from));
    pl.visible = true;
    return pl;
  });
}

// The rat sniffs, crouches and hops high, squeaking at the top of its hop, then a small hop.
kit::ClipBuilder ratClip(kit::PackBuilder& movie, int squeak) {
  const int frames = squeak + 18;
  auto pose = [=](int fi) {
    double f = fi;
    Pose q;
    q.body = both(hop(f, squeak + 5, 8, 46), hop(f, squeak + 12, 5, 12, 0));
    double air = bump(f, squeak - 3, squeak + 5);
    q.parts["head"] = Offset{0, 0, 1, 1, 8 * wobble(f, 1, squeak - 5, 3) - 14 * air};
    q.parts["tail"] = Offset{0, 0, 1, 1, 24 * air + 8 * wobble(f, squeak + 5, frames, 2)};
    for (const char* leg : {"leg_fr", "leg_fl"}) q.parts[leg] = Offset{0, 0, 1, 1, -22 * air};
    for (const char* leg : {"leg_br", "leg_bl"}) q.parts[leg] = Offset{0, 0, 1, 1, 22 * air};
    return q;
  };
  Performer rat(partsOf(movie, "rat"), frames);
  rat.idle("rat").thinKeys(kTight).pose(pose);
  kit::ClipBuilder clip = rat.build();
  burstAt(clip, rat, "squeak", "head", {44, -4}, squeak, squeak + 6, -15, 1.1);
  return clip;
}

// The squirrel flicks its tail and leaps straight up from its stump.
kit::ClipBuilder squirrelClip(kit::PackBuilder& movie) {
  Performer squirrel(partsOf(movie, "squirrel"), 30);
  squirrel.idle("squirrel").thinKeys(kTight).pose([](int fi) {
    double f = fi;
    Pose q;
    q.body = both(hop(f, 15, 13, 58, 0), hop(f, 22, 5, 10, 0));
    q.parts["tail"] = Offset{0, 0, 1, 1, 22 * wobble(f, 1, 26, 3) + 10 * bump(f, 2, 15)};
    q.parts["head"] = Offset{0, 0, 1, 1, -10 * bump(f, 2, 18)};
    return q;
  });
  return squirrel.build();
}

// The reindeer lowers its head, then rears up tossing it on frame `toss`, bell jingling.
kit::ClipBuilder deerClip(kit::PackBuilder& movie, int toss) {
  const int frames = toss + 24;
  auto pose = [=](int fi) {
    double f = fi;
    Pose q;
    double down = ease(f, 1, toss - 5) * (1 - ease(f, toss - 5, toss - 2));
    double rear = pulse(f, toss - 4, toss, toss + 12);
    q.body = turnedAbout({0, 0}, {-44, 0}, -12 * rear);
    q.body.sy = 1 - 0.04 * down;
    q.parts["head"] =
        Offset{0, 0, 1, 1, 16 * down - 14 * rear + 6 * wobble(f, toss + 2, frames - 2, 2)};
    q.parts["leg_fr"] = Offset{0, 0, 1, 1, -40 * rear};
    q.parts["leg_fl"] = Offset{0, 0, 1, 1, -28 * rear};
    q.parts["tail"] = Offset{0, 0, 1, 1, 20 * wobble(f, toss, frames, 3)};
    return q;
  };
  Performer deer(partsOf(movie, "reindeer"), frames);
  deer.idle("reindeer").thinKeys(kTight).pose(pose);
  kit::ClipBuilder clip = deer.build();
  burstAt(clip, deer, "jingle", "head", {14, 6}, toss, toss + 6, 30, 0.8);
  return clip;
}

// Santa's eyes shut with laughing (over his head, on its joint).
ShapeData santaLaugh(const kit::Palette& pal, Rgba skin) {
  Pen p(pal);
  p.translate(0, 172);
  p.noOutline().fill(kit::lighter(skin, 0.12)).ellipse(-14, -206, 8, 9.5).ellipse(14, -206, 8, 9.5);
  kit::happyEye(p, -14, -205, 14);
  kit::happyEye(p, 14, -205, 14);
  return p.shape();
}

// Santa puts his hands on his belly and laughs "ho ho ho" from frame `ho`, his belly bouncing.
kit::ClipBuilder santaClip(kit::PackBuilder& movie, const content::Sources& src, int ho) {
  const kit::Palette& pal = src.palette;
  movie.shape("mc_sc4_santa_laugh", santaLaugh(pal, src.looks.at("santa").color("skin", pal)),
              kit::Origin::joint);
  const int beats[] = {ho, ho + 7, ho + 14};
  const int frames = ho + 32;
  const Point waist{0, -60};
  Performer santa(partsOf(movie, "santa"), frames);
  santa.idle("santa").thinKeys(kTight).overlay("mc_sc4_santa_laugh", "laugh", "head");
  auto pose = [=, &santa](int fi) {
    double f = fi;
    Pose q;
    double hands = ease(f, 1, ho - 6) * (1 - ease(f, beats[2] + 6, frames - 3));
    double back = pulse(f, ho - 8, ho - 2, beats[2] + 8);
    double bounce = 0;
    for (int b : beats) bounce = std::max(bounce, bump(f, b - 1, b + 6));
    double lean = -5 * back;
    q.body.sy = 1 - 0.05 * bounce;
    q.body.sx = 1 + 0.03 * bounce;
    q.parts["body"] = Offset{0, 0, 1 + 0.04 * bounce, 1 + 0.03 * bounce, 0};
    for (const char* part : {"arm_l", "arm_r", "head"}) {
      Point joint{santa.rest(part).x, santa.rest(part).y};
      q.parts[part] = turnedAbout(joint, waist, lean);
      q.parts[part].dy -= 10 * bounce;
    }
    q.parts["arm_l"].rot += -26 * hands;
    q.parts["arm_r"].rot += 26 * hands;
    q.parts["head"].rot += 4 * std::sin(2 * M_PI * (f - ho) / 7) * (f > ho ? 1 : 0) * back;
    if (f >= ho && f < beats[2] + 8) q.shown.insert("laugh");
    return q;
  };
  santa.pose(pose);
  kit::ClipBuilder clip = santa.build();
  int i = 0;
  for (int b : beats) {
    ++i;
    burstAt(clip, santa, "ho" + std::to_string(i) + "l", "head", {-50, -36}, b, b + 5, 200, 1.1);
    burstAt(clip, santa, "ho" + std::to_string(i) + "r", "head", {50, -36}, b, b + 5, -20, 1.1);
  }
  return clip;
}

// The cat's mouth open in a meow (over its head, on its joint).
ShapeData catMeow(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(0, 64);
  p.thinOutline().fill(kit::darker(pal.hollyDark, 0.35)).ellipse(0, -74, 8, 7);
  p.noOutline().fill(pal.softPink).ellipse(0, -70, 4.5, 2.8);
  return p.shape();
}

// The cat looks about swishing its tail, crouches, and springs up with a meow on `meow`.
kit::ClipBuilder catClip(kit::PackBuilder& movie, const kit::Palette& pal, int meow) {
  movie.shape("mc_sc4_cat_meow", catMeow(pal), kit::Origin::joint);
  const int frames = meow + 18;
  auto pose = [=](int fi) {
    double f = fi;
    Pose q;
    q.body = hop(f, meow + 8, 9, 30, 4);
    double look =
        9 * std::sin(2 * M_PI * (f - 2) / 16) * (f > 2 ? 1 : 0) * (1 - ease(f, meow - 8, meow - 3));
    q.parts["head"] = Offset{0, 0, 1, 1, look - 8 * pulse(f, meow - 2, meow + 1, meow + 10)};
    q.parts["head"].dy = -6 * pulse(f, meow - 2, meow + 1, meow + 10);
    q.parts["tail"] =
        Offset{0, 0, 1, 1, 26 * wobble(f, 1, meow - 2, 2) + 20 * bump(f, meow - 2, frames - 2)};
    if (f >= meow && f < meow + 7) q.shown.insert("meow");
    return q;
  };
  Performer cat(partsOf(movie, "cat"), frames);
  cat.idle("cat").thinKeys(kTight).overlay("mc_sc4_cat_meow", "meow", "head").pose(pose);
  kit::ClipBuilder clip = cat.build();
  burstAt(clip, cat, "mew", "head", {34, -14}, meow, meow + 6, -20, 1.0);
  return clip;
}

}  // namespace

void addMerrySc4(kit::PackBuilder& movie, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  SceneSpace s{Registration::centred};
  movie.shape("mc_sc4_back", backdrop(s, pal), kit::Origin::joint);
  movie.shape("mc_sc4_flake", flake(pal), kit::Origin::centre);
  movie.shape("mc_sc4_burst", burstLines(pal, 10, 26, 5.5), kit::Origin::joint);

  kit::ClipBuilder scene(1);
  scene.part("mc_sc4_back", "back");
  hotspot(movie, scene, "merrych_cloud1_sc4", cloudClip(movie), s.place(300, 118, 0.9));
  hotspot(movie, scene, "merrych_cloud2_sc4", cloudClip(movie), s.place(1000, 100));
  hotspot(movie, scene, "merrych_tree1_sc4", firClip(movie, pal), s.place(kFirX, kFirY));
  hotspot(movie, scene, "merrych_bird1_sc4", singingBird(movie, pal),
          s.place(kPerchL.x, kPerchL.y, 1.2));
  hotspot(movie, scene, "merrych_bird2_sc4", flappingBird(movie, pal),
          s.place(kPerchR.x, kPerchR.y, 1.2, true));
  hotspot(movie, scene, "merrych_squirrel_sc4", squirrelClip(movie), s.place(108, 602, 1.05));
  hotspot(movie, scene, "merrych_deer_sc4", deerClip(movie, 10), s.place(244, 656));
  hotspot(movie, scene, "merrych_santa_sc4", santaClip(movie, src, 17), s.place(448, 684));
  hotspot(movie, scene, "merrych_cat_sc4", catClip(movie, pal, 30), s.place(580, 694));
  hotspot(movie, scene, "merrych_dog_sc4", barkingDog(movie, src, "mc_sc4", {5}, true),
          s.place(800, 692, 1.05, true));
  hotspot(movie, scene, "merrych_rat_sc4", ratClip(movie, 16), s.place(962, 688, 1, true));
  hotspot(movie, scene, "merrych_bird4_sc4", basketBird(movie, pal, 12), s.place(1142, 692));
  arrowHint(scene, s, "scene4arrow", kPerchL.x + 64, kPerchL.y - 64, 90);
  movie.clip("Merry_Sc4", scene, kit::Origin::joint);
}

}  // namespace hh::movies
