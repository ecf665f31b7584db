// Scene 5's decorations a child can tap: the wreath and its bell, the bell on a ribbon, the
// tree with its string of lights, the cake with its candle, and the heap of gifts. Every one
// starts moving on frame 2, where its sound starts, and settles back to rest by its last frame.
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/content/gift.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_keys.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_sc5_parts.h"

namespace hh::movies::sc5 {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// The library bell's parts (clapper behind the body), both turning about the hook.
void bellParts(kit::ClipBuilder& clip, Point hook, double scale) {
  Placement at;
  at.x = hook.x;
  at.y = hook.y;
  at.scaleX = at.scaleY = scale;
  clip.part("bell_clapper", "clapper", at);
  clip.part("bell_body", "bell", at);
}

// --- The wreath

constexpr double kWreathR = 70, kWreathInner = 42;

ShapeData wreathShape(const kit::Palette& pal) {
  Pen p(pal);
  double mid = (kWreathR + kWreathInner) / 2, half = (kWreathR - kWreathInner) / 2;
  p.fill(pal.pineDark).beginPath().circle(0, 0, kWreathR).circle(0, 0, kWreathInner).endPath(true);
  // Sprigs of needles all round, in two greens, each laid along the ring.
  const int n = 18;
  for (int i = 0; i < n; ++i) {
    double a = 360.0 * i / n;
    for (int k = 0; k < 2; ++k) {
      auto s = p.scoped();
      double r = mid + (k ? half * 0.45 : -half * 0.35);
      p.rotate(a + k * 10).translate(r, 0).rotate(k ? 60 : -60);
      p.fill(k ? pal.pineLight : pal.pine).thinOutline().ellipse(0, 0, 15, 7);
    }
  }
  // Berries and pine cones.
  for (int i = 0; i < 6; ++i) {
    double a = (60.0 * i + 15) * M_PI / 180;
    double x = mid * std::cos(a), y = mid * std::sin(a);
    if (y > 40) continue;  // the bow covers the bottom
    p.fill(pal.holly).thinOutline().circle(x - 5, y, 5.5).circle(x + 4, y - 3, 5.5);
    p.noOutline().fill(kit::withAlpha(pal.glint, 0.8)).circle(x - 6.5, y - 1.5, 1.6);
    p.outline();
  }
  // The bow at the bottom.
  p.fill(pal.holly);
  p.roundPolygon({{-4, 60}, {-26, 98}, {-12, 102}, {4, 66}}, 3);
  p.roundPolygon({{4, 60}, {26, 98}, {12, 102}, {-4, 66}}, 3);
  p.blob({{0, 62}, {-22, 46}, {-40, 50}, {-40, 70}, {-22, 74}});
  p.blob({{0, 62}, {22, 46}, {40, 50}, {40, 70}, {22, 74}});
  p.fill(pal.hollyDark).circle(0, 62, 9);
  return p.shape();
}

// --- The hanging bell's ribbon: from the garland's pin (origin) down to the hook.

ShapeData ribbon(const kit::Palette& pal, double drop) {
  Pen p(pal);
  p.fill(pal.holly).roundRect(-5, 0, 10, drop + 6, 5);
  p.blob({{0, 8}, {-16, -4}, {-26, 2}, {-22, 14}, {-10, 14}});
  p.blob({{0, 8}, {16, -4}, {26, 2}, {22, 14}, {10, 14}});
  p.fill(pal.hollyDark).circle(0, 8, 6);
  return p.shape();
}

// --- The tree's string of lights, along the library tree's three gold garlands.

std::vector<Point> garlandPoints() {
  const std::vector<std::vector<Point>> garlands = {{{-66, -78}, {-20, -62}, {30, -66}, {72, -84}},
                                                    {{-50, -136}, {0, -118}, {52, -132}},
                                                    {{-32, -190}, {0, -178}, {34, -188}}};
  const int counts[] = {6, 5, 3};
  std::vector<Point> out;
  for (std::size_t g = 0; g < garlands.size(); ++g) {
    const auto& pts = garlands[g];
    for (int i = 0; i < counts[g]; ++i) {
      double t = (i + 0.5) / counts[g] * (pts.size() - 1);
      std::size_t k = std::min<std::size_t>(std::size_t(t), pts.size() - 2);
      double f = t - k;
      out.push_back(
          {pts[k].x + (pts[k + 1].x - pts[k].x) * f, pts[k].y + (pts[k + 1].y - pts[k].y) * f + 5});
    }
  }
  return out;
}

std::vector<Rgba> bulbColours(const kit::Palette& pal) {
  return {pal.holly, pal.gold, pal.sky, pal.softPink, pal.orange};
}

ShapeData bulbs(const kit::Palette& pal) {
  Pen p(pal);
  std::vector<Point> at = garlandPoints();
  std::vector<Rgba> colours = bulbColours(pal);
  for (std::size_t i = 0; i < at.size(); ++i) {
    Rgba c = kit::darker(colours[i % colours.size()], 0.15);
    p.fill(pal.greyDark).thinOutline().roundRect(at[i].x - 3, at[i].y - 4, 6, 5, 2);
    p.fill(c).ellipse(at[i].x, at[i].y + 5, 4.5, 6);
  }
  return p.shape();
}

// The lit bulbs of one half of the string (every other bulb), each with a halo.
ShapeData bulbGlow(const kit::Palette& pal, int half) {
  Pen p(pal);
  std::vector<Point> at = garlandPoints();
  std::vector<Rgba> colours = bulbColours(pal);
  for (std::size_t i = half; i < at.size(); i += 2) {
    Rgba c = colours[i % colours.size()];
    Point b{at[i].x, at[i].y + 5};
    p.noOutline().radial(kit::withAlpha(kit::lighter(c, 0.5), 0.95), kit::withAlpha(c, 0), b, 21);
    p.circle(b.x, b.y, 21);
    p.thinOutline().radial(pal.snow, kit::lighter(c, 0.3), {b.x - 1, b.y - 2}, 7);
    p.ellipse(b.x, b.y, 4.5, 6);
  }
  return p.shape();
}

// --- The cake on its table

constexpr double kTableTop = -118;  // where the cake stands, in the hotspot's space
constexpr double kCakeTop = -64;    // the cake's top, in its own space
constexpr double kCandleH = 44;

ShapeData table(const kit::Palette& pal) {
  Pen p(pal);
  p.radial(kit::lighter(pal.cocoa, 0.2), pal.cocoa, {-10, -40}, 80);
  p.roundPolygon({{-10, -90}, {10, -90}, {8, -16}, {-8, -16}}, 4);
  p.roundPolygon({{-48, 0}, {48, 0}, {30, -12}, {-30, -12}}, 6);
  p.ellipse(0, -16, 16, 6);
  // A cloth with a scalloped hem over the round top.
  p.linear(pal.snow, pal.snowShade, {0, -126}, {0, -72});
  std::vector<Point> cloth = {{-84, -114}, {84, -114}, {90, -84}};
  for (int i = 0; i <= 8; ++i) {
    double x = 90 - 180.0 * i / 8;
    cloth.push_back({x, i % 2 ? -74.0 : -80.0});
  }
  cloth.push_back({-90, -84});
  p.roundPolygon(cloth, 6);
  p.fill(pal.snow).ellipse(0, kTableTop, 84, 12);
  for (double x : {-60.0, -20.0, 20.0, 60.0}) {
    p.noOutline().fill(kit::withAlpha(pal.holly, 0.7)).circle(x, -90, 4);
  }
  return p.shape();
}

ShapeData cakeShape(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.gold).ellipse(0, 0, 70, 10);  // the gold board
  p.radial(kit::lighter(pal.cocoa, 0.3), pal.cocoa, {-20, -30}, 70);
  p.moveTo(-56, kCakeTop)
      .lineTo(-56, -4)
      .curveTo(-40, 4, 40, 4, 56, -4)
      .lineTo(56, kCakeTop)
      .closePath()
      .endPath();
  // White icing over the top, running down the sides in drips.
  p.fill(pal.snow);
  std::vector<Point> icing = {{-58, kCakeTop},
                              {-50, kCakeTop - 11},
                              {0, kCakeTop - 14},
                              {50, kCakeTop - 11},
                              {58, kCakeTop}};
  const double drips[] = {16, 8, 22, 10, 18, 7, 20, 12};
  for (int i = 0; i < 8; ++i) {
    double x = 58 - 116.0 * (i + 0.5) / 8;
    icing.push_back({x + 5, kCakeTop + 2});
    icing.push_back({x, kCakeTop + drips[i]});
    icing.push_back({x - 5, kCakeTop + 2});
  }
  p.roundPolygon(icing, 4);
  // Holly on top.
  for (double turn : {-28.0, 28.0}) {
    auto s = p.scoped();
    p.rotateAbout(turn, 24, kCakeTop - 8)
        .fill(pal.pine)
        .ellipse(24 + turn * 0.45, kCakeTop - 10, 13, 6);
  }
  p.fill(pal.holly).thinOutline().circle(20, kCakeTop - 12, 4.5).circle(28, kCakeTop - 13, 4.5);
  p.outline();
  p.noOutline().fill(kit::withAlpha(pal.gold, 0.8)).circle(-30, -34, 3).circle(-6, -26, 2.5);
  p.circle(22, -38, 3).circle(40, -22, 2.5);
  return p.shape();
}

