/*
 * Drawing and text helpers shared by the help screen's pictures. The drawing ones paint into the
 * caller's Pen from back to front, so the order of their calls decides what covers what;
 * festiveCard builds a whole card this way, finishing with snowCap and hollySprig. The text ones
 * register a symbol with the PackBuilder and place it in a clip, with centreText working out the
 * position for placeText. Colours and sizes come from the caller, its parameters or the palette.
 */
#include "tools/assetgen/content/help_ui.h"

#include <cmath>

#include "tools/assetgen/kit/error.h"

namespace hh::content {

using kit::Pen;

// Two equal discs make the button: a darker one `kButtonLip` lower, then the face over it, leaving
// a crescent as the lip. The lip therefore adds to the height below `d`.
void roundButton(Pen& p, double cx, double cy, double d, Rgba face) {
  const kit::Palette& pal = p.palette();
  double r = d / 2;
  p.outline().fill(kit::darker(face, 0.3)).circle(cx, cy + kButtonLip, r);
  // The gradient's light centre sits up and to the left: for r = 60 it is 21 left of and 24 above
  // the middle, with a radius of 78.
  p.radial(kit::lighter(face, 0.22), face, {cx - r * 0.35, cy - r * 0.4}, r * 1.3);
  p.circle(cx, cy, r);
  // A soft shine on the upper left, as on a boiled sweet.
  p.arc(cx, cy, r * 0.74, 200, 250, r * 0.12, kit::withAlpha(pal.snow, 0.55));
}

// Built like roundButton, with corner radius h / 2 so that the ends are half circles. The shine
// follows the left end and keeps the round button's proportions, since 0.37 of `h` is 0.74 of the
// radius.
void pillButton(Pen& p, double x, double y, double w, double h, Rgba face) {
  const kit::Palette& pal = p.palette();
  p.outline().fill(kit::darker(face, 0.3)).roundRect(x, y + kButtonLip, w, h, h / 2);
  p.linear(kit::lighter(face, 0.2), face, {x, y}, {x, y + h}).roundRect(x, y, w, h, h / 2);
  p.arc(x + h / 2, y + h / 2, h * 0.37, 200, 250, h * 0.09, kit::withAlpha(pal.snow, 0.55));
}

void cross(Pen& p, double cx, double cy, double size, Rgba color) {
  const kit::Palette& pal = p.palette();
  double a = size / 2, w = size * 0.26;
  const std::vector<Point> bars[] = {{{cx - a, cy - a}, {cx + a, cy + a}},
                                     {{cx - a, cy + a}, {cx + a, cy - a}}};
  // Both outlines first, so that neither bar's outline runs across the other.
  for (const auto& bar : bars) p.line(bar, w + 2 * pal.outlineWidth, pal.outline);
  for (const auto& bar : bars) p.line(bar, w, color);
}

void hollySprig(Pen& p, double cx, double cy, double s, Rgba leaves, Rgba berries) {
  auto g = p.scoped();
  p.translate(cx, cy).scale(s);
  for (double side : {-1.0, 1.0}) {
    // Restores the transform after each leaf, so that the second leaf's rotation doesn't add to
    // the first's.
    auto l = p.scoped();
    p.rotate(side * 24);
    // A holly leaf: three soft points on each side.
    std::vector<Point> leaf;
    // The upper edge from stem to tip. Odd steps stand 5 units further out, which makes the
    // points: the half-width is about 13 at i = 2 and 20 at i = 3.
    for (int i = 0; i <= 6; ++i) {
      double t = i / 6.0, x = side * (8 + 40 * t);
      double half = std::sin(t * M_PI) * 15 + (i % 2 ? 5 : 0);
      leaf.push_back({x, -half});
    }
    // Back along the lower edge, leaving out steps 0 and 6: the half-width there is zero, so both
    // edges share those two points.
    for (int i = 5; i >= 1; --i) {
      double t = i / 6.0, x = side * (8 + 40 * t);
      double half = std::sin(t * M_PI) * 15 + (i % 2 ? 5 : 0);
      leaf.push_back({x, half});
    }
    p.fill(leaves).outline().roundPolygon(leaf, 4);
    p.line({{side * 12, 0}, {side * 42, 0}}, 2.5, kit::darker(leaves, 0.35));
  }
  p.fill(berries).thinOutline();
  p.circle(-7, -4, 8).circle(7, -4, 8).circle(0, 8, 8);
  p.noOutline().fill(kit::withAlpha(p.palette().snow, 0.8));
  p.circle(-9, -7, 2.5).circle(5, -7, 2.5).circle(-2, 5, 2.5);
}

void snowflake(Pen& p, double cx, double cy, double r, Rgba color) {
  double w = std::max(2.0, r * 0.2);
  // Three strokes through the centre make six arms, 60 degrees apart, with the first upright.
  for (int i = 0; i < 3; ++i) {
    double a = i * M_PI / 3 + M_PI / 2;
    double dx = std::cos(a) * r, dy = std::sin(a) * r;
    p.line({{cx - dx, cy - dy}, {cx + dx, cy + dy}}, w, color);
  }
  for (int i = 0; i < 6; ++i) {
    // Little twigs near the end of each arm.
    double a = i * M_PI / 3 + M_PI / 2;
    double bx = cx + std::cos(a) * r * 0.55, by = cy + std::sin(a) * r * 0.55;
    for (double turn : {-0.7, 0.7}) {
      // Twigs leave the arm at 0.7 radians, about 40 degrees. They reach about 0.82 r along it, so
      // the arm's tip stays clear.
      double t = a + turn;
      p.line({{bx, by}, {bx + std::cos(t) * r * 0.35, by + std::sin(t) * r * 0.35}}, w * 0.8,
             color);
    }
  }
}

void snowCap(Pen& p, double x0, double x1, double y, double radius, double depth, Rgba snow) {
  // The underside is a smooth wave through valleys and bulges of uneven width and hang; the
  // patterns repeat, so the look is fixed.
  constexpr double kWidths[] = {1.0, 0.7, 1.3, 0.85, 1.15, 0.75, 1.2};
  constexpr double kHangs[] = {1.0, 0.78, 0.95, 0.82, 1.08, 0.8, 0.9};
  constexpr int kPattern = 7;
  // About one bulge per 110 units and at least three: a card 1120 wide gets 10.
  int bulges = std::max(3, int(std::round((x1 - x0) / 110)));
  double total = 0;
  // Dividing by this sum makes the uneven widths fill the span exactly: 330 units in three bulges
  // gives 110, 77 and 143.
  for (int i = 0; i < bulges; ++i) total += kWidths[i % kPattern];
  // Right to left, as the outline runs back along the underside.
  std::vector<Point> under = {{x1, y + std::max(radius, depth * 0.7)}};
  double x = x1;
  for (int i = 0; i < bulges; ++i) {
    double w = (x1 - x0) * kWidths[i % kPattern] / total;
    under.push_back({x - w / 2, y + depth * kHangs[i % kPattern]});
    x -= w;
    // Inner valleys hang at 0.74 of the depth. The last point matches the first at the other side,
    // and `max` keeps both from rising above the end of the rounded corner.
    under.push_back({x, y + (i + 1 == bulges ? std::max(radius, depth * 0.7) : depth * 0.74)});
  }
  p.fill(snow).outline();
  double k = radius * 0.5523;
  p.moveTo(x0, y + radius);
  if (radius > 0) p.curveTo(x0, y + radius - k, x0 + radius - k, y, x0 + radius, y);
  p.lineTo(x1 - radius, y);
  if (radius > 0) p.curveTo(x1 - radius + k, y, x1, y + radius - k, x1, y + radius);
  p.lineTo(under.front().x, under.front().y);
  // Catmull-Rom through the underside's points, as cubic pieces.
  for (std::size_t i = 0; i + 1 < under.size(); ++i) {
    // At either end the missing neighbour is replaced by the end point itself. Each control point
    // lies a sixth of the distance between its point's neighbours away, so the pieces join without
    // a kink.
    Point a = under[i > 0 ? i - 1 : i], b = under[i], c = under[i + 1];
    Point d = under[i + 2 < under.size() ? i + 2 : i + 1];
    p.curveTo(b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
              c.y - (d.y - b.y) / 6, c.x, c.y);
  }
  p.closePath().endPath();
}

void festiveCard(Pen& p, const kit::Params& c, double hw, double hh, const Rect& paper,
                 double snowDepth, const std::vector<Point>& sprigs) {
  const kit::Palette& pal = p.palette();
  // An outline straddles its path, so the frame is drawn half an outline further in and its outer
  // edge lands on ±hw and ±hh.
  const double o = pal.outlineWidth / 2;
  const double x = -hw + o, y = -hh + o, w = 2 * (hw - o), h = 2 * (hh - o);
  Rgba frame = c.color("frame", pal);
  p.outline().linear(kit::lighter(frame, 0.1), kit::darker(frame, 0.08), {0, y}, {0, y + h});
  p.roundRect(x, y, w, h, 46);
  p.noFill().outline(c.color("piping", pal), 4).roundRect(x + 15, y + 15, w - 30, h - 30, 32);
  Rgba paperColor = c.color("paper", pal);
  p.outline().linear(kit::lighter(paperColor, 0.5), paperColor, {0, paper.y}, {0, paper.bottom()});
  p.roundRect(paper.x, paper.y, paper.w, paper.h, 26);
  // The radius of 46 must match the frame's corners above, or the snow would not follow them. The
  // sprigs come afterwards and lie on top of the snow.
  snowCap(p, x, x + w, y, 46, snowDepth, c.color("snow", pal));
  for (Point s : sprigs) {
    hollySprig(p, s.x, s.y, 1.0, c.color("leaves", pal), c.color("berries", pal));
  }
}

TextStyle textStyle(const kit::Params& p, const kit::Palette& pal) {
  TextStyle s;
  s.size = p.num("size");
  s.color = p.color("color", pal);
  // The line height is optional; without it the TextStyle's own default stands.
  if (p.has("lineHeight")) s.lineHeight = p.num("lineHeight");
  return s;
}

std::string textOf(const kit::Params& item) {
  if (!item.json().is_string()) throw kit::Error(item.where() + ": expected a text");
  return item.json().get<std::string>();
}

void placeText(kit::PackBuilder& pb, kit::ClipBuilder& clip, const std::string& symbol,
               const std::string& instance, const TextDef& text, double x, double y) {
  pb.text(symbol, text);
  Placement at;
  at.x = x;
  at.y = y;
  clip.part(symbol, instance, at);
}

void centreText(kit::PackBuilder& pb, kit::ClipBuilder& clip, const TypeMetrics& type,
                const std::string& symbol, const std::string& instance, const TextDef& text,
                double x, double y) {
  double size = text.format.size;
  placeText(pb, clip, symbol, instance, text, x - type.width(text.text, size) / 2,
            type.topForCapsCentredOn(y, size));
}

void addPaperFade(kit::PackBuilder& pb, const kit::Palette& pal, const std::string& symbol,
                  Rgba paper) {
  kit::Pen p(pal);
  // Fades from the paper's own colour at zero alpha, so no other tint shows on the way. The
  // gradient ends at 80 of the 100 units, leaving a plain strip of paper colour at the bottom.
  p.noOutline().linear(kit::withAlpha(paper, 0), paper, {0, 0}, {0, 80}).rect(0, 0, 100, 100);
  pb.shape(symbol, p.shape(), kit::Origin::topLeft);
}

}  // namespace hh::content
