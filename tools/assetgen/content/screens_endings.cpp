// The songs' end screens and the plain pieces the players lay over the display:
//   merryChristmasCover  "The End" of We Wish You a Merry Christmas: friends waving by the tree
//                        under a string of lights; 1600 x 1000, origin at its top-left corner
//                        (the player stretches it over the display).
//   jingleBellCover      "The End" of Jingle Bells: the sleigh on a moonlit hill, bells hanging
//                        from holly garlands, the children and the snowman waving; origin at
//                        its centre (the player fits it to the display's width and centres
//                        it). Its scene is 1600 x 1000; sky and snow reach 100 further above
//                        and below, so that it still covers a display as tall as 4:3.
// Both keep the middle of the screen calm, where the end-screen buttons stand.
//   BlackCover           a black rectangle, 1600 x 1000, top-left origin (the player sizes and
//                        dims it).
//   mask_mc              the lyric wipe's mask: a filled rectangle 40 x 100, top-left origin.
#include <cmath>
#include <tuple>

#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"
#include "tools/assetgen/content/screens_letters.h"

namespace hh::content {

using namespace screens;

namespace {

using kit::Pen;
namespace motion = kit::motion;

Placement placed(double x, double y, double s, bool mirrored = false) {
  Placement pl;
  pl.x = x, pl.y = y, pl.scaleX = mirrored ? -s : s, pl.scaleY = s;
  return pl;
}

std::vector<Rgba> colors(const kit::Params& list, const kit::Palette& pal) {
  std::vector<Rgba> out;
  for (const kit::Params& c : list.items()) out.push_back(pal.named(c.json().get<std::string>()));
  return out;
}

// "The End" in bubble letters with snow on top, centred on x = 800, its baseline at `baseline`.
ShapeData theEnd(const kit::Palette& pal, const std::string& text, std::vector<Rgba> letters,
                 double baseline, double scale) {
  Pen p(pal);
  LetterStyle style;
  style.colors = std::move(letters);
  style.tilt = {-4, 3, -2, 0, 3, -3, 4};
  style.bounce = {0, -8, 4, 0, -6, 4, -8};
  LetterStyle shadow = style;
  shadow.colors = {kit::darker(pal.outline, 0.2)};
  style.snow = true;
  double w = bubbleWidth(text, scale, style), x = kScreenW / 2 - w / 2;
  bubbleWord(p, text, x, baseline + 12 * scale, scale, shadow);
  bubbleWord(p, text, x, baseline, scale, style);
  star(p, x - 40, baseline - 150 * scale, 22, pal.goldLight, true);
  star(p, x + w + 40, baseline - 190 * scale, 26, pal.goldLight, true);
  return p.shape();
}

// A string of coloured lights sagging across the top of the screen.
void lightString(Pen& p, double y, double sag) {
  const kit::Palette& pal = p.palette();
  const Rgba bulbs[] = {pal.holly, pal.gold, pal.sky, pal.pineLight, pal.softPink};
  std::vector<Point> wire;
  int loops = 4, n = 40;
  for (int i = 0; i <= n; ++i) {
    double u = double(i) / n, x = 4 + (kScreenW - 8) * u;
    wire.push_back({x, y + sag * std::abs(std::sin(M_PI * loops * u))});
  }
  p.line(wire, 5, pal.outline);
  for (int i = 1; i < n; i += 2) {
    Point at = wire[i];
    Rgba c = bulbs[(i / 2) % 5];
    glow(p, at.x, at.y + 22, 28, c, 0.45, kScreenArea);
    p.thinOutline().fill(pal.greyDark).roundRect(at.x - 5, at.y, 10, 10, 2);
    p.outline().radial(kit::lighter(c, 0.45), c, {at.x - 3, at.y + 16}, 16);
    p.blob({{at.x, at.y + 8},
            {at.x + 9, at.y + 18},
            {at.x + 7, at.y + 32},
            {at.x, at.y + 38},
            {at.x - 7, at.y + 32},
            {at.x - 9, at.y + 18}});
  }
}

ShapeData merryBackdrop(const kit::Palette& pal) {
  Pen p(pal);
  p.noOutline().linear(pal.night, pal.plum, {0, 0}, {0, 820}).rect(0, 0, kScreenW, kScreenH);
  starDust(p, 20, 60, 1560, 560, 70, 59);
  // A warm halo in the middle, where the replay and menu buttons stand.
  glow(p, 800, 500, 330, pal.goldLight, 0.32, kScreenArea);
  hill(p, {{0, 760}, {300, 724}, {640, 746}, {1000, 716}, {1300, 742}, {1600, 712}},
       kit::mix(pal.snowShade, pal.plum, 0.3), kit::mix(pal.snowShade, pal.plum, 0.15),
       pal.outlineThin);
  farCottage(p, 800, 730, 0.9, pal.cream, pal.hollyDark);
  farCottage(p, 900, 722, 0.6, pal.cocoaLight, pal.pineDark);
  hill(p, {{0, 890}, {400, 850}, {800, 876}, {1200, 846}, {1600, 872}}, pal.snow, pal.snowShade,
       pal.outlineWidth);
  lightString(p, 4, 40);
  return p.shape();
}

constexpr double kJingleMargin = 100;

// Drawn on screen coordinates, moved so that the screen's middle is the origin.
ShapeData jingleBackdrop(const kit::Palette& pal) {
  Pen p(pal);
  p.translate(-kScreenW / 2, -kScreenH / 2);
  p.noOutline().fill(pal.night).rect(0, -kJingleMargin, kScreenW, kJingleMargin);
  p.fill(pal.snowShade).rect(0, kScreenH, kScreenW, kJingleMargin);
  p.linear(pal.night, pal.nightLight, {0, 0}, {0, 800}).rect(0, 0, kScreenW, kScreenH);
  starDust(p, 20, 40, 1560, 560, 80, 61);
  moon(p, 1360, 420, 56, kScreenArea);
  glow(p, 800, 500, 340, pal.skyPale, 0.22, kScreenArea);
  hill(p, {{0, 720}, {420, 690}, {860, 730}, {1260, 680}, {1600, 700}},
       kit::mix(pal.snowShade, pal.nightLight, 0.3), kit::mix(pal.snowShade, pal.nightLight, 0.1),
       pal.outlineThin);
  for (const auto& [x, y, h] : {std::tuple{1040.0, 716.0, 90.0},
                                {1110.0, 706.0, 120.0},
                                {1500.0, 694.0, 100.0},
                                {90.0, 712.0, 110.0}}) {
    farPine(p, x, y, h, kit::mix(pal.pineDark, pal.night, 0.3));
  }
  // The sleigh's track over the near hill.
  hill(p, {{0, 900}, {300, 850}, {700, 880}, {1100, 852}, {1600, 884}}, pal.snow, pal.snowShade,
       pal.outlineWidth);
  p.line({{3, 930}, {300, 890}, {640, 912}}, 5, kit::withAlpha(pal.snowShade, 0.9));
  p.line({{3, 950}, {300, 910}, {640, 932}}, 5, kit::withAlpha(pal.snowShade, 0.9));
  // Holly garlands across the top corners, from which the bells hang.
  for (int side = 0; side < 2; ++side) {
    auto s = p.scoped();
    if (side) p.translate(kScreenW, 0).mirrorX();
    p.outline().fill(pal.pine).tube({{20, 70}, {110, 104}, {230, 84}}, 22);
    for (double x : {56.0, 124.0, 196.0}) hollySprig(p, x, 84 + (x > 100 ? 14 : 0), 0.8, 10);
  }
  return p.shape();
}

// A character of an end scene, placed on screen coordinates.
struct Guest {
  const char* symbol;
  const char* name;
  Placement at;
};

// The backdrop, the characters, falling snow and the title, which bobs gently. The backdrop is
// drawn about the clip's own origin; the rest is placed on screen coordinates moved by `shift`
// (to a centred origin).
kit::ClipBuilder endScene(const std::string& backdrop, const std::string& title,
                          const std::vector<Guest>& guests, Point shift, int frames) {
  kit::ClipBuilder clip(frames);
  auto moved = [&](Placement pl) {
    pl.x += shift.x;
    pl.y += shift.y;
    return pl;
  };
  clip.part(backdrop, "backdrop");
  for (const Guest& g : guests) clip.part(g.symbol, g.name, moved(g.at));
  clip.part(kSnowfall, "snow", moved({}));
  clip.part(title, "title", moved({})).motion(motion::breathe(6, 0, 2));
  return clip;
}

}  // namespace

void addEndings(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.screens.at("endings");
  int frames = src.screens.at("snowfall").integer("frames");

  pb.shape("scr_merry_end", merryBackdrop(pal), kit::Origin::topLeft);
  pb.shape("scr_merry_end_title",
           theEnd(pal, c.str("text"), colors(c.at("merryColors"), pal), 300, 0.9),
           kit::Origin::topLeft);
  kit::ClipBuilder merry = endScene("scr_merry_end", "scr_merry_end_title",
                                    {{"tree", "tree", placed(172, 900, 1.7)},
                                     {"gift", "gift1", placed(290, 910, 0.8)},
                                     {"girl_wave", "girl", placed(420, 905, 1.35)},
                                     {"dog", "dog", placed(600, 912, 1.0)},
                                     {"boy_wave", "boy", placed(1040, 900, 1.35)},
                                     {"santa_wave", "santa", placed(1250, 904, 1.3)},
                                     {"gift", "gift2", placed(1470, 914, 0.9)}},
                                    {0, 0}, frames);
  pb.clip("merryChristmasCover", merry, kit::Origin::topLeft);

  pb.shape("scr_jingle_end", jingleBackdrop(pal), kit::Origin::centre);
  pb.shape("scr_jingle_end_title",
           theEnd(pal, c.str("text"), colors(c.at("jingleColors"), pal), 310, 0.9),
           kit::Origin::topLeft);
  kit::ClipBuilder jingle =
      endScene("scr_jingle_end", "scr_jingle_end_title",
               {{"bell", "bell_left", placed(150, 104, 1.1)},
                {"bell", "bell_right", placed(1450, 104, 1.1)},
                // Santa in the sleigh from the Jingle Bells card, drawn larger.
                {"santa_wave", "santa", placed(325, 907, 0.93)},
                {"scr_thumb3_sleigh", "sleigh", placed(100, 430, 1.5)},
                {"reindeer_walk", "reindeer", placed(664, 958, 1.17)},
                {"snowman_wave", "snowman", placed(1100, 900, 1.1)},
                {"girl_wave", "girl", placed(1290, 910, 1.2)},
                {"boy_wave", "boy", placed(1450, 906, 1.2)}},
               {-kScreenW / 2, -kScreenH / 2}, frames);
  pb.clip("jingleBellCover", jingle, kit::Origin::centre);

  RectDef black;
  black.w = kScreenW;
  black.h = kScreenH;
  black.color = kit::rgb(0x000000);
  pb.rect("scr_black_fill", black);
  kit::ClipBuilder cover(1);
  cover.part("scr_black_fill", "fill");
  pb.clip("BlackCover", cover.stop(1), kit::Origin::topLeft);

  RectDef wipe;
  wipe.w = 40;
  wipe.h = 100;
  wipe.color = pal.snow;
  pb.rect("scr_mask_fill", wipe);
  kit::ClipBuilder mask(1);
  mask.part("scr_mask_fill", "fill");
  pb.clip("mask_mc", mask.stop(1), kit::Origin::topLeft);
}

}  // namespace hh::content
