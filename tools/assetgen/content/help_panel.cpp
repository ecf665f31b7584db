// HelpViewPanel: the help screen's central board, a festive card 1120 x 640 units with its
// origin at its centre. A holly frame with gold piping and a cap of snow holds the title; the
// cream paper inside lies under the FAQ's scroll window, which the screen opens over the
// panel's middle (10 % in from either side, from 17 % to 87 % of its height), with a margin
// of paper around it so that the text never runs onto the frame.
#include "tools/assetgen/content/help_ui.h"
#include "tools/assetgen/content/library.h"

namespace hh::content {
namespace {

using kit::Pen;

// Tall enough that the FAQ's window, 70 % of it, shows two whole items and the next question
// above the paper's fade at its lower edge.
constexpr double kHalfW = 560, kHalfH = 320;
// The FAQ window in panel units, and the paper a little larger around it.
constexpr double kWinLeft = -0.40 * 2 * kHalfW, kWinTop = -kHalfH + 0.17 * 2 * kHalfH;
constexpr double kWinBottom = kWinTop + 0.70 * 2 * kHalfH;
constexpr double kPaperLeft = kWinLeft - 24, kPaperTop = kWinTop - 16;
constexpr double kPaperBottom = kWinBottom + 16;

ShapeData board(const kit::Palette& pal, const kit::Params& c) {
  Pen p(pal);
  festiveCard(p, c, kHalfW, kHalfH,
              Rect::of(kPaperLeft, kPaperTop, -2 * kPaperLeft, kPaperBottom - kPaperTop), 90,
              {{-kHalfW + 100, -kHalfH + 76}, {kHalfW - 100, -kHalfH + 76}});
  // Snowflakes on the frame, spread by hand so that none sits under the title or the sprigs.
  Rgba flake = kit::withAlpha(c.color("flakes", pal), 0.55);
  const Point flakes[] = {{-514, -40}, {-516, 120}, {516, -110}, {512, 60},   {-320, 286},
                          {-90, 288},  {160, 284},  {400, 287},  {-512, 246}, {514, 236}};
  for (Point f : flakes) snowflake(p, f.x, f.y, 11, flake);
  return p.shape();
}

}  // namespace

void addHelpPanel(kit::PackBuilder& pb, const Sources& src) {
  const TypeMetrics type(src.font);
  const kit::Params c = src.help.at("panel");
  pb.shape("help_panel_board", board(src.palette, c), kit::Origin::centre);

  kit::ClipBuilder clip(1);
  clip.part("help_panel_board", "board");
  const kit::Params title = c.at("title");
  TextDef text = textLine(title.str("text"), title.num("size"), title.color("color", src.palette));
  // The title is written on the snow along the top.
  centreText(pb, clip, type, "help_panel_title", "title", text, 0, -kHalfH + 39);
  pb.clip("HelpViewPanel", clip, kit::Origin::centre);
  addPaperFade(pb, src.palette, "help_faq_fade", c.color("paper", src.palette));
}

}  // namespace hh::content
