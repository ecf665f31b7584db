// The sun: a smiling face in a ring of rays, about 210 units across; origin at its middle.
// Parts: rays (behind), face. Clips: sun (the rays sway, the face glows), sun_spin (the rays
// turn round once a loop).
#include <cmath>

#include "tools/assetgen/content/common.h"
#include "tools/assetgen/content/library.h"
#include "tools/assetgen/kit/face.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::content {
namespace {

using kit::Pen;
namespace motion = kit::motion;

struct SunLook {
  Rgba light, body, rays, raysAlt;
};

void rays(Pen& p, const SunLook& l, int count) {
  for (int i = 0; i < count; ++i) {
    auto s = p.scoped();
    p.rotate(360.0 * i / count);
    p.fill(i % 2 ? l.raysAlt : l.rays).roundPolygon({{-17, -60}, {0, -104}, {17, -60}}, 7);
  }
}

void face(Pen& p, const SunLook& l) {
  p.radial(l.light, l.body, {-18, -20}, 80).circle(0, 0, 64);
  kit::eye(p, -21, -14, 24);
  kit::eye(p, 21, -14, 24);
  kit::cheek(p, -38, 10, 10);
  kit::cheek(p, 38, 10, 10);
  kit::openSmile(p, 0, 14, 40, 26);
}

// Whole turns at an even speed, so that a looping clip never slows at its seam.
motion::Motion turn(int turns) {
  return {[=](double u) {
            return motion::Offset{0, 0, 1, 1, 360.0 * turns * u};
          },
          4 * std::abs(turns)};
}

}  // namespace

void addSun(kit::PackBuilder& pb, const Sources& src) {
  const kit::Palette& pal = src.palette;
  const kit::Params o = src.objects.at("sun");
  const kit::Params c = o.at("look");
  SunLook look{c.color("light", pal), c.color("body", pal), c.color("rays", pal),
               c.color("raysAlt", pal)};
  kit::Rig rig(pal, "sun");
  int count = o.integer("rays");
  rig.part(pb, "rays", {0, 0}, [&](Pen& p) { rays(p, look, count); });
  rig.part(pb, "face", {0, 0}, [&](Pen& p) { face(p, look); });

  const kit::Params idle = o.at("idle");
  int repeats = idle.integer("repeats");
  kit::ClipBuilder still = rig.clip(idle.integer("frames"));
  still.find("rays").motion(motion::swing(idle.num("raysAngle"), repeats) +
                            motion::breathe(0, idle.num("raysStretch"), repeats));
  still.find("face").motion(motion::breathe(0, idle.num("stretch"), repeats));
  pb.clip("sun", still, kit::Origin::centre);

  const kit::Params spin = o.at("spin");
  kit::ClipBuilder spins = rig.clip(spin.integer("frames"));
  spins.find("rays").motion(turn(spin.integer("turns")));
  pb.clip("sun_spin", spins, kit::Origin::centre);
}

}  // namespace hh::content
