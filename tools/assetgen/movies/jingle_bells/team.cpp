/*
 * Assembles the sleigh, its riders and its horse as a list of pieces in the group's own space, and
 * sets such a group into a clip. team makes the list, placed turns one piece's place in the group
 * into its place in the clip, and placeAll does so for the whole list. groupBounds goes through
 * placeAll as well, so what it measures matches what is drawn. The shafts picture that team names
 * comes from addTeamShafts.
 */
#include "tools/assetgen/movies/jingle_bells/team.h"

#include "tools/assetgen/kit/figure.h"
#include "tools/assetgen/kit/pen.h"
#include "tools/assetgen/movies/scene_kit/scene_parts.h"
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies {
namespace {

// The shafts from the sleigh's curled front to the horse's harness, and the reins to its
// collar (the library horse's at (52, −104), its girth at (−10, −86)).
ShapeData shafts(const kit::Palette& pal) {
  kit::Pen p(pal);
  const double k = kTeamHorseScale;
  // Points on the library horse, scaled and shifted just as team places the horse, so the harness
  // still meets it when kTeamHorseX or kTeamHorseScale changes.
  const Point collar{kTeamHorseX + 52 * k, -104 * k}, girth{kTeamHorseX - 10 * k, -86 * k};
  p.fill(pal.cocoa).tube({{118, -34}, {girth.x - 30, girth.y + 14}, {girth.x + 20, girth.y + 8}},
                         8);
  p.line({{100, -70}, {collar.x - 40, collar.y + 10}, {collar.x, collar.y + 4}}, 4.5, pal.holly);
  p.fill(pal.holly).roundRect(girth.x - 12, girth.y - 18, 26, 36, 8);
  p.fill(pal.gold).circle(girth.x + 1, girth.y + 4, 6);
  return p.shape();
}

}  // namespace

void addTeamShafts(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("jb_team_shafts", shafts(pal), kit::Origin::joint);
}

std::vector<Piece> team(const std::vector<Piece>& riders, const std::string& sleigh,
                        const std::string& horse, const std::string& horseName) {
  // The list's order is the depth: riders go first so that the sleigh's side covers their lower
  // part.
  std::vector<Piece> out = riders;
  out.push_back({"jb_team_shafts", "shafts", {}});
  out.push_back({sleigh, "sleigh", {}});
  out.push_back({horse, horseName, local(kTeamHorseX, 0, kTeamHorseScale)});
  return out;
}

Placement placed(const Placement& inGroup, const GroupPlace& g) {
  Placement at = inGroup;
  at.x *= g.scale;
  at.y *= g.scale;
  at.scaleX *= g.scale;
  at.scaleY *= g.scale;
  // Mirroring flips the side, the picture and the sense of its rotation. Scene 8's Santa, at x =
  // -30 and scale 0.5 in a mirrored group of scale 0.8, ends at x = 24 with scaleX -0.4 and scaleY
  // 0.4.
  if (g.mirrored) {
    at.x = -at.x;
    at.scaleX = -at.scaleX;
    at.rotation = -at.rotation;
  }
  // The turn works from the scaled and mirrored position, so it has to follow those steps; the
  // group's shift comes last and is therefore not scaled, mirrored or turned.
  at = kit::motion::apply(at, kit::turnedAbout({at.x, at.y}, {}, g.turn));
  at.x += g.at.x;
  at.y += g.at.y;
  return at;
}

void placeAll(kit::ClipBuilder& clip, const std::vector<Piece>& pieces, const GroupPlace& g) {
  for (const Piece& piece : pieces) clip.part(piece.symbol, piece.name, placed(piece.at, g));
}

Rect groupBounds(const kit::PackBuilder& movie, const std::vector<Piece>& pieces,
                 const GroupPlace& g) {
  // A scratch clip of one frame, used for measuring and then dropped; the movie is only read.
  kit::ClipBuilder clip(1);
  placeAll(clip, pieces, g);
  return drawnBounds(movie, clip.build());
}

}  // namespace hh::movies
