// The app's name as a logo: chunky bubble letters in the warm palette, each with a cap of snow,
// set on a slightly bouncing line over a dark shadow, a holly sprig on the first letter and a
// few sparkles, with clear room below the letters. A picture about 1240 x 520 with its origin
// at its top-left corner; the splash animation uses it too.
#include <string>
#include <vector>

#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"
#include "tools/assetgen/content/screens_letters.h"

namespace hh::content {

using namespace screens;

namespace {

std::vector<double> numbers(const kit::Params& p) {
  std::vector<double> out;
  for (const kit::Params& v : p.items()) out.push_back(v.json().get<double>());
  return out;
}

}  // namespace

void addLogo(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.screens.at("logo");
  std::string word = c.str("text");
  LetterStyle style;
  for (const kit::Params& name : c.at("colors").items()) {
    style.colors.push_back(pal.named(name.json().get<std::string>()));
  }
  style.tilt = numbers(c.at("tilt"));
  style.bounce = numbers(c.at("bounce"));
  style.stroke = c.num("stroke");
  style.snow = true;
  double scale = c.num("size");

  kit::Pen p(pal);
  // The shadow: the same word a little lower, all in the outline's dark, gives the letters a
  // thickness like cut-out card.
  LetterStyle shadow = style;
  shadow.colors = {kit::darker(pal.outline, 0.2)};
  shadow.snow = false;
  double baseline = 250;
  bubbleWord(p, word, 0, baseline + 14 * scale, scale, shadow);
  double width = bubbleWord(p, word, 0, baseline, scale, style);
  hollySprig(p, 30 * scale, baseline - 232 * scale, 0.9 * scale, -18);
  star(p, width + 10 * scale, baseline - 200 * scale, 20 * scale, pal.goldLight, false);
  star(p, width - 60 * scale, baseline - 250 * scale, 13 * scale, pal.gold, false);
  star(p, -16 * scale, baseline - 40 * scale, 12 * scale, pal.goldLight, false);
  // Clear room under the letters: the selection screen lays the song cards over the logo's
  // lower edge by a twentieth of the display height, up to a fifth of the logo's height on a
  // 4:3 display, so the lowest `roomBelow` of the picture is empty and the cards hide no
  // letter.
  ShapeData drawn = movedToTopLeft(pal, p.shape());
  const Rect ink = drawn.bounds;
  const Rect box = Rect::of(ink.x, ink.y, ink.w, ink.h / (1 - c.num("roomBelow")));
  pb.shape("homeLogo", withRoom(pal, drawn, box), kit::Origin::topLeft);
}

}  // namespace hh::content
