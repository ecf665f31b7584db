// The cloud: a puffy white cloud about 220 units wide and 120 tall; origin at its middle.
// Parts: body. Clips: cloud (drifting to and fro with a gentle bob), cloud_squash.
#include <cmath>

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct Puff {
  double x, y, r;
};

void cloud(Pen& p, Rgba top, Rgba bottom) {
  const kit::Palette& pal = p.palette();
  const Puff puffs[] = {{-70, 14, 36}, {-30, -16, 46}, {22, -30, 52}, {66, 0, 40},
                        {80, 24, 30},  {-84, 30, 26},  {0, 22, 44}};
  // Drawn twice, so that the overlaps join into one puffy outline: first every puff with a
  // double outline, then every puff filled over it, which leaves the outer half showing.
  p.linear(top, bottom, {0, -80}, {0, 56}).outline(pal.outline, pal.outlineWidth * 2);
  for (const Puff& f : puffs) p.circle(f.x, f.y, f.r);
  p.noOutline();
  for (const Puff& f : puffs) p.circle(f.x, f.y, f.r);
  p.fill(kit::withAlpha(pal.glint, 0.7));
  p.ellipse(8, -50, 20, 9).ellipse(-42, -36, 12, 6);
}

// Sideways drift and back with a slow bob, so it can hang in a sky and still look alive.
motion::Motion drift(double dx, double dy) {
  return {
      [=](double u) {
        return motion::Offset{dx * std::sin(2 * M_PI * u), -dy * std::sin(4 * M_PI * u), 1, 1, 0};
      },
      4};
}

}  // namespace

void addCloud(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params o = src.objects.at("cloud");
  const kit::Params c = o.at("look");
  kit::Rig rig(pal, "cloud");
  rig.part(pb, "body", {0, 0},
           [&](Pen& p) { cloud(p, c.color("top", pal), c.color("bottom", pal)); });

  const kit::Params idle = o.at("idle");
  kit::ClipBuilder drifts = rig.clip(idle.integer("frames"));
  drifts.find("body").motion(drift(idle.num("drift"), idle.num("bob")));
  pb.clip("cloud", drifts, kit::Origin::centre);

  const kit::Params squash = o.at("squash");
  kit::ClipBuilder squashes = rig.clip(squash.integer("frames"));
  squashes.find("body").motion(motion::squash(squash.num("amount"), squash.integer("repeats")));
  pb.clip("cloud_squash", squashes, kit::Origin::centre);
}

}  // namespace hh::content
