/*
 * Converts main-picture coordinates to a clip's own by adding one offset, chosen by registration.
 * at, place and pen share that offset, so art and placed parts line up; backTop and backBottom
 * stay in main coordinates, for use with pen.
 */
#include "tools/assetgen/movies/scene_kit/scene_space.h"

namespace hh::movies {
namespace {

Point offsetOf(const SceneSpace& s) {
  switch (s.reg) {
    case Registration::topLeft:
      return {0, s.lift};
    case Registration::centred:
      return {-kSceneW / 2, -kSceneH / 2};
    case Registration::standing:
      return {0, -kSceneH};
  }
  return {0, 0};
}

}  // namespace

Point SceneSpace::at(double x, double y) const {
  Point o = offsetOf(*this);
  return {x + o.x, y + o.y};
}

Placement SceneSpace::place(double x, double y, double scale, bool mirrored) const {
  Point p = at(x, y);
  return local(p.x, p.y, scale, mirrored);
}

double SceneSpace::backTop() const {
  switch (reg) {
    case Registration::topLeft:
      return -lift;
    case Registration::centred:
      return -kReach / 2;
    case Registration::standing:
      return -kReach;
  }
  return 0;
}

double SceneSpace::backBottom() const {
  switch (reg) {
    case Registration::topLeft:
      // With a lift of 80 the backdrop runs from main y -80 to 880, which the offset turns into
      // clip y 0 to 960.
      return kSceneH + kReach - lift;
    case Registration::centred:
      return kSceneH + kReach / 2;
    case Registration::standing:
      return kSceneH;
  }
  return kSceneH;
}

kit::Pen SceneSpace::pen(const kit::Palette& pal) const {
  kit::Pen p(pal);
  Point o = offsetOf(*this);
  p.translate(o.x, o.y);
  return p;
}

SceneSpace lifted(double divisor) {
  // A zero or negative divisor gives no lift, which also avoids dividing by zero.
  return SceneSpace{Registration::topLeft, divisor > 0 ? kReach / divisor : 0};
}

Placement local(double x, double y, double scale, bool mirrored) {
  Placement p;
  p.x = x;
  p.y = y;
  p.scaleX = mirrored ? -scale : scale;
  p.scaleY = scale;
  return p;
}

}  // namespace hh::movies
