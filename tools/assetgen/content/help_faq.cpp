// FAQ: the questions and answers for grown-ups, a tall clip of text lines with its origin at
// its top-left corner. It is drawn for the cream paper of HelpViewPanel and has no background
// of its own; an invisible rectangle gives it its full width, so that the screen's width-based
// scaling sets one text size whatever the longest line. Each question is a line or two with a
// gold star before it, its answer below, indented with it; soft dots part the items.
//
// The screen's scroll window hides the rightmost 1/57 of the width, so lines keep to a column
// that ends well before it; a line wider than its column stops the generator.
#include "tools/assetgen/content/help_ui.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/error.h"

namespace hh::content {
namespace {

using kit::Pen;

constexpr double kTextX = 52, kRightMargin = 35, kTop = 14, kBottom = 36, kItemGap = 28;
constexpr double kRuleWidth = 142;

std::string numbered(const std::string& prefix, int n) {
  return prefix + (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

void addHelpFaq(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const TypeMetrics type(src.font);
  const kit::Params c = src.help.at("faq");
  const double width = c.num("width");
  const double column = width - kRightMargin - kTextX;
  const TextStyle q = textStyle(c.at("question"), pal), a = textStyle(c.at("answer"), pal);

  {
    Pen p(pal);
    p.fill(c.color("bullet", pal)).thinOutline().star(16, 16, 5, 14, 6.5, 2);
    pb.shape("help_faq_bullet", p.shape(), kit::Origin::topLeft);
  }
  {
    Pen p(pal);
    p.noOutline().fill(kit::withAlpha(c.color("rule", pal), 0.6));
    for (int i = 0; i < 7; ++i) p.circle(5 + i * 22, 5, i == 3 ? 5 : 3.5);  // kRuleWidth
    pb.shape("help_faq_rule", p.shape(), kit::Origin::topLeft);
  }

  // Lines first, into a list of placements; the clip is built once the height is known.
  struct Placed {
    std::string symbol;
    Placement at;
  };
  std::vector<Placed> placed;
  double y = kTop;
  int line = 0;
  auto addLine = [&](const std::string& text, const TextStyle& style) {
    if (type.width(text, style.size) > column) {
      throw kit::Error(c.where() + " items: \"" + text + "\" is wider than its column (" +
                       std::to_string(int(column)) + " units)");
    }
    std::string symbol = numbered("help_faq_line", ++line);
    pb.text(symbol, textLine(text, style.size, style.color));
    Placement at;
    at.x = kTextX;
    at.y = y + (style.lineHeight - type.ascent(style.size) - type.descent(style.size)) / 2;
    placed.push_back({symbol, at});
    y += style.lineHeight;
  };
  std::vector<Placement> bullets, rules;
  const std::vector<kit::Params> items = c.at("items").items();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      y += kItemGap / 2;
      Placement at;
      at.x = kTextX + (column - kRuleWidth) / 2;
      at.y = y - 5;
      rules.push_back(at);
      y += kItemGap / 2;
    }
    Placement star;
    star.x = kTextX - 44;
    star.y = y + q.lineHeight / 2 - 14;
    bullets.push_back(star);
    for (const kit::Params& text : items[i].at("q").items()) addLine(textOf(text), q);
    y += 4;
    for (const kit::Params& text : items[i].at("a").items()) addLine(textOf(text), a);
  }
  y += kBottom;
  pb.rect("help_faq_area", RectDef{width, y, 0});

  kit::ClipBuilder clip(1);
  clip.part("help_faq_area", "area");
  for (std::size_t i = 0; i < rules.size(); ++i) {
    clip.part("help_faq_rule", numbered("rule", int(i) + 1), rules[i]);
  }
  for (std::size_t i = 0; i < bullets.size(); ++i) {
    clip.part("help_faq_bullet", numbered("star", int(i) + 1), bullets[i]);
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    clip.part(placed[i].symbol, numbered("line", int(i) + 1), placed[i].at);
  }
  pb.clip("FAQ", clip, kit::Origin::topLeft);
}

}  // namespace hh::content
