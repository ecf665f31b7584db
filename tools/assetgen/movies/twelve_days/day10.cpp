// Day 10 of The Twelve Days of Christmas: ten lords a-leaping. The castle courtyard, and over it
// the ten lords, overlay characters the player creates by name from the symbols Men1 to Men3
// and stands in two rows on the display. Each stands with his arms flung wide on frame 1, and
// played he crouches, leaps high with his legs split and lands back in his pose; the first
// lord's frame 2 starts the group's "hup!". A tap on the courtyard's transparent tap area sets
// them all leaping.
#include <string>

#include "tools/assetgen/kit/figure.h"
#include "tools/assetgen/kit/performer.h"
#include "tools/assetgen/kit/verbs_body.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day10_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using namespace day10;

constexpr int kDay = 10;
constexpr int kTakeOff = 6;

// The lord in his pose, arms wide, feet apart: the parts of his rig turned so.
std::vector<kit::Part> posed(const kit::Rig& rig) {
  std::vector<kit::Part> parts = kit::partsOf(rig);
  for (kit::Part& part : parts) {
    if (part.name == "arm_l") part.rest.rotation = 68;
    if (part.name == "arm_r") part.rest.rotation = -68;
    if (part.name == "leg_l") part.rest.rotation = 10;
    if (part.name == "leg_r") part.rest.rotation = -10;
  }
  return parts;
}

// The overlay symbol: the pose on frame 1, drawn from the origin, then the leap.
void lordSymbol(kit::PackBuilder& movie, const kit::Rig& rig, const std::string& name) {
  const std::vector<kit::Part> parts = posed(rig);
  const std::string pose = name + "_pose";
  movie.clip(pose, kit::rigFrom(parts, 1), kit::Origin::feet);
  const Rect b = drawnBoundsOn(movie, pose, 1);
  kit::Performer p(parts);
  p.base(local(-b.x, -b.y));
  kit::jump(
      p, kTakeOff,
      {.height = 120, .crouch = kTakeOff - 2, .air = 14, .arms = 40, .legs = 32, .squash = 1.2});
  movie.clip(name, p.build(), kit::Origin::topLeft);
}

}  // namespace

void addDay10(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  const std::vector<kit::Rig> rigs = addPictures(movie, d.src, s);

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc10_back", "back");
  tapArea(movie, scene, s, "mensTap", 30, 230, 1220, 500);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);

  for (int i = 0; i < 3; ++i) lordSymbol(movie, rigs[i], "Men" + std::to_string(i + 1));
}

}  // namespace hh::movies
