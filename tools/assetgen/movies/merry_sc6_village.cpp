// Scene 6's village hotspots: the houses, the snowy tree, the snowman, the squirrel, the
// rabbit and the clouds. Each rests on frame 1 (characters breathing on their library idle
// clips) and acts on its trigger frame: 2 for the houses, tree and clouds, 8 for the snowman's
// wave and the squirrel's leap, 11 for the rabbit's hop.
#include <cmath>
#include <random>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/merry_acting.h"
#include "tools/assetgen/movies/merry_kit.h"
#include "tools/assetgen/movies/merry_sc6_parts.h"

namespace hh::movies::sc6 {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// A puff of chimney smoke, round about its middle.
ShapeData puff(const kit::Palette& pal) {
  Pen p(pal);
  p.thinOutline().radial(pal.snow, pal.snowShade, {-4, -6}, 24);
  p.blob({{-20, 4}, {-18, -10}, {-6, -18}, {8, -16}, {20, -6}, {18, 8}, {4, 12}, {-10, 12}});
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

// Snow shaken off the boughs: a spray of flakes round the tree.
ShapeData snowSpray(const kit::Palette& pal) {
  Pen p(pal);
  std::mt19937 rng(606);
  std::uniform_real_distribution<double> side(-120, 120), height(-250, -30), size(4, 7.5);
  p.noOutline().fill(pal.snow);
  for (int i = 0; i < 22; ++i) {
    double x = side(rng), y = height(rng);
    if (std::abs(x) < 40 + (y + 250) * 0.2) x += x < 0 ? -50 : 50;  // off the tree itself
    p.circle(x, y, size(rng));
  }
  return p.shape();
}

// A flurry under a cloud.
ShapeData flurry(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().fill(pal.snow);
  const Point flakes[] = {{-60, 76},  {-30, 98}, {0, 80},   {28, 106}, {58, 82},
                          {-44, 124}, {14, 132}, {48, 120}, {-10, 110}};
  for (const Point& f : flakes) p.star(f.x, f.y, 6, 12, 5, 1.5);
  return p.shape();
}

}  // namespace

kit::ClipBuilder house(kit::PackBuilder& movie, const kit::Palette& pal) {
  if (!movie.has("mc_sc6_puff")) movie.shape("mc_sc6_puff", puff(pal), kit::Origin::centre);
  constexpr int frames = 40;
  kit::ClipBuilder clip(frames);
  // Puffs behind the house, so that they rise from inside the chimney.
  constexpr Point kChimney{51, -226};
  for (int i = 0; i < 3; ++i) {
    Placement at;
    at.x = kChimney.x;
    at.y = kChimney.y;
    at.visible = false;
    kit::SpanRef s = clip.part("mc_sc6_puff", "puff_" + std::to_string(i + 1), at);
    const int from = 2 + 7 * i, life = 20;
    placeEach(s, 1, frames, [=](int f, const Placement& rest) {
      Placement p = rest;
      double t = ease(f, from, from + life);
      p.visible = f >= from && f < from + life;
      p.y = rest.y - 16 - 110 * t;
      p.x = rest.x + 24 * t + 6 * std::sin(6 * t);
      p.scaleX = p.scaleY = 0.55 + 0.9 * t;
      p.alpha = 1 - ease(f, from + life / 2, from + life);
      return p;
    });
  }
  // The windows light up on frame 2 (with a happy little bump) and stay lit to the end.
  int layer = clip.layer();
  clip.span(layer, "house_dark", "dark", 1, 1);
  clip.span(layer, "house_lit", "lit", 2, frames - 1).motion(motion::squash(0.05, 1), 2, 10);
  clip.span(layer, "house_dark", "dark_end", frames, frames);
  return clip;
}

kit::ClipBuilder tree(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_sc6_tree_snow", treeSnow(pal), kit::Origin::joint);
  movie.shape("mc_sc6_snow_spray", snowSpray(pal), kit::Origin::joint);
  {
    kit::ClipBuilder snowy(1);
    snowy.part("tree", "tree");  // the library tree, its star twinkling by itself
    snowy.part("mc_sc6_tree_snow", "snow");
    movie.clip("mc_sc6_snowy_tree", snowy, kit::Origin::feet);
  }
  // A shiver from frame 2 that shakes the snow off in a spray, the star spinning round.
  constexpr int frames = 32;
  Performer a(partsOf(movie, "tree"), frames);
  a.idle("mc_sc6_snowy_tree", 2, frames - 1, "idle_end");
  a.whole([](int f) { return turn(sample(motion::shake(4, 3), 1, 26, f).rot); });
  a.part("star", [](int f) {
    return both(sample(motion::spin(1), 3, 22, f), sample(motion::squash(0.15, 2), 3, 22, f));
  });
  // The snow lies over the star's foot as well.
  a.overlay("mc_sc6_tree_snow", "mc_sc6_tree_snow", "body", "star")
      .show("mc_sc6_tree_snow", 2, frames - 1);
  a.overlay("mc_sc6_snow_spray", "mc_sc6_snow_spray", "body", "star")
      .show("mc_sc6_snow_spray", 2, 16);
  a.part("mc_sc6_snow_spray", [](int f) {
    double t = ease(f, 2, 16);
    return Offset{0, 30 * t, 0.8 + 0.35 * t, 0.8 + 0.35 * t, 0};
  });
  return a.build();
}

kit::ClipBuilder snowman(kit::PackBuilder& movie) {
  // Lifts his twig arm by frame 7 and waves from 8, tipping his head, with a jolly rock.
  constexpr int frames = 40;
  Performer a(partsOf(movie, "snowman"), frames);
  a.idle("snowman", 2, frames - 1, "idle_end");
  a.part("arm_r", [](int f) { return sample(motion::wave(18, 3, -48), 2, 38, f); });
  a.part("head", [](int f) { return turn(8 * held(f, 4, 8, 28, 34)); });
  a.whole([](int f) { return turn(sample(motion::swing(3, 2), 6, 36, f).rot); });
  return a.build();
}

kit::ClipBuilder squirrel(kit::PackBuilder& movie) {
  // Flicks its tail and leaps, taking off on 8.
  constexpr int frames = 30;
  Performer a(partsOf(movie, "squirrel"), frames);
  a.idle("squirrel", 2, frames - 1, "idle_end");
  a.part("tail", [](int f) {
    return turn(sample(motion::swing(10, 3), 2, 28, f).rot + 8 * held(f, 8, 12, 16, 22));
  });
  a.part("head", [](int f) { return turn(-8 * held(f, 2, 5, 16, 22)); });
  const int from = jumpFrom(8, 26);
  a.whole([=](int f) { return sample(motion::jump(58, 1), from, 26, f); });
  return a.build();
}

kit::ClipBuilder rabbit(kit::PackBuilder& movie) {
  // Pricks up its ears, then hops, taking off on 11, the ears flying out in the air.
  constexpr int frames = 36;
  Performer a(partsOf(movie, "rabbit"), frames);
  a.idle("rabbit", 2, frames - 1, "idle_end");
  for (double side : {-1.0, 1.0}) {
    a.part(side < 0 ? "ear_l" : "ear_r", [side](int f) {
      double prick = sample(motion::shake(10, 2), 2, 8, f).rot;
      double fly = 16 * held(f, 10, 14, 22, 27);
      return turn(side * (fly + prick));
    });
  }
  const int from = jumpFrom(11, 32);
  a.whole([=](int f) { return sample(motion::jump(62, 1), from, 32, f); });
  return a.build();
}

kit::ClipBuilder cloud(kit::PackBuilder& movie, const kit::Palette& pal) {
  if (!movie.has("mc_sc6_flurry")) movie.shape("mc_sc6_flurry", flurry(pal), kit::Origin::joint);
  // Squashes from frame 2 like a pillow, dipping a little, and lets fall a flurry of snow.
  constexpr int frames = 24;
  Performer a(partsOf(movie, "cloud"), frames);
  a.idle("cloud", 2, frames - 1, "idle_end");
  a.part("body", [](int f) {
    return both(sample(motion::squash(0.16, 1), 1, 14, f), sample(motion::bounce(-8, 1), 1, 14, f));
  });
  a.overlay("mc_sc6_flurry", "mc_sc6_flurry", "body").show("mc_sc6_flurry", 3, 21);
  a.part("mc_sc6_flurry", [](int f) { return Offset{0, 50 * ease(f, 3, 21), 1, 1, 0}; });
  return a.build();
}

}  // namespace hh::movies::sc6
