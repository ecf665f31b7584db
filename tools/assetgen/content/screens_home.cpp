// The home screen: homeBg, a snowy village at dusk under falling snow (1600 x 1000); homeChar,
// Santa waving beside his sack of presents; homeTree, a tall decorated tree whose lights
// twinkle. All origins at the top-left corner (the logo and the play button live in their own
// files).
#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"

namespace hh::content {

using namespace screens;

namespace {

using kit::Pen;
namespace motion = kit::motion;

// Sky, the first stars, the moon and the far hills with their cottages.
ShapeData duskBackdrop(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().linear(pal.nightLight, pal.plum, {0, 0}, {0, 620}).rect(0, 0, kScreenW, kScreenH);
  p.linear(kit::withAlpha(pal.plum, 0), kit::withAlpha(pal.blush, 0.85), {0, 330}, {0, 660});
  p.rect(0, 330, kScreenW, 670);
  glow(p, 800, 660, 620, pal.orange, 0.35, kScreenArea);
  starDust(p, 20, 20, 1560, 330, 46, 11);
  star(p, 300, 120, 24, pal.goldLight, true);
  moon(p, 1390, 140, 58, kScreenArea);
  Rgba farSnow = kit::mix(pal.snowShade, pal.plum, 0.32);
  hill(p, {{0, 600}, {260, 560}, {560, 590}, {880, 548}, {1200, 582}, {1600, 546}}, farSnow,
       kit::mix(pal.snowShade, pal.plum, 0.18), pal.outlineThin);
  Rgba farTree = kit::mix(pal.pineDark, pal.plum, 0.35);
  for (const auto& [x, y, h] : {std::tuple{90.0, 596.0, 70.0},
                                {150.0, 590.0, 96.0},
                                {640.0, 582.0, 80.0},
                                {980.0, 564.0, 74.0},
                                {1290.0, 574.0, 92.0},
                                {1350.0, 568.0, 66.0},
                                {1520.0, 556.0, 84.0}}) {
    farPine(p, x, y, h, farTree);
  }
  farCottage(p, 380, 586, 0.7, kit::mix(pal.cocoaLight, pal.plum, 0.3), pal.hollyDark);
  farCottage(p, 800, 566, 0.8, kit::mix(pal.cream, pal.plum, 0.3), pal.pineDark);
  farCottage(p, 1130, 580, 0.65, kit::mix(pal.cocoaLight, pal.plum, 0.3), pal.plum);
  hill(p, {{0, 720}, {300, 676}, {620, 704}, {980, 668}, {1300, 700}, {1600, 664}}, pal.snow,
       pal.snowShade, pal.outlineWidth);
  return p.shape();
}

// The snow bank in front of the village, with pines and two lit lamps along a path.
ShapeData duskForeground(const kit::Palette& pal) {
  Pen p(pal);
  hill(p, {{0, 860}, {360, 826}, {800, 850}, {1240, 820}, {1600, 846}}, pal.snow, pal.snowShade,
       pal.outlineWidth);
  lampPost(p, 650, 880, 170);
  lampPost(p, 980, 870, 170);
  for (const auto& [x, y, h] :
       {std::tuple{470.0, 860.0, 150.0}, {1150.0, 850.0, 160.0}, {1230.0, 858.0, 110.0}}) {
    auto s = p.scoped();
    p.thinOutline().fill(pal.cocoa).rect(x - h * 0.05, y - h * 0.16, h * 0.1, h * 0.16);
    p.linear(pal.pineLight, pal.pine, {0, y - h}, {0, y});
    p.roundPolygon({{x, y - h}, {x + h * 0.3, y - h * 0.44}, {x - h * 0.3, y - h * 0.44}}, 6);
    p.roundPolygon({{x, y - h * 0.72}, {x + h * 0.42, y - h * 0.12}, {x - h * 0.42, y - h * 0.12}},
                   6);
    snowCap(p, x, y - h - 2, h * 0.3, h * 0.08);
  }
  return p.shape();
}

// Santa's sack, bulging with presents; origin at the middle of its base.
ShapeData sack(const kit::Palette& pal) {
  Pen p(pal);
  // Presents peeping out of the top, drawn first so the sack's mouth covers their feet.
  p.fill(pal.sky).roundRect(-58, -196, 52, 50, 6);
  p.fill(pal.snow).rect(-36, -196, 9, 50);
  {
    auto tilted = p.scoped();
    p.fill(pal.holly).rotateAbout(12, 22, -170).roundRect(-2, -206, 54, 56, 6);
    p.fill(pal.gold).rect(21, -206, 9, 56);
  }
  p.fill(pal.gold).blob({{24, -206}, {10, -224}, {-2, -220}, {10, -208}});
  p.blob({{24, -206}, {36, -226}, {48, -222}, {38, -208}});
  // A candy cane.
  p.fill(pal.snow).tube({{-8, -160}, {-12, -222}, {-26, -240}, {-42, -230}}, 12);
  for (double t : {-180.0, -198.0, -216.0}) p.line({{-16, t}, {-6, t - 9}}, 5, pal.holly);
  // The sack: a round body gathered at the neck, its mouth ruffled open.
  p.fill(kit::lighter(pal.cocoaLight, 0.08));
  p.blob({{-50, -146},
          {-44, -170},
          {-22, -160},
          {-4, -176},
          {16, -160},
          {40, -172},
          {52, -148},
          {0, -136}});
  p.radial(kit::lighter(pal.cocoaLight, 0.2), pal.cocoaLight, {-24, -96}, 110);
  p.blob({{-36, -146},
          {-62, -120},
          {-82, -72},
          {-76, -22},
          {-40, -5},
          {40, -5},
          {76, -22},
          {82, -72},
          {62, -120},
          {36, -146},
          {0, -140}});
  Rgba seams = kit::darker(pal.cocoaLight, 0.3);
  p.line({{-24, -128}, {-46, -80}, {-40, -30}}, 3.5, seams);
  p.line({{22, -128}, {38, -90}}, 3.5, seams);
  // The cord tied round the neck.
  p.outline().fill(pal.gold).tube({{-38, -142}, {0, -136}, {38, -142}}, 9);
  p.blob({{-4, -140}, {-26, -124}, {-20, -112}, {-2, -132}});
  p.blob({{4, -140}, {26, -124}, {20, -112}, {2, -132}});
  p.circle(0, -139, 7);
  return p.shape();
}

// A mound of snow the group stands on; origin at the middle of its base.
ShapeData mound(const kit::Palette& pal, double w) {
  Pen p(pal);
  p.radial(pal.snow, pal.snowShade, {-w * 0.15, -30}, w * 0.6);
  p.moveTo(-w / 2, 0)
      .curveTo(-w * 0.46, -26, -w * 0.2, -34, 0, -30)
      .curveTo(w * 0.22, -36, w * 0.46, -24, w / 2, 0)
      .closePath()
      .endPath();
  return p.shape();
}

void tier(Pen& p, double cx, double halfWidth, double bottom, double top) {
  const kit::Palette& pal = p.palette();
  p.linear(pal.pineLight, pal.pine, {0, top}, {0, bottom});
  std::vector<Point> pts = {{cx, top}};
  int n = 4;
  for (int i = 0; i <= n; ++i) {
    double x = cx + halfWidth - 2 * halfWidth * i / n;
    pts.push_back({x, bottom});
    if (i < n) pts.push_back({x - halfWidth / n, bottom - 12});
  }
  p.roundPolygon(pts, 9);
  // Snow on the tips of the tier, both ends and the middle.
  p.fill(pal.snow);
  for (int i = 0; i <= n; i += 2) {
    double x = cx + halfWidth - 2 * halfWidth * i / n;
    x += (i == 0 ? -1 : i == n ? 1 : 0) * halfWidth * 0.04;
    p.thinOutline().ellipse(x, bottom - 2, halfWidth * 0.11, 7);
  }
  p.outline();
}

// The tall tree with its garlands, baubles and presents; the star and lights are apart.
ShapeData treeBody(const kit::Palette& pal) {
  Pen p(pal);
  double cx = 200;
  glow(p, cx, 58, 56, pal.goldLight, 0.6);
  p.fill(pal.cocoa).roundRect(cx - 26, 520, 52, 80, 6);
  struct Tier {
    double half, bottom, top;
  };
  const Tier tiers[] = {
      {190, 560, 330}, {160, 450, 240}, {128, 350, 160}, {96, 256, 96}, {64, 170, 60}};
  for (const Tier& t : tiers) tier(p, cx, t.half, t.bottom, t.top);
  const std::vector<std::vector<Point>> garlands = {{{70, 492}, {180, 520}, {340, 480}},
                                                    {{96, 388}, {210, 410}, {316, 372}},
                                                    {{120, 292}, {200, 312}, {290, 282}},
                                                    {{150, 200}, {210, 214}, {258, 192}}};
  for (const auto& g : garlands) {
    p.line(g, 11, pal.outline).line(g, 6, pal.gold);
  }
  const std::pair<Point, Rgba> baubles[] = {
      {{60, 540}, pal.holly},     {{150, 528}, pal.sky},      {{262, 522}, pal.gold},
      {{350, 534}, pal.softPink}, {{104, 430}, pal.gold},     {{220, 426}, pal.holly},
      {{300, 420}, pal.sky},      {{130, 330}, pal.softPink}, {{250, 322}, pal.gold},
      {{170, 238}, pal.holly},    {{240, 240}, pal.sky},      {{196, 150}, pal.gold}};
  for (const auto& [at, color] : baubles) {
    p.outline().radial(kit::lighter(color, 0.4), color, {at.x - 4, at.y - 4}, 16);
    p.circle(at.x, at.y, 13);
    p.noOutline().fill(kit::withAlpha(pal.glint, 0.85)).circle(at.x - 4, at.y - 5, 3.5);
    p.outline();
  }
  // Presents under the tree.
  auto present = [&](double x, double w, double h, Rgba box, Rgba ribbon) {
    p.fill(box).roundRect(x, 620 - h, w, h, 6);
    p.fill(ribbon).rect(x + w / 2 - 7, 620 - h, 14, h);
    p.blob({{x + w / 2, 620 - h}, {x + w / 2 - 22, 620 - h - 18}, {x + w / 2 - 6, 620 - h - 2}});
    p.blob({{x + w / 2, 620 - h}, {x + w / 2 + 22, 620 - h - 18}, {x + w / 2 + 6, 620 - h - 2}});
  };
  present(40, 96, 76, pal.holly, pal.gold);
  present(270, 86, 66, pal.sky, pal.snow);
  present(128, 70, 50, pal.gold, pal.holly);
  return p.shape();
}

// Two sets of little lights; the clip fades them in turn.
ShapeData treeLights(const kit::Palette& pal, int set) {
  Pen p(pal);
  const Point lights[] = {{90, 470},  {160, 500}, {240, 496}, {320, 470}, {120, 376}, {190, 394},
                          {270, 384}, {150, 282}, {220, 296}, {180, 196}, {232, 200}, {214, 120}};
  const Rgba colors[] = {pal.goldLight, pal.softPink, pal.skyPale, pal.goldLight};
  for (std::size_t i = 0; i < std::size(lights); ++i) {
    if (int(i % 2) != set) continue;
    glow(p, lights[i].x, lights[i].y, 26, colors[i % 4], 0.9);
    p.thinOutline().radial(pal.snow, colors[i % 4], {lights[i].x - 2, lights[i].y - 2}, 9);
    p.circle(lights[i].x, lights[i].y, 8);
  }
  return p.shape();
}

void addHomeBg(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  pb.shape("scr_home_backdrop", duskBackdrop(pal), kit::Origin::topLeft);
  pb.shape("scr_home_foreground", duskForeground(pal), kit::Origin::topLeft);
  kit::ClipBuilder clip(src.screens.at("snowfall").integer("frames"));
  clip.part("scr_home_backdrop", "backdrop");
  const std::tuple<double, double, double> houses[] = {
      {560, 708, 0.62}, {1060, 694, 0.7}, {250, 700, 0.5}, {1380, 690, 0.55}};
  int n = 0;
  for (const auto& [x, y, s] : houses) {
    Placement at;
    at.x = x, at.y = y, at.scaleX = at.scaleY = s;
    clip.part("house_lit", "house" + std::to_string(++n), at);
  }
  clip.part("scr_home_foreground", "foreground");
  clip.part(kSnowfall, "snow");
  pb.clip("homeBg", clip, kit::Origin::topLeft);
}

void addHomeChar(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  pb.shape("scr_home_sack", sack(pal), kit::Origin::feet);
  pb.shape("scr_home_mound", mound(pal, 320), kit::Origin::feet);
  int frames = src.motions.at("santa").at("wave").integer("frames");
  kit::ClipBuilder clip(frames);
  auto at = [](double x, double y, double s) {
    Placement pl;
    pl.x = x, pl.y = y, pl.scaleX = pl.scaleY = s;
    return pl;
  };
  // Standing on one line of snow, with the top of Santa's hat at the top of the group.
  clip.part("scr_home_sack", "sack", at(92, 280, 1));
  // The mound reaches past Santa's waving hand, so the group's width leaves room for it.
  clip.part("scr_home_mound", "snow", at(163, 296, 1));
  clip.part("santa_wave", "santa", at(180, 286, 1));
  clip.part("gift", "gift", at(52, 294, 0.52));
  pb.clip("homeChar", clip, kit::Origin::topLeft);
}

void addHomeTree(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  // The body is drawn about x = 200; its snowy tips reach a little further left, so the whole
  // tree moves right to start at the clip's origin, and its lights and star with it.
  ShapeData body = treeBody(pal);
  body.computeBounds();
  Placement shift;
  shift.x = std::max(0.0, -body.bounds.x);
  pb.shape("scr_home_tree", movedToTopLeft(pal, body), kit::Origin::topLeft);
  pb.shape("scr_home_tree_lights_a", treeLights(pal, 0), kit::Origin::topLeft);
  pb.shape("scr_home_tree_lights_b", treeLights(pal, 1), kit::Origin::topLeft);
  {
    Pen p(pal);
    star(p, 0, 0, 44, pal.gold, false);
    pb.shape("scr_home_tree_star", p.shape(), kit::Origin::centre);
  }
  const kit::Params t = src.motions.at("tree").at("twinkle");
  int frames = t.integer("frames"), repeats = t.integer("repeats");
  kit::ClipBuilder clip(frames);
  Placement bodyAt;
  bodyAt.x = shift.x + body.bounds.x;
  bodyAt.y = body.bounds.y;
  clip.part("scr_home_tree", "tree", bodyAt);
  // The two sets of lights dim in turn.
  for (int set = 0; set < 2; ++set) {
    kit::SpanRef lights = clip.part(set ? "scr_home_tree_lights_b" : "scr_home_tree_lights_a",
                                    set ? "lights_b" : "lights_a", shift);
    for (int f = 1; f <= frames; f += 2) {
      double u = double(f - 1) / frames;
      Placement pl = shift;
      pl.alpha = 0.55 + 0.45 * std::cos(2 * M_PI * (u * repeats + 0.5 * set));
      lights.key(f, pl);
    }
    Placement end = shift;
    end.alpha = 0.55 + 0.45 * std::cos(M_PI * set);
    lights.key(frames, end);
  }
  Placement top;
  top.x = shift.x + 200, top.y = 58;
  clip.part("scr_home_tree_star", "star", top)
      .motion(pulse(t.num("amount"), repeats) + motion::swing(5, repeats));
  pb.clip("homeTree", clip, kit::Origin::topLeft);
}

}  // namespace

void addHomeScreen(kit::PackBuilder& pb, const Sources& src) {
  addHomeBg(pb, src);
  addHomeChar(pb, src);
  addHomeTree(pb, src);
}

}  // namespace hh::content
