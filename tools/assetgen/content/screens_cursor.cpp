// The large pointer: a chunky rounded arrow in the logo's gold with a dark outline and a shine,
// friendly and easy for a child to follow, seen on a dark night scene as on white snow. Its
// origin is the tip, where it points: the window system uses it as the hot spot. About 100
// units tall; the backend scales it to the screen.
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/content/screens_kit.h"

namespace hh::content {

void addLargeCursor(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params c = src.screens.at("largeCursor");
  std::vector<Point> outline;
  for (const kit::Params& pt : c.at("points").items()) {
    const std::vector<kit::Params> v = pt.items();
    outline.push_back({v[0].json().get<double>(), v[1].json().get<double>()});
  }
  const Rgba body = c.color("body", pal);
  kit::Pen p(pal);
  p.outline(pal.outline, c.num("outline")).linear(kit::lighter(body, 0.25), body, {0, 0}, {40, 90});
  p.roundPolygon(outline, c.num("round"));
  // A shine along the arrow's left edge.
  p.noFill().line({{9, 20}, {9, 52}}, 6, kit::withAlpha(pal.snow, 0.75));
  pb.shape("largeCursor", p.shape(), kit::Origin::topLeft);
}

}  // namespace hh::content
