// The help screen's buttons: btnHome (back to the songs), btnCredits (a labelled pill),
// facebookBtn (our page: a globe with a speech bubble), supportBtn (write to us: an envelope)
// and cClose (the credits panel's close cross). Round buttons are 126 units across plus their
// lip; every button has its origin at its top-left corner.
#include <cmath>

#include "tools/assetgen/content/help_ui.h"
#include "tools/assetgen/content/library.h"

namespace hh::content {
namespace {

using kit::Pen;

// The diameter of a round button's face. The icons are placed from kC but drawn in fixed units, so
// a new value moves them without resizing them.
constexpr double kDiameter = 120;
constexpr double kC = buttonCentre(kDiameter);

void house(Pen& p, const kit::Params& c) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  p.translate(kC, kC + 2);
  p.fill(c.color("house", pal)).outline();
  p.rect(14, -34, 11, 18);  // chimney, behind the roof
  p.roundRect(-25, -6, 50, 36, 4);
  p.roundPolygon({{-37, -2}, {0, -35}, {37, -2}}, 5);
  p.fill(c.color("door", pal)).thinOutline();
  // The door stands on the wall's foot at y = 30. Its arch has both control points at y = 3, so
  // the top comes to 5.25, three quarters of the way from 12 to 3.
  p.moveTo(-8, 30).lineTo(-8, 12).curveTo(-8, 3, 8, 3, 8, 12).lineTo(8, 30).closePath().endPath();
}

void globe(Pen& p, const kit::Params& c) {
  const kit::Palette& pal = p.palette();
  Rgba lines = c.color("lines", pal);
  double gx = kC - 7, gy = kC + 6, r = 33;
  p.fill(c.color("globe", pal)).outline().circle(gx, gy, r);
  p.noFill().outline(lines, 4).ellipse(gx, gy, 13, r - 3);
  p.line({{gx - r + 3, gy}, {gx + r - 3, gy}}, 4, lines);
  for (double y : {-15.0, 15.0}) {
    // Half the chord of the globe at this height, less 4 so that the line stops short of the
    // outline: for y = 15, sqrt(33² - 15²) is about 29.4, giving 25.4.
    double half = std::sqrt(r * r - y * y) - 4;
    p.line({{gx - half, gy + y}, {gx + half, gy + y}}, 4, lines);
  }
  // A speech bubble over the globe's shoulder: "come and talk to us".
  double bx = kC + 18, by = kC - 24;
  // `k` is how far a curve's control points lie from the bubble's square corner. At 0.45 of the
  // radius, each corner comes close to a quarter circle.
  const double l = bx - 24, rr = bx + 24, t = by - 17, b = by + 15, rad = 14, k = rad * 0.45;
  p.fill(c.color("bubble", pal)).outline();
  p.moveTo(l + rad, t).lineTo(rr - rad, t).curveTo(rr - k, t, rr, t + k, rr, t + rad);
  p.lineTo(rr, b - rad).curveTo(rr, b - k, rr - k, b, rr - rad, b);
  p.lineTo(bx + 8, b).lineTo(bx - 15, b + 16).lineTo(bx - 10, b);  // the tail
  p.lineTo(l + rad, b).curveTo(l + k, b, l, b - k, l, b - rad);
  p.lineTo(l, t + rad).curveTo(l, t + k, l + k, t, l + rad, t).closePath().endPath();
  p.noOutline().fill(c.color("dots", pal));
  for (double dx : {-11.0, 0.0, 11.0}) p.circle(bx + dx, by - 1, 3.6);
}

void envelope(Pen& p, const kit::Params& c) {
  const kit::Palette& pal = p.palette();
  auto s = p.scoped();
  p.translate(kC, kC + 2);
  p.fill(c.color("envelope", pal)).outline().roundRect(-38, -26, 76, 52, 7);
  // The folds meeting under the flap.
  p.line({{-33, 21}, {-8, 2}}, pal.outlineThin).line({{33, 21}, {8, 2}}, pal.outlineThin);
  // Drawn after the folds, whose inner ends at (±8, 2) lie almost on the flap's slanting edges, so
  // its outline covers them.
  p.fill(c.color("flap", pal)).outline();
  p.roundPolygon({{-38, -24}, {38, -24}, {0, 8}}, 6);
  p.fill(c.color("seal", pal)).thinOutline().heart(0, 4, 24);
}

// The pill grows with its label, so the text is measured before the face is drawn. Its face and
// its text are separate symbols joined in a clip, whereas a round button is a single shape.
void pill(kit::PackBuilder& pb, const Sources& src, const TypeMetrics& type) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.help.at("buttons").at("btnCredits");
  const kit::Params label = c.at("label");
  TextDef text = textLine(label.str("text"), label.num("size"), label.color("color", pal));
  const double h = 100, starX = 3 + 52, textX = 3 + 96;
  // The room left of the text, the text itself and 34 units after it: a label 200 wide gives 96 +
  // 200 + 34 = 330.
  double w = textX - 3 + type.width(text.text, text.format.size) + 34;
  Pen p(pal);
  pillButton(p, 3, 3, w, h, c.color("face", pal));
  p.fill(c.color("star", pal)).outline().star(starX, 3 + h / 2, 5, 31, 14, 4);
  pb.shape("help_credits_pill", p.shape(), kit::Origin::topLeft);

  kit::ClipBuilder clip(1);
  clip.part("help_credits_pill", "face");
  placeText(pb, clip, "help_credits_label", "label", text, textX,
            type.topForCapsCentredOn(3 + h / 2, text.format.size));
  pb.clip("btnCredits", clip, kit::Origin::topLeft);
}

// `name` is both the key under "buttons" in the help parameters and the name of the finished
// shape. The icon is called after the button, so it paints over the face.
template <class Icon>
void roundIconButton(kit::PackBuilder& pb, const Sources& src, const std::string& name, Icon icon) {
  const kit::Params c = src.help.at("buttons").at(name);
  Pen p(src.palette);
  roundButton(p, kC, kC, kDiameter, c.color("face", src.palette));
  icon(p, c);
  pb.shape(name, p.shape(), kit::Origin::topLeft);
}

}  // namespace

void addHelpButtons(kit::PackBuilder& pb, const Sources& src) {
  const TypeMetrics type(src.font);
  roundIconButton(pb, src, "btnHome", house);
  pill(pb, src, type);
  roundIconButton(pb, src, "facebookBtn", globe);
  roundIconButton(pb, src, "supportBtn", envelope);
  roundIconButton(pb, src, "cClose", [&](Pen& p, const kit::Params& c) {
    cross(p, kC, kC, 50, c.color("cross", src.palette));
  });
}

}  // namespace hh::content
