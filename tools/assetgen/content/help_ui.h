// Pieces the grown-ups' screens (help, credits, parental gate) share, so that their buttons,
// frames and lettering look like one set and like the rest of the app.
#pragma once

#include <string>
#include <vector>

#include "tools/assetgen/content/help_type.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/params.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::content {

// A chunky round button `d` across, face centred at (cx, cy): a darker lip shows below it,
// so the art reaches `kButtonLip` further down than the face.
constexpr double kButtonLip = 8;
void roundButton(kit::Pen& p, double cx, double cy, double d, Rgba face);
// The same as a pill, (x, y) its face's top-left corner.
void pillButton(kit::Pen& p, double x, double y, double w, double h, Rgba face);
// Where a round button's face centre goes for its art to start at (0, 0).
constexpr double buttonCentre(double d) {
  return d / 2 + 3;  // half the standard outline
}

// A bold cross (close, exit) `size` across, centred at (cx, cy), with the outline around it.
void cross(kit::Pen& p, double cx, double cy, double size, Rgba color);
// A sprig of two holly leaves and three berries centred at (cx, cy); `s` scales it (1: about
// 90 units across).
void hollySprig(kit::Pen& p, double cx, double cy, double s, Rgba leaves, Rgba berries);
// A six-armed snowflake of radius r, in strokes only.
void snowflake(kit::Pen& p, double cx, double cy, double r, Rgba color);
// Snow settled on a top edge from x0 to x1 at y, over its corners of `radius`, hanging about
// `depth` below the edge in soft bulges.
void snowCap(kit::Pen& p, double x0, double x1, double y, double radius, double depth, Rgba snow);

// A festive card centred on the origin, `hw` x `hh` its half size including the outline: a
// holly frame with gold piping, cream paper over `paper`, snow `snowDepth` deep on the top
// edge and holly sprigs at `sprigs`. Colours by name from `c`: frame, piping, paper, snow,
// leaves, berries.
void festiveCard(kit::Pen& p, const kit::Params& c, double hw, double hh, const Rect& paper,
                 double snowDepth, const std::vector<Point>& sprigs);

// The paper of a scroll window fading in downwards, for the screen to lay along the window's
// lower edge over its text: 100 x 100 units, clear at the top, `paper` from 80 units down;
// origin at its top-left corner (the screen stretches it to the window's width).
void addPaperFade(kit::PackBuilder& pb, const kit::Palette& pal, const std::string& symbol,
                  Rgba paper);

// A text style read from the help sources: {"size": 30, "color": "night"}.
struct TextStyle {
  double size = 24;
  Rgba color = 0;
  double lineHeight = 0;  // where the style has one
};
TextStyle textStyle(const kit::Params& p, const kit::Palette& pal);
// An element of a list of lines; throws kit::Error naming it when it is not a text.
std::string textOf(const kit::Params& item);

// Registers a text symbol and shows it on a new layer of `clip` with its top-left at (x, y).
void placeText(kit::PackBuilder& pb, kit::ClipBuilder& clip, const std::string& symbol,
               const std::string& instance, const TextDef& text, double x, double y);
// Centred on x, capitals centred on y.
void centreText(kit::PackBuilder& pb, kit::ClipBuilder& clip, const TypeMetrics& type,
                const std::string& symbol, const std::string& instance, const TextDef& text,
                double x, double y);

}  // namespace hh::content
