/*
 * Draws the pictures for the swan lake scene and registers them in the movie's pack under the
 * string names that the scene code asks for. Each drawing function takes the palette, paints with
 * its own pen and returns a finished shape; a single entry point calls them all and picks each
 * shape's origin. Only the backdrop uses the scene's pen and its coordinates, while the other
 * shapes are drawn around their own zero point so they can be placed or worn. Heights are negative
 * because y grows downwards, and later strokes cover earlier ones, so the drawing order matters.
 */
#include "tools/assetgen/movies/twelve_days/day7_art.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"
#include "tools/assetgen/movies/twelve_days/scenery.h"

namespace hh::movies::day7 {
namespace {

using kit::Pen;

// The worn things are drawn in whole-swan coordinates and then shifted back by the joint, which
// puts the joint at their origin.
constexpr Point kNeck{26, -34}, kWing{12, -34};  // the library swan's joints

// The tree stands on `foot` and is 0.6 h wide. At the cap's lower edge the tree's half-width is
// 0.09 h and the cap's is 0.1 h, so the snow overhangs slightly.
void pine(Pen& p, double x, double foot, double h, Rgba c) {
  const kit::Palette& pal = p.palette();
  p.noOutline().fill(c).polygon({{x, foot - h}, {x + h * 0.3, foot}, {x - h * 0.3, foot}});
  p.fill(kit::withAlpha(pal.snow, 0.8))
      .polygon({{x, foot - h}, {x + h * 0.1, foot - h * 0.7}, {x - h * 0.1, foot - h * 0.7}});
}

void jetty(Pen& p) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(pal.cocoa);
  // The posts come before the deck so that it covers their tops. They end at 540 + 110 = 650,
  // which equals kNearShore, so moving either level means changing this length.
  for (double x : {kJetty + 20, kJetty + 150, kJetty + 280}) p.roundRect(x, kDeck, 16, 110, 4);
  p.fill(pal.cocoaLight).roundRect(kJetty, kDeck - 16, kSceneW - kJetty - 3, 24, 6);
  p.thinOutline().noFill();
  for (double x = kJetty + 40; x < kSceneW - 10; x += 40)
    p.line({{x, kDeck - 14}, {x, kDeck + 6}}, 3);
  p.noOutline().fill(pal.snow).roundRect(kJetty + 4, kDeck - 22, kSceneW - kJetty - 12, 8, 4);
}

ShapeData backdrop(const SceneSpace& s, const kit::Palette& pal) {
  Pen p = s.pen(pal);
  tdoc::sky(p, s, kShore + 20, kit::mix(pal.sky, pal.nightLight, 0.1),
            kit::mix(pal.skyPale, pal.cream, 0.4));
  tdoc::hills(p, 300, 140, kit::mix(pal.snowShade, pal.sky, 0.35), true, 8);
  // The sine of x gives uneven heights between 40 and 100 that are the same on every run. The snow
  // strip drawn next hides the feet.
  for (double x = 30; x < 1260; x += 74)
    pine(p, x, kShore + 4, 70 + 30 * std::sin(x), kit::mix(pal.pine, pal.skyPale, 0.35));
  p.noOutline().fill(pal.snow).rect(0, kShore - 6, kSceneW, 14);
  // The lake, deeper blue towards us, with a few ripples.
  p.linear(kit::lighter(pal.sky, 0.2), kit::mix(pal.teal, pal.sky, 0.4), {0, kShore},
           {0, kNearShore});
  // The water runs down to 676, past the near shore's wavy edge at 640 to 660, so no gap shows
  // where that edge dips.
  p.rect(0, kShore + 6, kSceneW, kNearShore - kShore + 20);
  p.thinOutline().noFill();
  const Rgba ripple = kit::withAlpha(pal.snow, 0.7);
  const Point ripples[] = {{120, 430}, {340, 500}, {620, 420}, {820, 560}, {300, 610}, {1000, 450}};
  for (Point r : ripples) p.line({{r.x - 40, r.y}, {r.x, r.y - 4}, {r.x + 40, r.y}}, 3, ripple);
  // The near shore: snow over sand, calm under the lyric line.
  groundBand(
      p, [](double x) { return kNearShore + 10 * std::sin(x / 200); }, s.backBottom(),
      kit::mix(pal.cream, pal.snow, 0.4), kit::mix(pal.cream, pal.goldLight, 0.25), pal.outline, 0);
  jetty(p);
  return p.shape();
}

ShapeData splash(const kit::Palette& pal) {
  Pen p(pal);
  const Rgba water = kit::lighter(pal.sky, 0.45);
  p.thinOutline().fill(water);
  // Seven drops fan out from -66 to 66 degrees. The middle one sits highest, at -54, and the outer
  // ones at -30. The scope confines each turn to its own drop.
  for (int i = -3; i <= 3; ++i) {
    auto sc = p.scoped();
    p.rotateAbout(i * 22, 0, 0).teardrop(0, -30 - 8 * (3 - std::abs(i)), 7, 16);
  }
  p.fill(kit::withAlpha(pal.snow, 0.9)).ellipse(0, -4, 44, 8);
  return p.shape();
}

ShapeData bubble(const kit::Palette& pal) {
  Pen p(pal);
  p.thinOutline().fill(kit::withAlpha(pal.snow, 0.6)).circle(0, 0, 7);
  p.noOutline().fill(pal.glint).circle(-2, -2, 2);
  return p.shape();
}

ShapeData ball(const kit::Palette& pal) {
  Pen p(pal);
  const Rgba segments[] = {pal.holly, pal.snow, pal.gold, pal.snow, pal.teal, pal.snow};
  for (int i = 0; i < 6; ++i) {
    double a0 = i * M_PI / 3, a1 = a0 + M_PI / 3;
    p.noOutline().fill(segments[i]);
    p.moveTo(0, 0);
    // Six chords of 10 degrees stand in for each wedge's arc. They stray from the true circle by
    // about 0.14 units, which the outline drawn afterwards hides.
    for (int k = 0; k <= 6; ++k) {
      double a = a0 + (a1 - a0) * k / 6;
      p.lineTo(36 * std::cos(a), 36 * std::sin(a));
    }
    p.closePath().endPath();
  }
  p.outline().noFill().circle(0, 0, 36);
  p.fill(pal.snow).circle(0, 0, 8);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.6)).ellipse(-14, -18, 8, 5);
  return p.shape();
}

