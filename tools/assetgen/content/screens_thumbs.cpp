// The song cards of the selection screen, allMainThumbs: three big rounded picture cards side by
// side, about 1550 x 560 with the origin at the top-left corner, each a child named by its song
// key, which the app makes tappable:
//   thumb1  We Wish You a Merry Christmas: two carollers under a lamp, notes in the air
//   thumb2  The Twelve Days of Christmas: a partridge in a pear tree
//   thumb3  Jingle Bells: Santa's sleigh with bells, pulled by a reindeer
// Each card has its song's title under the picture in Font1; the cards float gently in turn.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/assetgen/content/help_type.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/face.h"

namespace hh::content {

using namespace screens;

namespace {

using kit::Pen;
namespace motion = kit::motion;

constexpr double kCardW = 490, kCardH = 540, kCardR = 44;
// The picture window inside the frame, and the title plate below it.
constexpr double kWinX = 22, kWinY = 22, kWinW = 446, kWinH = 360, kWinR = 30;
constexpr double kPlateY = 396, kPlateH = 124;
constexpr double kGap = 36;
const Rect kWindow = Rect::of(kWinX, kWinY, kWinW, kWinH);

struct Card {
  std::string name;
  std::vector<std::string> title;
  Rgba frame, sky, skyLow;
};

// The card, its window's sky and snowy ground, and the title plate. `groundY` is the height of
// the ground at the window's sides.
void cardBase(Pen& p, const Card& c, double groundY) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(kit::darker(c.frame, 0.4)).roundRect(0, 12, kCardW, kCardH, kCardR);
  p.linear(kit::lighter(c.frame, 0.18), c.frame, {0, 0}, {0, kCardH});
  p.roundRect(0, 0, kCardW, kCardH, kCardR);
  // The ground fills the window; the sky is laid over its upper part.
  p.radial(pal.snow, pal.snowShade, {kWinX + kWinW * 0.4, groundY}, kWinW * 0.8);
  p.roundRect(kWinX, kWinY, kWinW, kWinH, kWinR);
  double l = kWinX, r = kWinX + kWinW, t = kWinY, rad = kWinR;
  p.noOutline().linear(c.sky, c.skyLow, {0, t}, {0, groundY});
  p.moveTo(l, groundY)
      .lineTo(l, t + rad)
      .quadTo(l, t, l + rad, t)
      .lineTo(r - rad, t)
      .quadTo(r, t, r, t + rad)
      .lineTo(r, groundY - 12)
      .curveTo(r - 120, groundY - 40, l + 160, groundY + 26, l, groundY)
      .closePath()
      .endPath();
  p.noFill().outline().moveTo(r - 3, groundY - 12);
  p.curveTo(r - 120, groundY - 40, l + 160, groundY + 26, l + 3, groundY).endPath();
  p.roundRect(kWinX, kWinY, kWinW, kWinH, kWinR);
  p.outline().fill(pal.cream).roundRect(kWinX, kPlateY, kWinW, kPlateH, 26);
  p.noOutline()
      .fill(kit::withAlpha(pal.snow, 0.6))
      .roundRect(kWinX + 18, kPlateY + 8, kWinW - 36, 12, 6);
  p.outline();
}

ShapeData carollersCard(const kit::Palette& pal, const Card& c) {
  Pen p(pal);
  cardBase(p, c, 318);
  starDust(p, 40, 36, 400, 180, 26, 31);
  moon(p, 96, 86, 30, kWindow);
  lampPost(p, 416, 338, 220);
  hollySprig(p, 444, 46, 0.75, 20);
  return p.shape();
}

// The notes the carollers sing, drawn over them.
ShapeData singingNotes(const kit::Palette& pal) {
  Pen p(pal);
  auto note = [&](double x, double y, double s, double tilt, Rgba color) {
    auto scope = p.scoped();
    p.translate(x, y).rotate(tilt).scale(s).thinOutline().fill(color);
    p.ellipse(0, 0, 12, 9).ellipse(34, -8, 12, 9);
    p.outline(pal.outline, pal.outlineThin);
    p.fill(color).polygon(
        {{9, -4}, {9, -50}, {43, -58}, {43, -12}, {38, -12}, {38, -44}, {14, -38}, {14, -4}});
  };
  note(160, 120, 0.9, -10, pal.gold);
  note(300, 96, 0.75, 12, pal.goldLight);
  note(236, 64, 0.6, -4, pal.snow);
  return p.shape();
}

ShapeData pearTreeCard(const kit::Palette& pal, const Card& c, const kit::Params& look) {
  Pen p(pal);
  cardBase(p, c, 320);
  // Soft clouds and a pale sun.
  glow(p, 396, 86, 78, pal.goldLight, 0.6, kWindow);
  p.outline().fill(pal.goldLight).circle(396, 86, 34);
  p.fill(pal.snow).blob(
      {{50, 110}, {70, 84}, {104, 84}, {120, 66}, {156, 74}, {170, 104}, {150, 120}, {70, 124}});
  // The pear tree.
  Rgba leaves = look.color("leaves", pal);
  p.fill(pal.cocoa).tube({{214, 336}, {210, 280}, {214, 220}}, 34);
  p.tube({{212, 262}, {270, 238}, {330, 226}}, 16);
  p.linear(kit::lighter(leaves, 0.15), kit::darker(leaves, 0.15), {0, 50}, {0, 250});
  p.blob({{214, 46},
          {270, 54},
          {320, 94},
          {336, 156},
          {312, 214},
          {256, 238},
          {200, 240},
          {132, 226},
          {96, 176},
          {102, 110},
          {146, 62}});
  p.noOutline().fill(kit::withAlpha(kit::lighter(leaves, 0.35), 0.6));
  p.ellipse(170, 104, 40, 22).ellipse(270, 96, 30, 16).ellipse(150, 180, 26, 14);
  p.outline();
  Rgba pear = look.color("pear", pal), cheek = look.color("pearCheek", pal);
  for (const Point& at :
       {Point{150, 140}, Point{240, 122}, Point{286, 184}, Point{186, 206}, Point{120, 196}}) {
    double x = at.x, y = at.y;
    p.line({{x, y - 30}, {x + 4, y - 42}}, 4, pal.cocoa);
    p.fill(leaves).thinOutline().ellipse(x + 11, y - 38, 8, 4).outline();
    // Round below, narrowing to a neck: a pear, not a drop.
    p.radial(kit::lighter(pear, 0.35), pear, {x - 6, y - 6}, 26);
    p.blob({{x, y - 32},
            {x + 8, y - 26},
            {x + 10, y - 14},
            {x + 18, y},
            {x + 16, y + 13},
            {x, y + 19},
            {x - 16, y + 13},
            {x - 18, y},
            {x - 10, y - 14},
            {x - 8, y - 26}});
    p.noOutline().fill(kit::withAlpha(cheek, 0.45)).circle(x + 7, y + 5, 7).outline();
  }
  star(p, 446, 40, 26, pal.gold, false);
  return p.shape();
}

// The partridge, plump and round, facing right; origin under its feet.
ShapeData partridge(const kit::Palette& pal, const kit::Params& look) {
  Pen p(pal);
  Rgba body = look.color("body", pal), breast = look.color("breast", pal);
  Rgba wing = look.color("wing", pal), beak = look.color("beak", pal);
  p.line({{-8, -14}, {-10, 0}}, 4.5, pal.outline).line({{6, -14}, {8, 0}}, 4.5, pal.outline);
  p.fill(wing).blob({{-36, -36}, {-66, -62}, {-72, -50}, {-62, -30}, {-40, -18}});
  p.radial(kit::lighter(body, 0.22), body, {-12, -52}, 60).ellipse(-4, -34, 42, 30);
  p.fill(breast).blob({{12, -60}, {34, -46}, {38, -26}, {24, -10}, {8, -14}, {4, -40}});
  p.fill(wing).blob({{-38, -40}, {-6, -50}, {14, -34}, {2, -16}, {-30, -16}});
  for (double y : {-38.0, -30.0, -22.0}) {
    p.line({{-28, y}, {-2, y - 2}}, 3, kit::darker(wing, 0.3));
  }
  p.radial(kit::lighter(body, 0.25), body, {16, -80}, 30).circle(24, -70, 21);
  p.fill(wing).teardrop(18, -90, 5, 14);
  p.fill(beak).roundPolygon({{42, -76}, {58, -69}, {42, -62}}, 3);
  kit::eye(p, 30, -74, 13);
  kit::cheek(p, 32, -60, 5);
  return p.shape();
}

ShapeData sleighCard(const kit::Palette& pal, const Card& c) {
  Pen p(pal);
  cardBase(p, c, 324);
  starDust(p, 40, 36, 400, 170, 28, 47);
  moon(p, 392, 84, 34, kWindow);
  littleBell(p, 440, 12, 0.7);
  // Snow thrown up behind the sleigh.
  p.noOutline().fill(kit::withAlpha(pal.snow, 0.85));
  p.circle(40, 336, 16).circle(60, 324, 11).circle(34, 312, 8);
  p.outline();
  return p.shape();
}

// The sleigh, facing right, with bells on its harness; drawn over Santa, who sits in it.
ShapeData sleigh(const kit::Palette& pal, const kit::Params& look) {
  Pen p(pal);
  Rgba body = look.color("body", pal), trim = look.color("trim", pal);
  Rgba runner = look.color("runner", pal), seat = look.color("seat", pal);
  p.fill(runner).tube({{92, 316}, {92, 342}}, 8).tube({{214, 316}, {214, 342}}, 8);
  p.tube({{40, 336}, {62, 346}, {236, 346}, {266, 332}, {274, 310}, {258, 298}}, 10);
  p.fill(seat).roundRect(44, 226, 40, 90, 14);
  p.linear(kit::lighter(body, 0.16), body, {0, 230}, {0, 330});
  p.moveTo(56, 326)
      .lineTo(50, 240)
      .curveTo(48, 216, 80, 212, 86, 236)
      .lineTo(98, 274)
      .lineTo(206, 274)
      .curveTo(232, 270, 246, 236, 266, 248)
      .curveTo(284, 260, 270, 300, 238, 322)
      .closePath()
      .endPath();
  p.line({{104, 292}, {150, 300}, {204, 290}}, 5, trim);
  p.fill(trim).circle(236, 280, 8).circle(66, 250, 6);
  // The harness to the reindeer, hung with bells.
  p.line({{262, 276}, {300, 270}, {338, 262}}, 12, pal.outline)
      .line({{262, 276}, {300, 270}, {338, 262}}, 6, pal.holly);
  for (double x : {280.0, 306.0, 330.0}) littleBell(p, x, 264 + (330 - x) * 0.12, 0.42);
  return p.shape();
}

// Title lines centred on the plate, shrunk to fit it.
void titleLines(kit::PackBuilder& pb, kit::ClipBuilder& clip, const TypeMetrics& type,
                const Card& c, double size, Rgba color) {
  double maxW = kWinW - 40;
  std::size_t n = c.title.size();
  if (n == 1) size *= 1.25;
  for (const std::string& line : c.title) {
    double w = type.width(line, size);
    if (w > maxW) size *= maxW / w;
  }
  // Lines set closer than the font's own line height, the block of capitals and descenders
  // centred on the plate.
  double step = 1.12 * size, cap = type.capHeight(size), tail = 0.22 * size;
  double block = cap + step * double(n - 1) + tail;
  double firstBaseline = kPlateY + (kPlateH - block) / 2 + cap;
  for (std::size_t i = 0; i < n; ++i) {
    std::string name = "scr_" + c.name + "_title" + std::to_string(i + 1);
    pb.text(name, textLine(c.title[i], size, color));
    Placement at;
    at.x = kWinX + (kWinW - type.width(c.title[i], size)) / 2;
    at.y = firstBaseline + step * double(i) - type.ascent(size);
    clip.part(name, "title" + std::to_string(i + 1), at);
  }
}

Placement placed(double x, double y, double s) {
  Placement pl;
  pl.x = x, pl.y = y, pl.scaleX = pl.scaleY = s;
  return pl;
}

// A gentle float up and back, starting `phase` of the way through it.
motion::Motion floating(double height, double phase) {
  return {[height, phase](double u) {
            double t = u + phase;
            return motion::Offset{0, -height * (1 - std::cos(2 * M_PI * t)) / 2, 1, 1, 0};
          },
          2};
}

}  // namespace

