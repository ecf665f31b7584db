/*
 * Builds the clips of a home going from dark to lit, with smoke at its chimney. The smoke is one
 * looping clip registered by addHomeSmoke, which both light-up clips place by name, so it must be
 * registered in the same movie.
 */
#include "tools/assetgen/movies/jingle_bells/homes.h"

#include <cmath>

#include "tools/assetgen/kit/performer.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verb_pictures.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies {
namespace {

constexpr const char* kSmoke = "jb_chimney_smoke";
constexpr int kSmokeFrames = 60;
constexpr int kPuffs = 3;

// Puffs curling up from the chimney's mouth (the origin), one after another; a loop.
kit::ClipBuilder smokeLoop() {
  kit::Performer p({}, kSmokeFrames);
  p.loops();
  for (int i = 0; i < kPuffs; ++i) {
    const double phase = double(i) / kPuffs;
    p.prop(kit::kPuff, "puff" + std::to_string(i + 1), 1, kSmokeFrames, [=](double u) {
      // Every puff lasts the whole loop but runs a third out of step with the next: at u 0.5 the
      // second is at 0.83 and the third has wrapped to 0.17. The wrap jumps from top to bottom
      // unseen because alpha is 0 at both ends.
      const double t = std::fmod(u + phase, 1.0);
      Placement at;
      at.x = 16 * t + 7 * std::sin(t * 6);
      at.y = -8 - 96 * t;
      at.scaleX = at.scaleY = 0.3 + 0.8 * t;
      at.alpha = kit::ease(t, 0, 0.12) * (1 - kit::ease(t, 0.55, 1));
      return at;
    });
  }
  return p.build();
}

void smokeFrom(kit::Performer& p, const HomeLook& home, int from, int to) {
  p.prop(
      kSmoke, "smoke", from, to, [c = home.chimney](double) { return local(c.x, c.y); }, true);
}

}  // namespace

void addHomeSmoke(kit::PackBuilder& movie) {
  movie.clip(kSmoke, smokeLoop(), kit::Origin::joint);
}

kit::ClipBuilder lightSwitch(const HomeLook& home) {
  kit::Performer p = kit::Performer::thing(home.dark, 2);
  p.swap("body", home.lit, 2, 2);
  // One frame is enough, as the smoke is a clip with its own 60 frames and curls on while the
  // player is stopped here.
  smokeFrom(p, home, 2, 2);
  return p.build();
}

kit::ClipBuilder lightingUp(int on, int frames, const HomeLook& home) {
  kit::Performer p = kit::Performer::thing(home.dark, frames);
  // No puffs from the verb itself, since the looping smoke takes their place two frames after the
  // lights.
  kit::houseLight(p, on, frames,
                  {.lit = home.lit, .jump = 16, .chimney = home.chimney, .puffs = 0});
  smokeFrom(p, home, on + 2, frames);
  return p.build();
}

}  // namespace hh::movies
