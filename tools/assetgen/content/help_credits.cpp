// The credits panel: credits2 (who made the app and what it is made with, centred lines on
// cream paper, a tall clip with its origin at its top-left corner), creditsBg (the panel's
// gilded frame, origin at its centre) and cre_cover (the dim veil over the whole display
// behind the panel, origin at its top-left corner).
//
// The screen stretches creditsBg to its window plus a 10-pixel frame and cre_cover to the
// display, so both are drawn large and plain enough to take any stretch: the frame's corners
// stay round well inside the 10 pixels that show.
#include "tools/assetgen/content/help_ui.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/error.h"

namespace hh::content {
namespace {

using kit::Pen;

constexpr double kMargin = 40, kTop = 44, kSectionGap = 46, kBottom = 56;

struct Line {
  std::string text;
  TextStyle style;
  double y;  // top of its line box
};

// Three little stars in a row, between two sections.
void stars(Pen& p, double cx, double cy, Rgba gold) {
  p.fill(gold).thinOutline();
  p.star(cx - 34, cy + 2, 5, 8, 3.8, 1)
      .star(cx, cy, 5, 12, 5.5, 1.5)
      .star(cx + 34, cy + 2, 5, 8, 3.8, 1);
}

void credits(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const TypeMetrics type(src.font);
  const kit::Params c = src.help.at("credits");
  const double width = c.num("width"), column = width - 2 * kMargin;
  const TextStyle heading = textStyle(c.at("heading"), pal), body = textStyle(c.at("body"), pal);
  const kit::Params titleP = c.at("title"), closingP = c.at("closing");
  const TextStyle title{titleP.num("size"), titleP.color("color", pal), titleP.num("size") * 1.3};
  const TextStyle closing{closingP.num("size"), closingP.color("color", pal),
                          closingP.num("size") * 1.4};
  Rgba gold = c.color("stars", pal);

  std::vector<Line> lines;
  std::vector<double> dividers;
  double y = kTop;
  auto add = [&](const std::string& text, const TextStyle& style) {
    if (type.width(text, style.size) > column) {
      throw kit::Error(c.where() + " \"" + text + "\" is wider than its column (" +
                       std::to_string(int(column)) + " units)");
    }
    lines.push_back({text, style, y});
    y += style.lineHeight;
  };
  add(titleP.str("text"), title);
  for (const kit::Params& section : c.at("sections").items()) {
    if (lines.size() > 1) {
      dividers.push_back(y + kSectionGap * 0.5);
      y += kSectionGap;
    }
    y += kSectionGap / 2;
    if (std::string h = section.str("heading"); !h.empty()) add(h, heading);
    for (const kit::Params& text : section.at("lines").items()) {
      // An empty line parts two paragraphs of a section by half a line.
      if (std::string t = textOf(text); t.empty()) {
        y += body.lineHeight / 2;
      } else {
        add(t, body);
      }
    }
  }
  y += kSectionGap;
  add(closingP.str("text"), closing);
  const double height = y + kBottom;

  // The paper with its ornaments: holly either side of the title, stars between sections.
  Pen p(pal);
  p.noOutline().fill(c.color("paper", pal)).rect(0, 0, width, height);
  double titleHalf = type.width(lines.front().text, title.size) / 2;
  double titleMid = kTop + title.lineHeight / 2;
  Rgba leaves = c.color("leaves", pal), berries = c.color("berries", pal);
  hollySprig(p, width / 2 - titleHalf - 64, titleMid, 0.8, leaves, berries);
  hollySprig(p, width / 2 + titleHalf + 64, titleMid, 0.8, leaves, berries);
  for (double d : dividers) stars(p, width / 2, d, gold);
  double closingMid = lines.back().y + closing.lineHeight / 2;
  double closingHalf = type.width(lines.back().text, closing.size) / 2;
  p.fill(gold).thinOutline();
  p.star(width / 2 - closingHalf - 36, closingMid, 5, 16, 7.5, 2);
  p.star(width / 2 + closingHalf + 36, closingMid, 5, 16, 7.5, 2);
  pb.shape("help_credits_paper", p.shape(), kit::Origin::topLeft);

  kit::ClipBuilder clip(1);
  clip.part("help_credits_paper", "paper");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    std::string n = (i < 9 ? "0" : "") + std::to_string(i + 1);
    double size = l.style.size;
    double x = (width - type.width(l.text, size)) / 2;
    double top = l.y + (l.style.lineHeight - type.ascent(size) - type.descent(size)) / 2;
    placeText(pb, clip, "help_credits_line" + n, "line" + n, textLine(l.text, size, l.style.color),
              x, top);
  }
  pb.clip("credits2", clip, kit::Origin::topLeft);
  addPaperFade(pb, pal, "help_credits_fade", c.color("paper", pal));
}

// Drawn at about the size it shows on a large tablet, so that the outline stays about as
// heavy as elsewhere and never fills the 10 pixels of frame.
ShapeData frame(const kit::Palette& pal, Rgba gold) {
  Pen p(pal);
  const double hw = 700 - pal.outlineWidth / 2, hh = 440 - pal.outlineWidth / 2;
  p.linear(kit::lighter(gold, 0.35), kit::darker(gold, 0.1), {-hw, -hh}, {hw, hh});
  p.roundRect(-hw, -hh, 2 * hw, 2 * hh, 22);
  return p.shape();
}

ShapeData cover(const kit::Palette& pal, const kit::Params& c) {
  Pen p(pal);
  Rgba night = c.color("color", pal);
  p.noOutline().radial(kit::withAlpha(night, c.num("centre")), kit::withAlpha(night, c.num("edge")),
                       {640, 400}, 760);
  p.rect(0, 0, 1280, 800);
  return p.shape();
}

}  // namespace

void addHelpCredits(kit::PackBuilder& pb, const Sources& src) {
  credits(pb, src);
  pb.shape("creditsBg", frame(src.palette, src.help.at("creditsFrame").color("frame", src.palette)),
           kit::Origin::centre);
  pb.shape("cre_cover", cover(src.palette, src.help.at("cover")), kit::Origin::topLeft);
}

}  // namespace hh::content