ShapeData shorts(const kit::Palette& pal) {
  Pen p(pal);
  p.outline().fill(pal.teal).roundPolygon(
      {{-40, -30}, {40, -30}, {44, -4}, {6, -4}, {0, -16}, {-6, -4}, {-44, -4}}, 5);
  p.fill(pal.gold).roundRect(-40, -34, 80, 8, 3);
  p.noOutline().fill(pal.snow).circle(-24, -16, 3).circle(22, -18, 3).circle(-10, -22, 3);
  return p.shape();
}

ShapeData sunHat(const kit::Palette& pal) {
  Pen p(pal);
  p.outline().fill(kit::mix(pal.gold, pal.cream, 0.5)).ellipse(0, -6, 52, 10);
  // The control points at -40 only pull the curve; the crown itself peaks at -32.
  p.moveTo(-26, -8).curveTo(-24, -40, 24, -40, 26, -8).closePath().endPath();
  p.fill(pal.holly).rect(-26, -16, 52, 8);
  return p.shape();
}

// A striped swim ring round the swan's middle, just under the wing (body space).
ShapeData tube(const kit::Palette& pal) {
  Pen p(pal);
  // Both ellipses belong to one path, so the inner one is the ring's hole. Its centre is 4 units
  // higher, which leaves the front of the ring thicker than the back.
  p.beginPath();
  p.outline().fill(pal.holly).ellipse(-10, -14, 70, 22).ellipse(-10, -18, 50, 12);
  p.endPath(true);
  p.noOutline().fill(pal.snow);
  for (double x : {-58.0, -10.0, 38.0}) p.roundRect(x - 8, -22, 16, 26, 6);
  return p.shape();
}

// A diving mask over the eye and a snorkel up beside the head (neck space).
ShapeData snorkel(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kNeck.x, -kNeck.y);
  // The pipe's last point, less the neck joint, is (40 - 26, -154 + 34) = (14, -120). That is
  // kSnorkelTop, where the bubbles start, so change the two together.
  p.outline().fill(pal.gold).tube({{30, -120}, {30, -146}, {40, -154}}, 8);
  p.fill(kit::withAlpha(pal.skyPale, 0.7)).roundRect(30, -126, 22, 16, 6);
  p.fill(pal.holly).roundRect(22, -122, 10, 8, 3);
  return p.shape();
}

// A striped beach parasol held up under the wing (wing space).
ShapeData parasol(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kWing.x, -kWing.y);
  p.outline().fill(pal.cocoa).roundRect(-14, -196, 7, 150, 3);
  const Point top{-10, -200};
  for (int i = 0; i < 6; ++i) {
    // Each panel ends at the angle where the next begins, so the six 30-degree panels share their
    // edges across the half turn.
    double a0 = M_PI + i * M_PI / 6, a1 = a0 + M_PI / 6;
    p.fill(i % 2 ? pal.snow : pal.teal)
        .polygon({top,
                  {top.x + 76 * std::cos(a0), top.y + 76 * std::sin(a0) + 44},
                  {top.x + 76 * std::cos(a1), top.y + 76 * std::sin(a1) + 44}});
  }
  p.fill(pal.gold).circle(top.x, top.y - 4, 6);
  return p.shape();
}

}  // namespace

void addPictures(kit::PackBuilder& movie, const content::Sources& src, const SceneSpace& s) {
  const kit::Palette& pal = src.palette;
  movie.shape("tdoc_sc7_back", backdrop(s, pal), kit::Origin::topLeft);
  movie.shape("tdoc_sc7_splash", splash(pal), kit::Origin::joint);
  movie.shape("tdoc_sc7_bubble", bubble(pal), kit::Origin::centre);
  // The ball spins as it bounces, so its origin has to be its middle.
  movie.shape("tdoc_sc7_ball", ball(pal), kit::Origin::centre);
  movie.shape("tdoc_sc7_shorts", shorts(pal), kit::Origin::joint);
  movie.shape("tdoc_sc7_sunhat", sunHat(pal), kit::Origin::joint);
  movie.shape("tdoc_sc7_tube", tube(pal), kit::Origin::joint);
  movie.shape("tdoc_sc7_snorkel", snorkel(pal), kit::Origin::joint);
  movie.shape("tdoc_sc7_parasol", parasol(pal), kit::Origin::joint);
  // Three clouds as one, drifting together.
  kit::ClipBuilder clouds(1);
  // All three parts reuse the symbol "cloud", which is not registered here; their differing scales
  // keep them from looking like copies.
  clouds.part("cloud", "cloud1", local(120, 80, 0.8));
  clouds.part("cloud", "cloud2", local(400, 50, 1));
  clouds.part("cloud", "cloud3", local(660, 96, 0.7));
  movie.clip("tdoc_sc7_clouds", clouds, kit::Origin::topLeft);
}

}  // namespace hh::movies::day7
