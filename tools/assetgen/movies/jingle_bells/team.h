// The one-horse open sleigh of Jingle Bells: the library sleigh with its riders sitting in it,
// the shafts and the horse in front, laid out in the team's own space (origin under the
// middle of the sleigh's runners, on the snow, facing right; the sleigh at its library size)
// and placed into a scene or a carrier as one: scaled, mirrored or turned about that origin.
#pragma once

#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/timeline.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::movies {

// Where the horse stands (its feet) and how big, where the riders' feet rest (inside the
// sleigh, behind its side) and the seats from the back of the sleigh to its front.
inline constexpr double kTeamHorseX = 262, kTeamHorseScale = 0.66;
inline constexpr double kTeamFloor = -50;
inline constexpr double kTeamSeats[] = {-78, -26, 26, 78};

// Registers "jb_team_shafts", the shafts and the reins in the team's space.
void addTeamShafts(kit::PackBuilder& movie, const kit::Palette& pal);

// One instance in a group, placed in the group's own space.
struct Piece {
  std::string symbol, name;
  Placement at;
};

// The team back to front: the riders (placed in the team's space), the shafts, the sleigh
// (`sleigh`: "sleigh" resting or "sleigh_bells" jingling) and the horse.
std::vector<Piece> team(const std::vector<Piece>& riders, const std::string& sleigh,
                        const std::string& horse, const std::string& horseName);

// How a group is put into its clip: scaled and mirrored about its origin, turned about it,
// and its origin moved to `at`.
struct GroupPlace {
  Point at;
  double scale = 1;
  bool mirrored = false;
  double turn = 0;
};
Placement placed(const Placement& inGroup, const GroupPlace& g);
// Every piece, each on a layer of its own, as the group is placed.
void placeAll(kit::ClipBuilder& clip, const std::vector<Piece>& pieces, const GroupPlace& g);

// The group's drawn bounds as placed by `g` (its pieces' symbols registered in `movie`).
Rect groupBounds(const kit::PackBuilder& movie, const std::vector<Piece>& pieces,
                 const GroupPlace& g);

}  // namespace hh::movies
