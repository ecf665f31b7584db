// parentalGate: the grown-ups' gate before the help pages, a clip with its origin at its
// centre that the app sizes to the display's full width. A snowy night backdrop, a festive
// card with a golden padlock, the title and a hint on its left, and parental_lock (the keypad,
// the question and the message) on top. btnexit is the gate's own way back: a round red
// button with a cross, origin at its top-left corner.
#include <iterator>
#include <vector>

#include "tools/assetgen/content/gate_layout.h"
#include "tools/assetgen/content/help_ui.h"
#include "tools/assetgen/content/library.h"

namespace hh::content {
namespace {

using kit::Pen;
using namespace gate;

// A little snowy fir on a hill, standing at (x, y).
void fir(Pen& p, double x, double y, double s, Rgba green, Rgba snow) {
  auto g = p.scoped();
  p.translate(x, y).scale(s);
  p.fill(kit::darker(green, 0.2)).outline().rect(-7, -16, 14, 18);
  p.fill(green);
  p.roundPolygon({{-44, -14}, {0, -62}, {44, -14}}, 6);
  p.roundPolygon({{-34, -48}, {0, -96}, {34, -48}}, 6);
  p.fill(snow).thinOutline();
  p.roundPolygon({{-14, -82}, {0, -98}, {14, -82}, {6, -78}, {0, -84}, {-6, -78}}, 3);
}

// Night sky, stars, falling snow and snowy hills, to the very edges. Nothing important
// lies outside the middle band: on wide displays the top and bottom are cut off.
ShapeData backdrop(const kit::Palette& pal, const kit::Params& c) {
  Pen p(pal);
  p.noOutline().linear(c.color("sky", pal), c.color("skyLow", pal), {0, -kHalfH}, {0, kHalfH});
  p.rect(-kHalfW, -kHalfH, 2 * kHalfW, 2 * kHalfH);
  // Stars: a fixed scatter, small ones twinkling as four-pointed sparkles.
  Rgba star = c.color("stars", pal);
  const Point stars[] = {{-600, -530}, {-560, -430}, {-380, -540}, {-150, -470}, {60, -545},
                         {260, -455},  {470, -530},  {745, -280},  {-740, -250}, {735, -150},
                         {-700, 90},   {720, 160},   {-420, -395}, {380, -395}};
  for (std::size_t i = 0; i < std::size(stars); ++i) {
    double r = i % 3 == 0 ? 13 : 8;
    p.fill(kit::withAlpha(star, i % 2 ? 0.7 : 0.95)).star(stars[i].x, stars[i].y, 4, r, r * 0.35);
  }
  // A round moon in the upper right.
  p.outline().radial(kit::lighter(star, 0.5), star, {676, -414}, 64).circle(694, -398, 46);
  p.noOutline().fill(kit::withAlpha(kit::darker(star, 0.12), 0.7));
  p.circle(678, -408, 8).circle(712, -382, 5.5).circle(702, -416, 3.5);
  // Snow in the air.
  Rgba flake = kit::withAlpha(c.color("flakes", pal), 0.6);
  const Point flakes[] = {{-660, -360}, {-250, -520}, {170, -390}, {540, -440},  {-760, -40},
                          {760, 20},    {-690, 300},  {690, 230},  {-520, -470}, {300, -500}};
  for (std::size_t i = 0; i < std::size(flakes); ++i) {
    snowflake(p, flakes[i].x, flakes[i].y, i % 2 ? 12 : 17, flake);
  }
  // Hills: the far one shaded, the near one bright; outlined along their tops only, so that
  // nothing strays past the edges.
  const double e = kHalfW - pal.outlineWidth / 2;
  struct Hill {
    std::vector<Point> top;
    Rgba color;
  };
  const Hill hills[] = {
      {{{-e, 420}, {-420, 370}, {0, 430}, {430, 360}, {e, 400}}, c.color("hillShade", pal)},
      {{{-e, 500}, {-330, 450}, {150, 505}, {560, 455}, {e, 480}}, c.color("hills", pal)}};
  for (const Hill& hill : hills) {
    const std::vector<Point>& top = hill.top;
    auto trace = [&] {
      for (std::size_t i = 1; i < top.size(); ++i) {
        Point a = top[i - 1], b = top[i];
        double mx = (a.x + b.x) / 2;
        p.curveTo(mx, a.y, mx, b.y, b.x, b.y);
      }
    };
    p.noOutline().fill(hill.color).moveTo(-kHalfW, kHalfH).lineTo(-kHalfW, top.front().y);
    p.lineTo(top.front().x, top.front().y);
    trace();
    p.lineTo(kHalfW, top.back().y).lineTo(kHalfW, kHalfH).closePath().endPath();
    p.noFill().outline().moveTo(top.front().x, top.front().y);
    trace();
    p.endPath();
    if (&hill == &hills[0]) {
      // Little firs on the far hill, beside the card.
      Rgba green = c.color("firs", pal), snow = c.color("hills", pal);
      fir(p, -725, 400, 0.9, green, snow);
      fir(p, -668, 396, 0.65, green, snow);
      fir(p, 700, 380, 0.85, green, snow);
      fir(p, 756, 392, 0.6, green, snow);
    }
  }
  return p.shape();
}

void padlock(Pen& p, double cx, double cy, const kit::Params& c) {
  const kit::Palette& pal = p.palette();
  Rgba gold = c.color("lock", pal);
  // The shackle: a thick grey hoop behind the body.
  p.fill(c.color("shackle", pal)).outline();
  p.moveTo(cx - 30, cy)
      .lineTo(cx - 30, cy - 30)
      .curveTo(cx - 30, cy - 72, cx + 30, cy - 72, cx + 30, cy - 30);
  p.lineTo(cx + 30, cy).lineTo(cx + 16, cy).lineTo(cx + 16, cy - 30);
  p.curveTo(cx + 16, cy - 54, cx - 16, cy - 54, cx - 16, cy - 30).lineTo(cx - 16, cy).closePath();
  p.endPath();
  p.linear(kit::lighter(gold, 0.3), gold, {cx, cy - 20}, {cx, cy + 44});
  p.roundRect(cx - 46, cy - 16, 92, 68, 16);
  p.fill(pal.outline).noOutline().circle(cx, cy + 10, 9);
  p.roundPolygon({{cx - 5, cy + 12}, {cx + 5, cy + 12}, {cx + 7, cy + 34}, {cx - 7, cy + 34}}, 2);
  p.line({{cx - 34, cy - 4}, {cx - 34, cy + 18}}, 6, kit::withAlpha(pal.snow, 0.6));
}

ShapeData card(const kit::Palette& pal, const kit::Params& c) {
  Pen p(pal);
  festiveCard(p, c, kCardHalfW, kCardHalfH,
              Rect::of(-kPaperHalfW, -kPaperHalfH, 2 * kPaperHalfW, 2 * kPaperHalfH), 50,
              {{-kCardHalfW + 70, -kCardHalfH + 52}});
  padlock(p, kLeftX, -222, c);
  return p.shape();
}

}  // namespace

void addGate(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const TypeMetrics type(src.font);
  const kit::Params c = src.help.at("gate");
  pb.shape("gate_backdrop", backdrop(pal, c), kit::Origin::centre);
  pb.shape("gate_card", card(pal, c), kit::Origin::centre);

  kit::ClipBuilder clip(1);
  clip.part("gate_backdrop", "backdrop");
  clip.part("gate_card", "card");
  const kit::Params t = c.at("title");
  centreText(pb, clip, type, "gate_title", "title",
             textLine(t.str("text"), t.num("size"), t.color("color", pal)), kLeftX, -124);
  const kit::Params hint = c.at("hint");
  const TextStyle h = textStyle(hint, pal);
  double y = -62;
  int n = 0;
  for (const kit::Params& line : hint.at("lines").items()) {
    std::string name = "hint" + std::to_string(++n);
    centreText(pb, clip, type, "gate_" + name, name, textLine(textOf(line), h.size, h.color),
               kLeftX, y);
    y += h.lineHeight;
  }
  clip.part("parental_lock", "parental_lock");
  pb.clip("parentalGate", clip, kit::Origin::centre);

  const kit::Params b = src.help.at("buttons").at("btnexit");
  Pen p(pal);
  double d = 120, cc = buttonCentre(d);
  roundButton(p, cc, cc, d, b.color("face", pal));
  cross(p, cc, cc, 50, b.color("cross", pal));
  pb.shape("btnexit", p.shape(), kit::Origin::topLeft);
}

}  // namespace hh::content
