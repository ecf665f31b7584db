// The balloons: three balloons on strings tied with a bow, about 240 units tall; origin at the
// bow, where a hand holds them. Parts: left, middle, right (each a balloon with its string,
// turning about the bow) and bow. Clip: balloons (each sways and bobs at its own pace).
#include <string>

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct Balloon {
  const char* name;
  double x, y, tilt;  // the balloon's middle, and how far it leans
};

constexpr Balloon kBalloons[] = {
    {"left", -56, -176, -14}, {"right", 56, -170, 14}, {"middle", 0, -206, 0}};

void balloon(Pen& p, const Balloon& b, Rgba color) {
  const kit::Palette& pal = p.palette();
  double tieY = b.y + 44;
  // The string, from the bow up to the knot with a little wave in it.
  p.line({{0, -10}, {b.x * 0.35 + 4, tieY * 0.45}, {b.x * 0.8 - 3, tieY * 0.8}, {b.x, tieY}}, 2.5,
         pal.outline);
  auto s = p.scoped();
  p.rotateAbout(b.tilt, b.x, b.y);
  p.fill(color).roundPolygon({{b.x - 6, b.y + 47}, {b.x + 6, b.y + 47}, {b.x, b.y + 39}}, 2);
  p.radial(kit::lighter(color, 0.35), color, {b.x - 12, b.y - 16}, 52);
  p.ellipse(b.x, b.y, 34, 40);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.7));
  p.ellipse(b.x - 15, b.y - 16, 6, 11).circle(b.x - 8, b.y - 31, 3);
}

void bow(Pen& p, Rgba color) {
  p.fill(color);
  p.blob({{0, -10}, {-14, -20}, {-18, -8}, {-10, -2}});
  p.blob({{0, -10}, {14, -20}, {18, -8}, {10, -2}});
  p.fill(kit::darker(color, 0.12)).circle(0, -9, 5);
}

}  // namespace

void addBalloons(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params o = src.objects.at("balloons");
  const kit::Params c = o.at("look");
  kit::Rig rig(pal, "balloons");
  for (const Balloon& b : kBalloons) {
    Rgba color = c.color(b.name, pal);
    rig.part(pb, b.name, {0, -10}, [&](Pen& p) { balloon(p, b, color); });
  }
  rig.part(pb, "bow", {0, -10}, [&](Pen& p) { bow(p, c.color("bow", pal)); });

  // Floating: each balloon sways on its string and bobs, out of step with the others.
  const kit::Params idle = o.at("idle");
  double sway = idle.num("sway"), bob = idle.num("bob");
  kit::ClipBuilder floats = rig.clip(idle.integer("frames"));
  const struct {
    const char* name;
    double sway;
    int beats;
  } moves[] = {{"left", -1, 1}, {"right", 0.8, 2}, {"middle", 0.6, 3}};
  for (const auto& m : moves) {
    floats.find(m.name).motion(motion::swing(sway * m.sway, m.beats) +
                               motion::breathe(bob, 0, m.beats));
  }
  pb.clip("balloons", floats, kit::Origin::feet);
}

}  // namespace hh::content
