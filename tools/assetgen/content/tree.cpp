// The decorated pine tree, about 280 units tall; origin at the foot of its trunk.
// tree_body (the tree with its baubles), tree_star (origin at its centre) and the clip tree,
// whose star twinkles.
#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

// The radial fill's centre and the glint share the offset (-3, -3), which lights the bauble from
// its upper left. The glint is drawn without an outline on the caller's pen, so the outline is
// switched back on before returning.
void bauble(Pen& p, double cx, double cy, Rgba color) {
  const kit::Palette& pal = p.palette();
  p.thinOutline().radial(kit::lighter(color, 0.35), color, {cx - 3, cy - 3}, 10).circle(cx, cy, 8);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.85)).circle(cx - 3, cy - 3, 2.2);
  p.outline();
}

void tier(Pen& p, double halfWidth, double bottom, double top) {
  const kit::Palette& pal = p.palette();
  p.linear(pal.pineLight, pal.pine, {0, top}, {0, bottom});
  // A soft triangle whose lower edge dips between its branches.
  std::vector<Point> pts = {{0, top}};
  // With halfWidth 92 the branch tips fall at x = 92, 46, 0, -46 and -92, and the notches midway
  // between them at 69, 23, -23 and -69, 9 units higher since y grows downward. Points run from
  // the peak to the right corner and then leftward.
  int n = 4;
  for (int i = 0; i <= n; ++i) {
    double x = halfWidth - 2 * halfWidth * i / n;
    pts.push_back({x, bottom});
    if (i < n) pts.push_back({x - halfWidth / n, bottom - 9});
  }
  p.roundPolygon(pts, 7);
}

ShapeData treeBody(const kit::Palette& pal) {
  Pen p(pal);
  p.fill(pal.cocoa).roundRect(-15, -44, 30, 44, 4);
  // Tiers go from the lowest up, so each covers the peak below it: the first peaks at -150 and the
  // second reaches down to -100. The trunk is drawn before them because its top, at -44, is tucked
  // behind the edge at -36.
  tier(p, 92, -36, -150);
  tier(p, 74, -100, -200);
  tier(p, 54, -156, -250);
  p.line({{-66, -78}, {-20, -62}, {30, -66}, {72, -84}}, 4, pal.gold);
  p.line({{-50, -136}, {0, -118}, {52, -132}}, 4, pal.gold);
  p.line({{-32, -190}, {0, -178}, {34, -188}}, 4, pal.gold);
  const std::pair<Point, Rgba> baubles[] = {{{-60, -58}, pal.holly}, {{-14, -50}, pal.sky},
                                            {{34, -56}, pal.gold},   {{70, -50}, pal.softPink},
                                            {{-38, -112}, pal.gold}, {{16, -106}, pal.holly},
                                            {{48, -118}, pal.sky},   {{-16, -164}, pal.softPink},
                                            {{24, -170}, pal.holly}, {{0, -220}, pal.gold}};
  for (const auto& [at, color] : baubles) bauble(p, at.x, at.y, color);
  return p.shape();
}

ShapeData treeStar(const kit::Palette& pal) {
  Pen p(pal);
  p.radial(pal.goldLight, pal.gold, {-4, -6}, 26).star(0, 0, 5, 26, 12, 3);
  return p.shape();
}

}  // namespace

void addTree(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  pb.shape("tree_body", treeBody(pal), kit::Origin::feet);
  pb.shape("tree_star", treeStar(pal), kit::Origin::centre);
  const kit::Params t = src.motions.at("tree").at("twinkle");
  kit::ClipBuilder tree(t.integer("frames"));
  tree.part("tree_body", "body");
  Placement star;
  // Centres the star 4 units above the top tier's peak at -250; its layer is added after the
  // body's, so it lies in front.
  star.y = -254;
  tree.part("tree_star", "star", star)
      .motion(motion::squash(t.num("amount"), t.integer("repeats")) +
              motion::swing(6, t.integer("repeats")));
  pb.clip("tree", tree, kit::Origin::feet);
}

}  // namespace hh::content