void addSongThumbs(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params s = src.screens;
  const TypeMetrics type(src.font);
  const kit::Params text = s.at("thumbText");
  std::vector<Card> cards;
  // The children's names are the song keys the app taps by; the songs come in this order.
  const char* keys[] = {"thumb1", "thumb2", "thumb3"};
  std::vector<kit::Params> songs = s.at("thumbs").items();
  if (songs.size() != std::size(keys)) {
    throw kit::Error("screens.json: thumbs: expected three songs");
  }
  for (std::size_t i = 0; i < songs.size(); ++i) {
    const kit::Params& t = songs[i];
    Card c{keys[i], {}, t.color("frame", pal), t.color("sky", pal), t.color("skyLow", pal)};
    for (const kit::Params& line : t.at("title").items()) {
      c.title.push_back(line.json().get<std::string>());
    }
    cards.push_back(std::move(c));
  }
  int frames = src.motions.at("child").at("clap").integer("frames") * 2;

  // thumb1: the carollers.
  {
    const Card& c = cards[0];
    pb.shape("scr_thumb1_card", carollersCard(pal, c), kit::Origin::topLeft);
    pb.shape("scr_thumb1_notes", singingNotes(pal), kit::Origin::topLeft);
    kit::ClipBuilder clip(frames);
    clip.part("scr_thumb1_card", "card");
    clip.part("girl_clap", "girl", placed(170, 352, 1.05));
    clip.part("boy_clap", "boy", placed(292, 354, 1.05));
    clip.part("scr_thumb1_notes", "notes").motion(motion::breathe(8, 0, 2));
    titleLines(pb, clip, type, c, text.num("size"), text.color("color", pal));
    pb.clip("scr_" + c.name, clip, kit::Origin::topLeft);
  }
  // thumb2: the partridge in its pear tree.
  {
    const Card& c = cards[1];
    const kit::Params look = s.at("partridge");
    pb.shape("scr_thumb2_card", pearTreeCard(pal, c, look), kit::Origin::topLeft);
    pb.shape("scr_thumb2_partridge", partridge(pal, look), kit::Origin::feet);
    kit::ClipBuilder clip(frames);
    clip.part("scr_thumb2_card", "card");
    clip.part("scr_thumb2_partridge", "partridge", placed(318, 226, 1.05))
        .motion(motion::breathe(2, 0.04, 3));
    titleLines(pb, clip, type, c, text.num("size"), text.color("color", pal));
    pb.clip("scr_" + c.name, clip, kit::Origin::topLeft);
  }
  // thumb3: the sleigh.
  {
    const Card& c = cards[2];
    pb.shape("scr_thumb3_card", sleighCard(pal, c), kit::Origin::topLeft);
    pb.shape("scr_thumb3_sleigh", sleigh(pal, s.at("sleigh")), kit::Origin::topLeft);
    kit::ClipBuilder clip(frames);
    clip.part("scr_thumb3_card", "card");
    // Santa rides the sleigh's bumps with it.
    clip.part("santa_wave", "santa", placed(150, 318, 0.62)).motion(motion::breathe(3, 0, 4));
    clip.part("scr_thumb3_sleigh", "sleigh").motion(motion::breathe(3, 0, 4));
    clip.part("reindeer_walk", "reindeer", placed(376, 352, 0.78));
    titleLines(pb, clip, type, c, text.num("size"), text.color("color", pal));
    pb.clip("scr_" + c.name, clip, kit::Origin::topLeft);
  }

  // The three cards side by side, floating up and down in turn.
  const kit::Params drift = s.at("thumbFloat");
  double height = drift.num("height");
  kit::ClipBuilder all(drift.integer("frames"));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    double x = 4 + double(i) * (kCardW + kGap);
    all.part("scr_" + cards[i].name, cards[i].name, placed(x, height, 1))
        .motion(floating(height, double(i) / double(cards.size())));
  }
  pb.clip("allMainThumbs", all, kit::Origin::topLeft);
}

}  // namespace hh::content