ShapeData candle(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.snow).roundRect(-7, -kCandleH, 14, kCandleH + 2, 4);
  for (double y : {-36.0, -24.0, -12.0}) {
    p.noOutline().fill(pal.holly).polygon({{-6, y}, {6, y - 6}, {6, y}, {-6, y + 6}});
  }
  p.outline().noFill().roundRect(-7, -kCandleH, 14, kCandleH + 2, 4);
  p.line({{0, -kCandleH}, {0, -kCandleH - 6}}, 2.5);
  return p.shape();
}

ShapeData candleFlame(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().radial(kit::withAlpha(pal.goldLight, 0.6), kit::withAlpha(pal.goldLight, 0),
                       {0, -10}, 24);
  p.circle(0, -10, 24);
  p.outline().fill(pal.orange).thinOutline().teardrop(0, -6, 6, 16);
  p.noOutline().fill(pal.goldLight).teardrop(0, -5, 3, 8);
  return p.shape();
}

// --- Gifts in the library's wrapping, in other colours.

ShapeData giftIn(const kit::Palette& pal, Rgba box, Rgba ribbon) {
  Pen p(pal);
  content::drawGift(p, box, ribbon);
  // Dots on the paper.
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.45));
  for (double x : {-28.0, 24.0}) p.circle(x, -44, 4).circle(x + 6, -20, 3.5);
  return p.shape();
}

}  // namespace

