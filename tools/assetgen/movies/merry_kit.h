// Pieces every Merry Christmas scene is drawn with: the scene's space, the arrow hint, position
// markers, hotspot clips and the bounds of shapes.
//
// Scene clips are 1280 units wide; the player scales each to the display width. The main
// picture is 1280 × 800 (a 16:10 screen). A 16:9 display shows 720 units of its height, a 4:3
// one 960, so backdrops reach past the main picture on the side away from the clip's anchor,
// and everything a child should find sits in the safe area x 40..1240, y 90..680 (main
// coordinates), clear of the lyric line along the bottom.
#pragma once

#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "tools/assetgen/content/sources.h"
#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::movies {

inline constexpr double kSceneW = 1280, kSceneH = 800;
// How far the backdrop reaches beyond the main picture on its open side.
inline constexpr double kReach = 160;

// How a scene clip is drawn about its origin.
enum class Registration {
  topLeft,   // main picture right of and below the origin (scene 1); backdrop to y 960
  centred,   // around the origin (scenes 2, 4, 5, 8, 9); backdrop 80 past top and bottom
  standing,  // above the origin (scenes 3, 6, 7); backdrop 160 past the top
};

// Main-picture coordinates (x 0..1280 left to right, y 0..800 top to bottom) in a scene clip.
struct SceneSpace {
  Registration reg = Registration::centred;

  Point at(double x, double y) const;
  // `mirrored`: turned to face the other way (scaleX negative).
  Placement place(double x, double y, double scale = 1, bool mirrored = false) const;
  // The backdrop's rectangle in main coordinates: x 0..1280 and y from its top to its bottom.
  double backTop() const;
  double backBottom() const;
  // A pen whose coordinates are main-picture ones (drawing a backdrop in screen terms).
  kit::Pen pen(const kit::Palette& pal) const;
};

// The arrow hint and the marker the scenes share; registered once per movie.
void addSceneCommons(kit::PackBuilder& movie, const kit::Palette& pal);

// The scene's arrow hint `name`: it bobs towards its tip at main (x, y) a few times and ends
// (the player hides it at its last frame). `angle`: 0 points down; 90 points left, −90 right.
kit::SpanRef arrowHint(kit::ClipBuilder& scene, const SceneSpace& s, const std::string& name,
                       double x, double y, double angle = 0);

// An invisible position marker the player reads (main coordinates).
void marker(kit::ClipBuilder& scene, const SceneSpace& s, const std::string& name, double x,
            double y);
// The same in a carrier's own coordinates (a marker inside a moving clip).
void markerAt(kit::ClipBuilder& clip, const std::string& name, Point at);

// Registers `anim` as the movie symbol "mc_<instance>" and places an instance of it named
// `instance` on a layer of its own over the whole scene. Hotspot animations rest on frame 1.
kit::SpanRef hotspot(kit::PackBuilder& movie, kit::ClipBuilder& scene, const std::string& instance,
                     const kit::ClipBuilder& anim, const Placement& at, bool visible = true);

// Three short lines bursting out to the right of the origin, from `from` to `to` away from it
// (a bark, a squeak, a jingle).
ShapeData burstLines(const kit::Palette& pal, double from, double to, double width);

// The drawn bounds of a shape symbol (library or movie), in its own coordinates.
Rect shapeBounds(const kit::PackBuilder& pb, const std::string& shape);

}  // namespace hh::movies
