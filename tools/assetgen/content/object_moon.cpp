// The moon: a sleepy crescent with a soft glow, about 150 units tall; origin at the middle of
// the crescent. Parts: glow (behind), body. Clip: moon (the glow breathes, the moon rocks).
#include <cmath>
#include <vector>

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct MoonLook {
  Rgba light, shade, glow;
};

// The crescent's round is centred this far right of the origin, so that the origin sits in the
// middle of what shows.
constexpr double kRound = 23;

Point polar(double cx, double cy, double r, double degrees) {
  double a = degrees * M_PI / 180;
  return {cx + r * std::cos(a), cy + r * std::sin(a)};
}

void glow(Pen& p, const MoonLook& l) {
  p.translate(kRound, 0);
  p.noOutline().radial(kit::withAlpha(l.glow, 0.55), kit::withAlpha(l.glow, 0), {-23, 0}, 100);
  p.circle(-23, 0, 100);
}

void body(Pen& p, const MoonLook& l) {
  const kit::Palette& pal = p.palette();
  p.translate(kRound, 0);
  // The outer edge is an arc of the moon's round, the inner one an arc of a circle set to the
  // right; the smooth curve through both rounds off the horns.
  std::vector<Point> pts;
  for (double a = -70; a >= -290; a -= 27.5) pts.push_back(polar(0, 0, 70, a));
  for (double a = 100; a <= 260; a += 20) pts.push_back(polar(30, 0, 58, a));
  p.radial(l.light, l.shade, {-40, -20}, 90).blob(pts);
  // A sleepy face along the inner curve: a shut eye, a blush and a small smile.
  double ex = -46, ey = -12;
  p.line({{ex - 9, ey - 3}, {ex, ey + 4}, {ex + 9, ey - 3}}, pal.outlineWidth * 0.8, pal.eye);
  kit::cheek(p, -50, 6, 7);
  kit::smile(p, -38, 18, 12, 4);
}

motion::Motion pulse(double amount, int repeats) {
  return {[=](double u) {
            double s = 1 + amount * (1 - std::cos(2 * M_PI * u * repeats)) / 2;
            return motion::Offset{0, 0, s, s, 0};
          },
          2 * repeats};
}

}  // namespace

void addMoon(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params o = src.objects.at("moon");
  const kit::Params c = o.at("look");
  MoonLook look{c.color("light", pal), c.color("shade", pal), c.color("glow", pal)};
  kit::Rig rig(pal, "moon");
  rig.part(pb, "glow", {0, 0}, [&](Pen& p) { glow(p, look); });
  rig.part(pb, "body", {0, 0}, [&](Pen& p) { body(p, look); });

  const kit::Params idle = o.at("idle");
  int repeats = idle.integer("repeats");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  still.find("glow").motion(pulse(idle.num("glow"), repeats));
  still.find("body").motion(motion::swing(idle.num("rock"), 1));
  pb.clip("moon", still, kit::Origin::centre);
}

}  // namespace hh::content