kit::ClipBuilder wreath(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc5_wreath", wreathShape(pal), kit::Origin::joint);
  constexpr int frames = 26;
  kit::ClipBuilder clip(frames);
  clip.part("mc_sc5_wreath", "wreath");
  bellParts(clip, {0, -kWreathInner + 2}, 0.56);
  clip.find("wreath").motion(motion::swing(3, 2), 1, frames - 1);
  // The bell is already swinging on frame 2 and rings itself out by frame 25.
  clip.find("bell").motion(motion::shake(24, 3), 1, frames - 1, 3);
  clip.find("clapper").motion(motion::shake(32, 3), 1, frames - 1, 3);
  return clip;
}

kit::ClipBuilder hangingBell(kit::PackBuilder& movie, const kit::Palette& pal, double drop) {
  movie.shape("mc_sc5_bell_ribbon", ribbon(pal, drop), kit::Origin::joint);
  constexpr int frames = 30;
  kit::ClipBuilder clip(frames);
  clip.part("mc_sc5_bell_ribbon", "ribbon");
  const Point hook{0, drop};
  bellParts(clip, hook, 0.95);
  // The whole bell swings on its ribbon; the bell rattles about the hook and its clapper
  // swings wider, from frame 2 on.
  auto sway = [](int f) { return sample(motion::swing(9, 2), 1, frames - 1, f).rot; };
  keyEach(clip.find("ribbon"), 1, frames, [&](int f) { return Offset{0, 0, 1, 1, sway(f)}; });
  const struct {
    const char* part;
    double angle;
  } rattles[] = {{"bell", 16}, {"clapper", 26}};
  for (const auto& r : rattles) {
    keyEach(clip.find(r.part), 1, frames, [&](int f) {
      Offset shake = sample(motion::shake(r.angle, 3), 1, frames - 1, f);
      return both(turnedAbout(hook, {0, 0}, sway(f)), Offset{0, 0, 1, 1, shake.rot});
    });
  }
  return clip;
}

kit::ClipBuilder tree(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc5_tree_bulbs", bulbs(pal), kit::Origin::joint);
  movie.shape("mc_sc5_tree_lights_a", bulbGlow(pal, 0), kit::Origin::joint);
  movie.shape("mc_sc5_tree_lights_b", bulbGlow(pal, 1), kit::Origin::joint);
  constexpr int frames = 40;
  kit::ClipBuilder clip(frames);
  clip.part("tree", "tree");  // the library tree, its star twinkling by itself
  clip.part("mc_sc5_tree_bulbs", "bulbs");
  Placement off;
  off.visible = false;
  clip.part("mc_sc5_tree_lights_a", "lights_a", off);
  clip.part("mc_sc5_tree_lights_b", "lights_b", off);
  // A happy shiver about the trunk's foot while the lights chase each other, the halves
  // taking turns every three frames from frame 2, all lit together for the last flash.
  auto shiver = [](int f) { return sample(motion::shake(2.5, 3), 1, frames - 1, f); };
  for (const char* part : {"tree", "bulbs"}) {
    keyEach(clip.find(part), 1, frames, shiver);
  }
  for (int half = 0; half < 2; ++half) {
    placeEach(clip.find(half ? "lights_b" : "lights_a"), 1, frames,
              [&](int f, const Placement& rest) {
                Placement p = motion::apply(rest, shiver(f));
                int beat = (f - 2) / 3;
                p.visible = f >= 2 && f < frames - 2 && (f >= frames - 10 || beat % 2 == half);
                return p;
              });
  }
  return clip;
}

