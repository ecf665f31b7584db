// Day 9 of The Twelve Days of Christmas: nine ladies dancing. The ballroom on a snowy night,
// and over it the nine ladies, overlay characters the player creates by name from the symbols
// scene9Girl1 to scene9Girl3 and stands in two rows on the display; a tap on the ballroom's
// transparent tap area swaps the rows. Each lady stands in a pose of her dance.
//
// The overlay symbols have their origin at the top-left of what they show, since the player
// lines them up by their widths from there.
#include <string>

#include "tools/assetgen/kit/figure.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/twelve_days/day9_art.h"
#include "tools/assetgen/movies/twelve_days/movie.h"

namespace hh::movies {
namespace {

using namespace day9;

constexpr int kDay = 9;

// A dancing pose: turns of the arms and legs (degrees) and of the head.
struct Pose {
  double armL, armR, legL, legR, head;
};

// The lady standing in her pose, a clip of one frame whose drawing starts at its origin.
void poseSymbol(kit::PackBuilder& movie, const kit::Rig& rig, const Pose& pose,
                const std::string& name) {
  kit::ClipBuilder figure(1);
  for (const kit::Part& part : kit::partsOf(rig)) {
    Placement at = part.rest;
    if (part.name == "arm_l") at.rotation = pose.armL;
    if (part.name == "arm_r") at.rotation = pose.armR;
    if (part.name == "leg_l") at.rotation = pose.legL;
    if (part.name == "leg_r") at.rotation = pose.legR;
    if (part.name == "head") at.rotation = pose.head;
    figure.part(part.symbol, part.name, at);
  }
  const std::string inner = name + "_pose";
  movie.clip(inner, figure, kit::Origin::feet);
  const Rect b = drawnBoundsOn(movie, inner, 1);
  kit::ClipBuilder outer(1);
  outer.part(inner, "lady", local(-b.x, -b.y));
  movie.clip(name, outer, kit::Origin::topLeft);
}

}  // namespace

void addDay9(const DayScene& d) {
  kit::PackBuilder& movie = d.movie;
  const SceneData& sc = d.data.scene(kDay);
  const SceneSpace s = d.data.space(kDay);
  const std::vector<kit::Rig> rigs = addPictures(movie, d.src, s);

  kit::ClipBuilder scene(1);
  scene.part("tdoc_sc9_back", "back");
  tapArea(movie, scene, s, "girlsTap", 130, 100, 1060, 680);
  movie.clip(sc.clip, scene, kit::Origin::topLeft);

  const Pose poses[] = {{125, -125, 0, 0, 6}, {95, -128, 0, -22, -6}, {128, -95, 22, 0, 8}};
  for (int i = 0; i < 3; ++i)
    poseSymbol(movie, rigs[i], poses[i], "scene9Girl" + std::to_string(i + 1));
}

}  // namespace hh::movies
