// The splash, displayBg: a snowy night that comes alive over seven seconds. Snow falls and stars
// twinkle from the start; the girl and the boy pop up from behind a snow bank and wave; the
// app's name bounces in; Santa and his reindeer walk in from the right and Santa waves; a
// shooting star crosses the sky. 1600 x 1000 with its origin at the top-left corner; it plays
// once and rests on its last frame (the app moves on when it shows frame "leaveFrame").
#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"
#include "tools/assetgen/kit/error.h"

namespace hh::content {

using namespace screens;

namespace {

using kit::Pen;
namespace motion = kit::motion;

ShapeData backdrop(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().linear(pal.night, pal.nightLight, {0, 0}, {0, 820}).rect(0, 0, kScreenW, kScreenH);
  starDust(p, 20, 20, 1560, 560, 80, 71);
  moon(p, 1380, 160, 72, kScreenArea);
  hill(p, {{0, 700}, {340, 660}, {720, 690}, {1100, 650}, {1600, 684}},
       kit::mix(pal.snowShade, pal.nightLight, 0.35), kit::mix(pal.snowShade, pal.nightLight, 0.2),
       pal.outlineThin);
  for (const auto& [x, y, h] : {std::tuple{420.0, 676.0, 80.0},
                                {470.0, 670.0, 110.0},
                                {1020.0, 660.0, 96.0},
                                {1500.0, 680.0, 84.0}}) {
    farPine(p, x, y, h, kit::mix(pal.pineDark, pal.night, 0.3));
  }
  farCottage(p, 640, 690, 0.8, pal.cocoaLight, pal.hollyDark);
  farCottage(p, 780, 684, 0.6, pal.cream, pal.pineDark);
  farCottage(p, 1220, 664, 0.75, pal.cocoaLight, pal.plum);
  hill(p, {{0, 850}, {360, 816}, {800, 842}, {1240, 810}, {1600, 836}}, pal.snow, pal.snowShade,
       pal.outlineWidth);
  return p.shape();
}

// The snow bank in front, which the children rise from behind.
ShapeData drift(const kit::Palette& pal) {
  Pen p(pal);
  hill(p, {{0, 936}, {180, 912}, {420, 930}, {640, 904}, {900, 934}, {1200, 914}, {1600, 930}},
       pal.snow, pal.snowShade, pal.outlineWidth);
  return p.shape();
}

ShapeData twinkle(const kit::Palette& pal) {
  Pen p(pal);
  glow(p, 0, 0, 26, pal.goldLight, 0.5);
  p.noOutline().fill(pal.goldLight).star(0, 0, 4, 20, 5, 1);
  return p.shape();
}

ShapeData shootingStar(const kit::Palette& pal) {
  Pen p(pal);
  p.line({{-150, -46}, {-10, -3}}, 8, kit::withAlpha(pal.goldLight, 0.45));
  p.line({{-80, -25}, {-6, -2}}, 5, kit::withAlpha(pal.snow, 0.8));
  p.noOutline().fill(pal.snow).star(0, 0, 4, 16, 5, 1);
  return p.shape();
}

Placement at(double x, double y, double s, bool mirrored = false) {
  Placement pl;
  pl.x = x, pl.y = y, pl.scaleX = mirrored ? -s : s, pl.scaleY = s;
  return pl;
}

// A character rising from behind the bank: up past its place, then settling on it.
void popUp(kit::SpanRef span, int first) {
  Placement rest = span.rest();
  const std::pair<int, double> steps[] = {{0, 300}, {6, -30}, {9, 6}, {12, 0}};
  for (const auto& [df, dy] : steps) {
    Placement pl = rest;
    pl.y += dy;
    span.key(first + df, pl);
  }
}

}  // namespace

void addSplash(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.screens.at("splash");
  int frames = c.integer("frames");
  if (frames <= c.integer("leaveFrame")) {
    throw kit::Error("screens.json: splash.frames: must run past leaveFrame");
  }
  pb.shape("scr_splash_backdrop", backdrop(pal), kit::Origin::topLeft);
  pb.shape("scr_splash_drift", drift(pal), kit::Origin::topLeft);
  pb.shape("scr_splash_twinkle", twinkle(pal), kit::Origin::centre);
  // The streak trails behind the star at its origin, like a part from its joint.
  pb.shape("scr_splash_shooting", shootingStar(pal), kit::Origin::joint);

  kit::ClipBuilder clip(frames);
  clip.part("scr_splash_backdrop", "backdrop");
  // Stars that twinkle, each in its own time.
  const Point stars[] = {{150, 120}, {330, 260}, {560, 90}, {1040, 70}, {1180, 300}, {1540, 330}};
  for (std::size_t i = 0; i < std::size(stars); ++i) {
    kit::SpanRef s = clip.part("scr_splash_twinkle", "star" + std::to_string(i + 1),
                               at(stars[i].x, stars[i].y, 1));
    for (int f = 1; f <= frames; f += 4) {
      double k = 0.55 + 0.45 * std::sin(2 * M_PI * (f / 40.0 + double(i) / 6));
      Placement pl = at(stars[i].x, stars[i].y, 0.5 + 0.6 * k);
      pl.alpha = 0.4 + 0.6 * k;
      s.key(f, pl);
    }
  }
  clip.part("tree", "tree", at(170, 905, 1.6));

  int girlIn = c.integer("girlIn"), boyIn = c.integer("boyIn");
  popUp(clip.span(clip.layer(), "girl_wave", "girl", girlIn, frames, at(420, 930, 1.45)), girlIn);
  popUp(clip.span(clip.layer(), "boy_wave", "boy", boyIn, frames, at(600, 934, 1.45)), boyIn);

  // Santa and the reindeer walk in from the right and stop; then Santa waves.
  int walkIn = c.integer("walkIn"), walkEnd = c.integer("walkEnd");
  int deer = clip.layer();
  kit::SpanRef walkingDeer =
      clip.span(deer, "reindeer_walk", "reindeer", walkIn, walkEnd, at(1780, 920, 1.4, true));
  walkingDeer.key(walkIn, walkingDeer.rest(), true).key(walkEnd, at(1440, 920, 1.4, true));
  clip.span(deer, "reindeer", "reindeer", walkEnd + 1, frames, at(1440, 920, 1.4, true));
  int santa = clip.layer();
  kit::SpanRef walkingSanta =
      clip.span(santa, "santa", "santa", walkIn, walkEnd, at(1760, 930, 1.45));
  // Steps on the spot, carried along the way in.
  double travel = 1170 - walkingSanta.rest().x;
  motion::Motion along{[travel](double u) { return motion::Offset{travel * u, 0, 1, 1, 0}; }, 1};
  walkingSanta.motion(motion::walk(8, 4, (walkEnd - walkIn) / 6) + along);
  clip.span(santa, "santa_wave", "santa", walkEnd + 1, frames, at(1170, 930, 1.45));

  clip.part("scr_splash_drift", "bank");
  clip.part(kSnowfall, "snow");

  int shoot = c.integer("shootingStar");
  kit::SpanRef streak = clip.span(clip.layer(), "scr_splash_shooting", "shooting_star", shoot,
                                  shoot + 16, at(240, 110, 1));
  Placement end = at(760, 270, 1);
  end.alpha = 0;
  streak.key(shoot, streak.rest(), true).key(shoot + 16, end);

  // The name bounces in about its middle, lands, and then breathes gently.
  // (The middle of its letters: the logo keeps clear room below them.)
  const Rect logo = pb.find("homeLogo")->shapeData.bounds;
  const double letters = logo.h * (1 - src.screens.at("logo").num("roomBelow"));
  double logoScale = 800 / logo.w;
  Point middle{logo.w / 2, letters / 2}, where{800, 80 + letters * logoScale / 2};
  int titleIn = c.integer("titleIn"), landed = c.integer("titleLanded");
  kit::SpanRef title = clip.span(clip.layer(), "homeLogo", "title", titleIn, frames,
                                 pivoted(where, middle, 0.05 * logoScale, 0.05 * logoScale));
  const std::pair<double, std::pair<double, double>> bounce[] = {
      {0.0, {0.05, -10}}, {0.3, {0.85, 4}}, {0.45, {1.12, 3}},
      {0.62, {0.93, -2}}, {0.8, {1.03, 1}}, {1.0, {1.0, 0}}};
  for (const auto& [u, sr] : bounce) {
    int f = titleIn + int(std::lround(u * (landed - titleIn)));
    double s = sr.first * logoScale;
    title.key(f, pivoted(where, middle, s, s, sr.second));
  }
  for (int f = landed + 4; f <= frames; f += 6) {
    double s = logoScale * (1 + 0.02 * std::sin(2 * M_PI * (f - landed) / 48.0));
    title.key(f, pivoted(where, middle, s, s));
  }
  // Sparkles at the name's corners once it has landed.
  const Point sparkles[] = {{400, 100}, {1210, 130}, {1160, 330}};
  for (std::size_t i = 0; i < std::size(sparkles); ++i) {
    kit::SpanRef s =
        clip.span(clip.layer(), "scr_splash_twinkle", "sparkle" + std::to_string(i + 1), landed,
                  frames, at(sparkles[i].x, sparkles[i].y, 0.2));
    for (int f = landed; f <= frames; f += 4) {
      double k = 0.5 + 0.5 * std::sin(2 * M_PI * ((f - landed) / 32.0 + double(i) / 3));
      s.key(f, at(sparkles[i].x, sparkles[i].y, 0.5 + 0.9 * k));
    }
  }
  clip.stop(frames);
  pb.clip("displayBg", clip, kit::Origin::topLeft);
}

}  // namespace hh::content
