// Pieces the menu screens, the dialog and the end screens share: round buttons and their icons,
// skies, hills, snow caps, holly and lamps, a pulse, and placements about a pivot. Screens are
// 1600 x 1000 units with their origin at the top-left corner. The falling snow they share is
// registered by addScreenParts (library.h), before the screens that use it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/params.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::content::screens {

inline constexpr double kScreenW = 1600, kScreenH = 1000;
// Glows on a screen's picture stay inside it, so the picture's bounds are the screen's.
inline const Rect kScreenArea = Rect::of(0, 0, kScreenW, kScreenH);
// The falling snow every screen shares: a 1600 x 1000 looping clip (addScreenParts).
inline constexpr const char* kSnowfall = "scr_snowfall";

// A small deterministic generator: the same sources always give the same pictures.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
  double next();  // in [0, 1)
  double in(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t s_;
};

// The picture moved so that its art starts at (0, 0) (a screen asset's top-left origin).
ShapeData movedToTopLeft(const kit::Palette& pal, const ShapeData& picture);
// The picture with clear room around it: an invisible rectangle widens its bounds to `box`
// (the united area), so that whatever lays it out by its bounds leaves that room empty.
ShapeData withRoom(const kit::Palette& pal, const ShapeData& picture, const Rect& box);
// A gentle pulse about the part's origin: grows by `amount` (0.05 = 5 %) and back, `repeats` times.
kit::motion::Motion pulse(double amount, int repeats);

// The placement that puts the child's local point `pivot` at `at`, scaled and turned about it.
Placement pivoted(Point at, Point pivot, double sx, double sy, double rot = 0, double alpha = 1);

// --- Round buttons: a face on a darker lip (the side of a key that can be pressed), a light
// rim ring, a gloss, a bold icon and a small trim on the rim.
struct ButtonLook {
  Rgba face = 0;
  Rgba icon = 0;     // the icon's fill
  std::string kind;  // house, replay, back, question, play, tick, cross
  std::string trim;  // none, snow (a cap on top), holly, bell, star
};
ButtonLook buttonLook(const kit::Params& p, const kit::Palette& pal);
inline constexpr double kButtonR = 100;
// A round button centred on the origin, radius kButtonR; the lip hangs a little below.
ShapeData roundButton(const kit::Palette& pal, const ButtonLook& look);
// An icon about the origin, about 110 units across, outlined; `accent` fills its openings.
void drawIcon(kit::Pen& p, const std::string& kind, Rgba fill, Rgba accent);

// --- Decorations
// A cap of snow on a rounded top whose highest point is (cx, top), `width` wide; `sag` is how
// far the surface under it falls away at the cap's ends.
void snowCap(kit::Pen& p, double cx, double top, double width, double sag);
// Two leaves and three berries about (x, y); size 1 is a sprig some 110 units wide.
void hollySprig(kit::Pen& p, double x, double y, double size, double angle);
// A small golden bell with a red bow, hanging from (x, y); size 1 is some 60 units tall.
void littleBell(kit::Pen& p, double x, double y, double size);
// A five-point star; a soft glow behind it when `glow`.
void star(kit::Pen& p, double cx, double cy, double r, Rgba fill, bool glow);
// Dots and small sparkles scattered over a rectangle of night sky.
void starDust(kit::Pen& p, double x, double y, double w, double h, int count, std::uint32_t seed);
// A round moon in its glow, the glow cut to `within` if given.
void moon(kit::Pen& p, double cx, double cy, double r, const Rect& within = {});
// A smooth curve through the points onto the open path: from a moveTo to the first point when
// `start`, else from a lineTo to it.
void smoothThrough(kit::Pen& p, const std::vector<Point>& pts, bool start);
// A hill filled from its ridge down to the bottom of the screen, the ridge outlined; the ridge
// runs left to right through `ridge` (a smooth curve).
void hill(kit::Pen& p, const std::vector<Point>& ridge, Rgba top, Rgba bottom, double outline);
// A small snowy pine for the distance, `h` tall, standing on (x, y).
void farPine(kit::Pen& p, double x, double y, double h, Rgba fill);
// A distant cottage with lit windows standing on (x, y); s = 1 is about 90 units wide.
void farCottage(kit::Pen& p, double x, double y, double s, Rgba walls, Rgba roof);
// A lit street lamp with snow on its hood, standing on (x, y), `h` tall.
void lampPost(kit::Pen& p, double x, double y, double h);
// A soft glow fading out from (cx, cy) to `r`, cut to `within` if given.
void glow(kit::Pen& p, double cx, double cy, double r, Rgba color, double alpha,
          const Rect& within = {});

}  // namespace hh::content::screens
