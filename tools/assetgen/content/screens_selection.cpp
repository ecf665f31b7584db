// The song-selection screen's own art: selScrBg, a starry night with soft northern lights over
// snowy hills and pines, under falling snow (1600 x 1000); and btnKaraoke, the karaoke switch.
//
// btnKaraoke turns like a coin between its two looks: frame 1 is the "off" look and frame 7 the
// "on" look, both stop frames, so one play goes from one look to the other and rests there;
// frames 8 to 12 turn it back and the clip wraps to frame 1. Its origin is its top-left corner,
// about which the app swings it, and the badge keeps clear of that corner by as much as its
// swing needs.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"
#include "tools/assetgen/content/screens_letters.h"

namespace hh::content {

using namespace screens;

namespace {

using kit::Pen;

ShapeData nightBackdrop(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().linear(pal.night, pal.nightLight, {0, 0}, {0, 760}).rect(0, 0, kScreenW, kScreenH);
  // Northern lights: soft wavy bands across the upper sky, edge to edge.
  auto band = [&](std::vector<Point> top, double thick, Rgba color) {
    std::vector<Point> bottom(top.rbegin(), top.rend());
    for (Point& b : bottom) b.y += thick;
    p.linear(kit::withAlpha(color, 0), color, {0, top[0].y - thick}, {0, top[0].y + thick});
    smoothThrough(p, top, true);
    smoothThrough(p, bottom, false);
    p.closePath().endPath();
  };
  band({{0, 230}, {300, 130}, {700, 200}, {1100, 90}, {1600, 170}}, 150,
       kit::withAlpha(pal.teal, 0.3));
  band({{0, 160}, {380, 60}, {820, 130}, {1240, 40}, {1600, 90}}, 90,
       kit::withAlpha(pal.pineLight, 0.25));
  band({{0, 350}, {420, 270}, {860, 330}, {1300, 250}, {1600, 300}}, 70,
       kit::withAlpha(pal.plum, 0.4));
  starDust(p, 20, 20, 1560, 520, 70, 23);
  star(p, 1250, 420, 14, pal.goldLight, true);
  star(p, 330, 460, 11, pal.goldLight, true);
  Rgba farSnow = kit::mix(pal.snowShade, pal.nightLight, 0.35);
  hill(p, {{0, 690}, {320, 640}, {700, 670}, {1060, 630}, {1600, 660}}, farSnow,
       kit::mix(pal.snowShade, pal.nightLight, 0.2), pal.outlineThin);
  Rgba farTree = kit::mix(pal.pineDark, pal.night, 0.3);
  for (const auto& [x, y, h] : {std::tuple{140.0, 676.0, 90.0},
                                {210.0, 668.0, 120.0},
                                {520.0, 660.0, 84.0},
                                {1120.0, 640.0, 96.0},
                                {1190.0, 646.0, 70.0},
                                {1460.0, 652.0, 110.0}}) {
    farPine(p, x, y, h, farTree);
  }
  hill(p, {{0, 860}, {260, 800}, {640, 836}, {1000, 806}, {1360, 840}, {1600, 796}}, pal.snow,
       pal.snowShade, pal.outlineWidth);
  // Big pines at both sides, framing the cards.
  auto pine = [&](double x, double y, double h) {
    auto s = p.scoped();
    p.outline().fill(pal.cocoa).rect(x - h * 0.05, y - h * 0.14, h * 0.1, h * 0.14);
    for (int t = 0; t < 3; ++t) {
      double top = y - h + t * h * 0.26, bottom = top + h * 0.46, half = h * (0.2 + 0.09 * t);
      p.linear(pal.pineLight, pal.pine, {0, top}, {0, bottom});
      p.roundPolygon({{x, top}, {x + half, bottom}, {x - half, bottom}}, 8);
      p.fill(pal.snow).thinOutline().ellipse(x - half * 0.5, bottom - 6, half * 0.3, 8);
      p.ellipse(x + half * 0.55, bottom - 8, half * 0.25, 7).outline();
    }
    snowCap(p, x, y - h - 2, h * 0.2, h * 0.05);
  };
  pine(150, 900, 360);
  pine(1450, 890, 380);
  pine(290, 940, 230);
  pine(1300, 930, 220);
  return p.shape();
}

struct KaraokeLook {
  Rgba face, rim, mic, grille, star, letters;
  std::string text;
  bool lit;
};

KaraokeLook karaokeLook(const kit::Params& c, const kit::Palette& pal, bool lit) {
  return KaraokeLook{
      c.color("face", pal), c.color("rim", pal),     c.color("mic", pal), c.color("grille", pal),
      c.color("star", pal), c.color("letters", pal), c.str("text"),       lit};
}

constexpr double kBadgeR = 130;

void note(Pen& p, double x, double y, double s, Rgba color) {
  auto scope = p.scoped();
  p.translate(x, y).scale(s).thinOutline().fill(color);
  {
    auto head = p.scoped();
    p.rotate(-20).ellipse(0, 0, 11, 8);
  }
  p.line({{9, -3}, {9, -40}}, 4.5, p.palette().outline);
  p.fill(color).blob({{9, -42}, {24, -32}, {22, -20}, {12, -30}});
}

// One look of the switch, centred on the origin: a round badge with a microphone, a star and
// the word for its state.
ShapeData karaokeBadge(const kit::Palette& pal, const KaraokeLook& k) {
  Pen p(pal);
  double r = kBadgeR;
  p.fill(kit::darker(k.face, 0.4)).circle(0, 12, r);
  p.radial(kit::lighter(k.face, k.lit ? 0.3 : 0.15), k.face, {-r * 0.25, -r * 0.35}, r * 1.3);
  p.circle(0, 0, r);
  p.arc(0, 0, r - 14, 0, 360, 10, k.rim);
  p.arc(0, 0, r - 34, 200, 248, 12, kit::withAlpha(pal.snow, k.lit ? 0.6 : 0.35));
  if (k.lit) {
    glow(p, -8, -40, 96, pal.goldLight, 0.45);
    note(p, -78, -12, 1, pal.goldLight);
    note(p, 74, 6, 0.8, pal.snow);
  }
  // The microphone, leaning a little.
  {
    auto s = p.scoped();
    p.translate(0, -14).rotateAbout(-14, 0, -30);
    p.outline().fill(kit::darker(k.mic, 0.12)).tube({{0, -4}, {0, 40}}, 30);
    p.fill(k.mic).roundRect(-22, -12, 44, 18, 7);
    double hr = 38, hy = -46;
    p.radial(kit::lighter(k.grille, 0.4), k.grille, {-12, hy - 16}, 50).circle(0, hy, hr);
    // The mesh: chords of the head, so no line strays past its edge.
    Rgba lines = kit::darker(k.grille, 0.25);
    for (double d : {-22.0, -8.0, 8.0, 22.0}) {
      double half = std::sqrt(hr * hr - d * d) - 5;
      p.line({{d, hy - half}, {d, hy + half}}, 3, lines);
      p.line({{-half, hy + d}, {half, hy + d}}, 3, lines);
    }
    p.noFill().outline().circle(0, hy, hr);
    p.noOutline().fill(kit::withAlpha(pal.snow, 0.7)).ellipse(-16, hy - 16, 8, 5);
  }
  star(p, 74, -70, 28, k.star, k.lit);
  if (k.lit) {
    for (double a : {-60.0, -20.0, 20.0}) {
      double rad = a * M_PI / 180;
      p.line({{74 + 40 * std::cos(rad), -70 + 40 * std::sin(rad)},
              {74 + 54 * std::cos(rad), -70 + 54 * std::sin(rad)}},
             5, pal.goldLight);
    }
  }
  LetterStyle letters;
  letters.colors = {k.letters};
  letters.stroke = 60;
  letters.gap = 20;
  double scale = 0.3, w = bubbleWidth(k.text, scale, letters);
  bubbleWord(p, k.text, -w / 2, 100, scale, letters);
  return p.shape();
}

void addSelScrBg(kit::PackBuilder& pb, const Sources& src) {
  pb.shape("scr_sel_backdrop", nightBackdrop(src.palette), kit::Origin::topLeft);
  kit::ClipBuilder clip(src.screens.at("snowfall").integer("frames"));
  clip.part("scr_sel_backdrop", "backdrop");
  clip.part(kSnowfall, "snow");
  pb.clip("selScrBg", clip, kit::Origin::topLeft);
}

void addKaraokeButton(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.screens.at("karaoke");
  pb.shape("scr_karaoke_off", karaokeBadge(pal, karaokeLook(c.at("off"), pal, false)),
           kit::Origin::centre);
  pb.shape("scr_karaoke_on", karaokeBadge(pal, karaokeLook(c.at("on"), pal, true)),
           kit::Origin::centre);
  // The screen swings the switch up to `swing` degrees either way about its top-left corner
  // (its origin) and puts that corner's box in the display's corner; the turn below widens a
  // look by 8 % at most. So the badge sits in a square of clear room, where no swing and no
  // turn carries any of it out of the square, nor off the display.
  const double swing = c.num("swing") * M_PI / 180;
  double reach = 0;  // from the badge's centre to its farthest point, turned or not
  for (const char* look : {"scr_karaoke_off", "scr_karaoke_on"}) {
    const Rect b = pb.find(look)->shapeData.bounds;
    reach = std::max({reach, 1.08 * std::max(-b.x, b.right()), 1.02 * std::max(-b.y, b.bottom())});
  }
  const double offset = reach / (std::cos(swing) - std::sin(swing));
  const double side = offset * (std::cos(swing) + std::sin(swing)) + reach;
  pb.shape("scr_karaoke_room", withRoom(pal, ShapeData{}, Rect::of(0, 0, side, side)),
           kit::Origin::topLeft);
  Point centre{offset, offset};
  // Width of the turning look on each frame: frames 1-3 show "off", 4-9 "on", 10-12 "off"
  // again; a look squeezed to a sliver hands over to the other, which opens with an overshoot.
  struct Step {
    int frame;
    double width;
  };
  const Step steps[] = {{1, 1}, {2, 0.6}, {3, 0.15}, {4, 0.15},  {5, 0.6},  {6, 1.08},
                        {7, 1}, {8, 0.6}, {9, 0.15}, {10, 0.15}, {11, 0.6}, {12, 1.08}};
  kit::ClipBuilder clip(12);
  clip.part("scr_karaoke_room", "room");
  int layer = clip.layer();
  kit::SpanRef spans[] = {
      clip.span(layer, "scr_karaoke_off", "off", 1, 3, pivoted(centre, {0, 0}, 1, 1)),
      clip.span(layer, "scr_karaoke_on", "on", 4, 9, pivoted(centre, {0, 0}, 0.15, 1)),
      clip.span(layer, "scr_karaoke_off", "off", 10, 12, pivoted(centre, {0, 0}, 0.15, 1))};
  for (const Step& s : steps) {
    // Taller while it turns, as a coin looks when it flips towards you.
    double bump = 1 + 0.06 * std::max(0.0, 1 - std::abs(s.width - 0.6) / 0.6);
    int span = s.frame <= 3 ? 0 : s.frame <= 9 ? 1 : 2;
    spans[span].key(s.frame, pivoted(centre, {0, 0}, s.width, bump), false);
  }
  pb.clip("btnKaraoke", clip.stop(1).stop(7), kit::Origin::topLeft);
}

}  // namespace

void addSelectionScreen(kit::PackBuilder& pb, const Sources& src) {
  addSelScrBg(pb, src);
  addKaraokeButton(pb, src);
}

}  // namespace hh::content
