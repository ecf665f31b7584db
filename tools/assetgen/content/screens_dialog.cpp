// The exit dialog of a running song, dialogbox, with its origin at its centre. Bottom to top:
//   mc_cover      a translucent night cover 1600 x 1000 around the box, catching stray taps
//   box           a snowy holly-red panel asking, in a picture and a few words, whether to
//                 leave the song: the home button the child just tapped, a question mark and
//                 "Leave the song?"
//   btndialogyes  a green tick button;  btndialogno  a red cross button
// The box and its buttons pop up over the first frames and rest on the last.
#include <iterator>

#include "tools/assetgen/content/help_type.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"
#include "tools/assetgen/kit/error.h"

namespace hh::content {

using namespace screens;

namespace {

using kit::Pen;

constexpr double kBoxW = 860, kBoxH = 560, kBoxR = 60;

ShapeData panel(const kit::Palette& pal, const kit::Params& c, const ButtonLook& home) {
  Pen p(pal);
  Rgba border = c.color("border", pal), face = c.color("panel", pal);
  double x = -kBoxW / 2, y = -kBoxH / 2;
  p.fill(kit::darker(border, 0.4)).roundRect(x, y + 14, kBoxW, kBoxH, kBoxR);
  p.linear(kit::lighter(border, 0.15), border, {0, y}, {0, -y});
  p.roundRect(x, y, kBoxW, kBoxH, kBoxR);
  p.radial(kit::lighter(face, 0.5), face, {0, -120}, 520);
  p.roundRect(x + 30, y + 30, kBoxW - 60, kBoxH - 60, kBoxR - 20);
  // Snow lying along the top edge.
  for (double cx : {-300.0, -110.0, 90.0, 290.0}) snowCap(p, cx, y - 2, 230, 0);
  hollySprig(p, x + 40, y + 34, 1.1, -30);
  hollySprig(p, -x - 40, y + 34, 1.1, 210);
  // The home button, as the child saw it, with a question mark beside it.
  {
    auto s = p.scoped();
    p.translate(-30, -118).scale(0.78).stamp(roundButton(pal, home));
  }
  p.outline().fill(pal.gold).circle(84, -168, 40);
  {
    auto s = p.scoped();
    p.translate(84, -168).scale(0.62);
    drawIcon(p, "question", pal.snow, pal.gold);
  }
  return p.shape();
}

}  // namespace

void addExitDialog(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.screens.at("dialog");
  const kit::Params buttons = src.screens.at("buttons");

  RectDef cover;
  cover.w = kScreenW;
  cover.h = kScreenH;
  cover.color = c.color("coverColor", pal);
  pb.rect("scr_dialog_cover", cover);
  pb.shape("scr_dialog_box", panel(pal, c, buttonLook(buttons.at("HomeBtn"), pal)),
           kit::Origin::centre);
  for (const char* b : {"btndialogyes", "btndialogno"}) {
    pb.shape(std::string("scr_dialog_") + b, roundButton(pal, buttonLook(buttons.at(b), pal)),
             kit::Origin::centre);
  }
  const TypeMetrics type(src.font);
  std::string question = c.str("question");
  double size = c.num("textSize");
  double maxW = kBoxW - 140;
  if (type.width(question, size) > maxW) size *= maxW / type.width(question, size);
  pb.text("scr_dialog_question", textLine(question, size, c.color("textColor", pal)));
  Point textAt{-type.width(question, size) / 2, 14 - (type.ascent(size) + type.descent(size)) / 2};

  // How big the box is on each frame of its pop.
  const double pop[] = {0.72, 0.9, 1.05, 1.08, 1.03, 0.99, 1.0, 1.0};
  int frames = c.integer("popFrames");
  if (frames != int(std::size(pop))) throw kit::Error("screens.json: dialog.popFrames: expected 8");
  kit::ClipBuilder clip(frames);
  Placement coverAt;
  coverAt.x = -kScreenW / 2;
  coverAt.y = -kScreenH / 2;
  coverAt.alpha = c.num("coverAlpha");
  clip.part("scr_dialog_cover", "mc_cover", coverAt);
  struct Piece {
    const char* symbol;
    const char* name;
    Point at;
    double scale;
  };
  const Piece pieces[] = {{"scr_dialog_box", "box", {0, 0}, 1},
                          {"scr_dialog_question", "question", textAt, 1},
                          {"scr_dialog_btndialogyes", "btndialogyes", {-170, 150}, 0.9},
                          {"scr_dialog_btndialogno", "btndialogno", {170, 150}, 0.9}};
  for (const Piece& piece : pieces) {
    Placement rest;
    rest.x = piece.at.x;
    rest.y = piece.at.y;
    rest.scaleX = rest.scaleY = piece.scale;
    kit::SpanRef span = clip.part(piece.symbol, piece.name, rest);
    for (int f = 1; f <= frames; ++f) {
      double s = pop[f - 1];
      Placement pl = rest;
      pl.x = piece.at.x * s;
      pl.y = piece.at.y * s;
      pl.scaleX = pl.scaleY = piece.scale * s;
      span.key(f, pl);
    }
  }
  clip.stop(frames);
  pb.clip("dialogbox", clip, kit::Origin::centre);
}

}  // namespace hh::content
