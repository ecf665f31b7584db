/*
 * Builds the pieces several scenes reuse. addJingleCommons registers the shared pictures, and the
 * other functions compose clips from library figures and the kit's verbs. Only the gallop
 * registers its own clip; the fir and moon are returned as builders for the caller to place.
 */
#include "tools/assetgen/movies/jingle_bells/commons.h"

#include "tools/assetgen/kit/performer.h"
#include "tools/assetgen/kit/timing.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/kit/verbs_things.h"
#include "tools/assetgen/movies/jingle_bells/homes.h"
#include "tools/assetgen/movies/jingle_bells/instruments.h"
#include "tools/assetgen/movies/jingle_bells/team.h"
#include "tools/assetgen/movies/scene_kit/backdrop.h"

namespace hh::movies {
namespace {

ShapeData fir(const kit::Palette& pal) {
  kit::Pen p(pal);
  snowyPine(p, 0, 0, 1.25);
  return p.shape();
}

}  // namespace

void addJingleCommons(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("jb_fir", fir(pal), kit::Origin::feet);
  addHomeSmoke(movie);
  addInstruments(movie, pal);
  addTeamShafts(movie, pal);
}

kit::ClipBuilder shakingFir(int at) {
  // The fir is referred to by name only, so addJingleCommons has to register it in the movie this
  // clip goes into.
  kit::Performer p = kit::Performer::thing("jb_fir");
  kit::shakeWithSnow(p, at, {.from = kit::snowPoints({-70, -185, 140, 165}, 8), .fall = 14},
                     {.angle = 5, .times = 3});
  return p.build();
}

std::string gallopingHorse(kit::PackBuilder& movie) {
  const std::string name = "jb_horse_gallop";
  if (movie.has(name)) return name;
  constexpr int kStride = 16;
  kit::Performer p(kit::partsOf(movie, "horse"), kStride);
  p.loops();
  // Ends on frame 17, which is frame 1 again in a 16-frame loop, so the stride joins up.
  kit::gallop(p, 1, kStride + 1, {.reach = 30, .rise = 6, .rock = 3, .middle = {0, -100}});
  movie.clip(name, p.build(), kit::Origin::feet);
  return name;
}

kit::ClipBuilder chimingMoon(const kit::PackBuilder& movie, int at) {
  kit::Performer p = kit::Performer::of(movie, "moon");
  p.body(kit::motion::swing(10, 2) + kit::motion::squash(0.06, 2), at, at + 30);
  // Six sparkles 3 frames apart start from `at` to at + 15; the last is gone by at + 27, inside
  // the moon's 30 frames of rocking.
  kit::sparkle(p, at, {{-70, -60}, {60, -80}, {80, 30}, {-60, 70}, {0, -100}, {-90, 10}},
               {.life = 12, .stagger = 3, .size = 1.1});
  return p.build();
}

}  // namespace hh::movies
