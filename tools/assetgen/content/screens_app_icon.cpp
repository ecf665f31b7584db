// The app's icon: the logo's first letter, its red bubble H with the cap of snow and the holly
// sprig, on a rounded tile of winter night with a snowy hill and a golden star. A picture 512
// units square with its origin at its top-left corner; the installed icons are drawn from it
// at every size, so it keeps to a few large shapes that still read at 16 pixels.
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"
#include "tools/assetgen/content/screens_letters.h"

namespace hh::content {

using namespace screens;

namespace {

constexpr double kSize = 512, kCorner = 112;

// The tile's rounded outline from its left edge at height y round the bottom to its right
// edge at height y (the lower part of the tile, for the hill).
void tileBottom(kit::Pen& p, double inset, double y) {
  const double l = inset, r = kSize - inset, b = kSize - inset, c = kCorner - inset;
  p.lineTo(r, b - c).quadTo(r, b, r - c, b).lineTo(l + c, b).quadTo(l, b, l, b - c).lineTo(l, y);
}

}  // namespace

void addAppIcon(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.screens.at("appIcon");
  const double ow = c.num("outline");
  kit::Pen p(pal);
  const double half = ow / 2;  // the outline stays inside the square

  p.noOutline().linear(c.color("skyTop", pal), c.color("skyBottom", pal), {0, 0}, {0, kSize});
  p.roundRect(half, half, kSize - ow, kSize - ow, kCorner - half);
  for (const kit::Params& s : c.at("stars").items()) {
    const std::vector<kit::Params> v = s.items();
    star(p, v[0].json().get<double>(), v[1].json().get<double>(), v[2].json().get<double>(),
         pal.goldLight, false);
  }

  // The hill: a gentle ridge from edge to edge, then round the tile's bottom. The tile's
  // outline, drawn last, covers where they meet.
  const double ridge = c.num("hill");
  const std::vector<Point> crest = {
      {half, ridge + 26}, {150, ridge - 28}, {330, ridge - 18}, {kSize - half, ridge + 18}};
  p.linear(pal.snow, pal.snowShade, {0, ridge - 40}, {0, kSize});
  smoothThrough(p, crest, true);
  tileBottom(p, half, crest[0].y);
  p.closePath().endPath();
  p.noFill().line(crest, ow * 0.8, kit::darker(pal.snowShade, 0.1));

  // The letter, centred, standing on the hill.
  LetterStyle style;
  style.colors = {c.color("letter", pal)};
  style.tilt = {c.num("tilt")};
  style.bounce = {0};
  style.stroke = c.num("stroke");
  style.snow = true;
  const double scale = c.num("letterScale");
  const double x = (kSize - bubbleWidth("H", scale, style)) / 2;
  const double baseline = c.num("baseline");
  LetterStyle shadow = style;
  shadow.colors = {kit::darker(pal.outline, 0.2)};
  shadow.snow = false;
  p.outline();
  bubbleWord(p, "H", x, baseline + 12 * scale, scale, shadow);
  bubbleWord(p, "H", x, baseline, scale, style);
  hollySprig(p, x + 30 * scale, baseline - 222 * scale, 1.0 * scale, -18);
  star(p, c.num("starX"), c.num("starY"), c.num("starR"), pal.gold, false);
  p.noFill().outline(pal.outline, ow).roundRect(half, half, kSize - ow, kSize - ow, kCorner - half);

  pb.shape("appIcon", p.shape(), kit::Origin::topLeft);
}

}  // namespace hh::content
