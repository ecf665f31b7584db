// The space every scene clip is drawn in, for all the songs' scene movies.
//
// A scene clip is 1280 units wide; the player scales it to the display width. Its main
// picture is 1280 × 800 (a 16:10 screen); a 16:9 display shows 720 units of its height, a 4:3
// one 960, so backdrops reach past the main picture on the side away from the clip's anchor,
// and everything a child should find sits in the safe area x 40..1240, y 90..680 (main
// coordinates), clear of the lyric line along the bottom.
//
// Scenes are laid out in main coordinates (x 0..1280 left to right, y 0..800 top to bottom),
// whatever the clip's registration:
//
//   SceneSpace s{Registration::standing};
//   scene.part("mc_sc3_back", "back");                        // backdrop drawn with s.pen()
//   hotspot(movie, scene, "merrych_dog_sc3", dog.build(), s.place(512, 694, 1.1));
#pragma once

#include "platform/display/geometry.h"
#include "platform/display/timeline.h"
#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::movies {

inline constexpr double kSceneW = 1280, kSceneH = 800;
// How far the backdrop reaches beyond the main picture on its open side.
inline constexpr double kReach = 160;

// How a scene clip is drawn about its origin, which the player places on the display.
enum class Registration {
  topLeft,   // main picture right of and below the origin; backdrop to y 960
  centred,   // around the origin; backdrop 80 past top and bottom
  standing,  // above the origin (on the display's bottom edge); backdrop 160 past the top
};

// Main-picture coordinates in a scene clip.
struct SceneSpace {
  Registration reg = Registration::centred;
  // topLeft only: how far below the clip's top the main picture starts (see lifted()).
  double lift = 0;

  Point at(double x, double y) const;
  // `mirrored`: turned to face the other way (scaleX negative).
  Placement place(double x, double y, double scale = 1, bool mirrored = false) const;
  // The backdrop's rectangle in main coordinates: x 0..1280 and y from its top to its bottom.
  double backTop() const;
  double backBottom() const;
  // A pen whose coordinates are main-picture ones (drawing a backdrop in screen terms).
  kit::Pen pen(const kit::Palette& pal) const;
};

// A scene drawn from its top-left, 1280 × 960, whose player moves the movie's root clip to
// y = (H − h) / `divisor` (0: y = 0): on a 16:10 display it shows the rows from kReach /
// divisor down, which become its main picture; a 16:9 one shows 720 rows from 1.5 × kReach /
// divisor, a 4:3 one all of them.
SceneSpace lifted(double divisor);

// A placement at (x, y) in a clip's own units (inside a carrier: a train, a sleigh).
Placement local(double x, double y, double scale = 1, bool mirrored = false);

}  // namespace hh::movies