kit::ClipBuilder cake(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc5_table", table(pal), kit::Origin::feet);
  movie.shape("mc_sc5_cake", cakeShape(pal), kit::Origin::joint);
  movie.shape("mc_sc5_candle", candle(pal), kit::Origin::joint);
  movie.shape("mc_sc5_candle_flame", candleFlame(pal), kit::Origin::joint);
  // The candle flame flickers by itself, even at rest.
  {
    kit::ClipBuilder flicker(24);
    flicker.part("mc_sc5_candle_flame", "flame");
    loopKeys(flicker.find("flame"), motion::squash(0.08, 2) + motion::swing(5, 1), 1, 24);
    movie.clip("mc_sc5_candle_flicker", flicker, kit::Origin::joint);
  }
  constexpr int frames = 30;
  kit::ClipBuilder clip(frames);
  clip.part("mc_sc5_table", "table");
  Placement onTable;
  onTable.y = kTableTop;
  clip.part("mc_sc5_cake", "cake", onTable);
  Placement onCake = onTable;
  onCake.y += kCakeTop - 2;
  clip.part("mc_sc5_candle", "candle", onCake);
  Placement wick = onCake;
  wick.y -= kCandleH + 5;
  clip.part("mc_sc5_candle_flicker", "flame", wick);

  // The cake wobbles like a jelly from frame 2 (squash and rock, dying away); the candle rides
  // on its top and its flame leaps and gutters.
  auto wobble = [](int f) {
    return sample(motion::squash(0.1, 3) + motion::shake(5, 3), 1, frames - 2, f);
  };
  keyEach(clip.find("cake"), 1, frames, wobble);
  // A point of the cake's own space, carried by its wobble, as an offset for a part there.
  auto riding = [&](int f, Point local, Point restAt) {
    Offset w = wobble(f);
    double r = w.rot * M_PI / 180, x = local.x * w.sx, y = local.y * w.sy;
    Point moved{onTable.x + w.dx + std::cos(r) * x - std::sin(r) * y,
                onTable.y + w.dy + std::sin(r) * x + std::cos(r) * y};
    return Offset{moved.x - restAt.x, moved.y - restAt.y, 1, 1, w.rot};
  };
  keyEach(clip.find("candle"), 1, frames, [&](int f) {
    return riding(f, {0, kCakeTop - 2}, {onCake.x, onCake.y});
  });
  keyEach(clip.find("flame"), 1, frames, [&](int f) {
    Offset o = riding(f, {0, kCakeTop - 2 - kCandleH - 5}, {wick.x, wick.y});
    double leap = std::sin(M_PI * ease(f, 1, 22)) * (f % 2 ? 1 : 0.75);
    o.sx *= 1 + 0.2 * leap;
    o.sy *= 1 + 0.6 * leap;
    o.rot += 14 * std::sin(f * 1.7) * leap;
    return o;
  });
  return clip;
}

kit::ClipBuilder gifts(kit::PackBuilder& movie, const content::Sources& src) {
  const kit::Palette& pal = src.palette;
  movie.shape("mc_sc5_gift_teal", giftIn(pal, pal.teal, pal.goldLight), kit::Origin::feet);
  movie.shape("mc_sc5_gift_gold", giftIn(pal, pal.gold, pal.holly), kit::Origin::feet);
  constexpr int frames = 26;
  kit::ClipBuilder clip(frames);
  const struct {
    const char* symbol;
    double x, y, scale;
    int from;
    double height;
  } heap[] = {{"gift", 4, -6, 1.05, 1, 30},
              {"mc_sc5_gift_teal", -62, 0, 0.72, 2, 40},
              {"mc_sc5_gift_gold", 60, 2, 0.8, 3, 36}};
  for (const auto& g : heap) {
    Placement at;
    at.x = g.x;
    at.y = g.y;
    at.scaleX = at.scaleY = g.scale;
    kit::SpanRef s = clip.part(g.symbol, g.symbol, at);
    // Each hops in turn, the big one first; all down again before the last frame.
    s.motion(motion::jump(g.height, 1), g.from, g.from + 19, 5);
  }
  return clip;
}

}  // namespace hh::movies::sc5
