/*
 * Turns main-picture coordinates into those of a scene clip and builds the pieces scenes share.
 * SceneSpace adds one offset, chosen by the registration, to points, placements and pens alike, so
 * a scene can be laid out the same way wherever its origin lies. addSceneCommons registers the
 * arrow and marker symbols that arrowHint and markerAt then place by name. A hotspot is registered
 * as a symbol and placed in one step.
 */
#include "tools/assetgen/movies/merry_kit.h"

#include <cmath>

#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/motion.h"

namespace hh::movies {
namespace {

namespace motion = kit::motion;

constexpr int kArrowFrames = 96;  // four seconds at 24 fps, then the player hides it

// Where the main picture's top-left corner falls in the clip. Its middle (640, 400) thus lands on
// (640, 400), (0, 0) or (640, -400) for the three registrations in turn.
Point offsetOf(Registration r) {
  switch (r) {
    case Registration::topLeft:
      return {0, 0};
    case Registration::centred:
      return {-kSceneW / 2, -kSceneH / 2};
    case Registration::standing:
      return {0, -kSceneH};
  }
  return {0, 0};
}

// A chunky gold arrow pointing down, its tip at the origin.
ShapeData arrowShape(const kit::Palette& pal) {
  kit::Pen p(pal);
  p.linear(pal.goldLight, pal.gold, {0, -130}, {0, 0});
  p.roundPolygon({{-20, -130}, {20, -130}, {20, -60}, {46, -60}, {0, 0}, {-46, -60}, {-20, -60}},
                 8);
  p.noOutline().fill(kit::withAlpha(pal.glint, 0.6)).roundRect(-12, -122, 8, 52, 4);
  return p.shape();
}

ShapeData markerShape(const kit::Palette& pal) {
  kit::Pen p(pal);
  p.fill(pal.holly).circle(0, 0, 8);
  return p.shape();
}

}  // namespace

Point SceneSpace::at(double x, double y) const {
  Point o = offsetOf(reg);
  return {x + o.x, y + o.y};
}

Placement SceneSpace::place(double x, double y, double scale, bool mirrored) const {
  Point p = at(x, y);
  Placement pl;
  pl.x = p.x;
  pl.y = p.y;
  pl.scaleX = pl.scaleY = scale;
  // Flips about the placement's own origin, so the mirrored part still stands on (x, y).
  if (mirrored) pl.scaleX = -pl.scaleX;
  return pl;
}

// Together with backBottom() this spans 960 units in each registration, with only the split of the
// extra 160 differing: centred runs from -80 to 880.
double SceneSpace::backTop() const {
  switch (reg) {
    case Registration::topLeft:
      return 0;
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
      return kSceneH + kReach;
    case Registration::centred:
      return kSceneH + kReach / 2;
    case Registration::standing:
      return kSceneH;
  }
  return kSceneH;
}

kit::Pen SceneSpace::pen(const kit::Palette& pal) const {
  kit::Pen p(pal);
  Point o = offsetOf(reg);
  p.translate(o.x, o.y);
  return p;
}

void addSceneCommons(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("mc_arrow_shape", arrowShape(pal), kit::Origin::joint);
  kit::ClipBuilder arrow(kArrowFrames);
  // The bobbing ends on frame 90, which leaves the last six frames without it.
  arrow.part("mc_arrow_shape", "arrow").motion(motion::bounce(22, 6), 1, kArrowFrames - 6);
  movie.clip("mc_arrow", arrow, kit::Origin::joint);
  movie.shape("mc_marker", markerShape(pal), kit::Origin::centre);
}

// The arrow's tip is its origin, so `angle` swings the shaft around and the tip stays on (x, y).
kit::SpanRef arrowHint(kit::ClipBuilder& scene, const SceneSpace& s, const std::string& name,
                       double x, double y, double angle) {
  Placement at = s.place(x, y);
  at.rotation = angle;
  return scene.part("mc_arrow", name, at);
}

void marker(kit::ClipBuilder& scene, const SceneSpace& s, const std::string& name, double x,
            double y) {
  markerAt(scene, name, s.at(x, y));
}

// Takes the point as it is, with no scene offset; marker() adds that before calling here.
void markerAt(kit::ClipBuilder& clip, const std::string& name, Point at) {
  Placement pl;
  pl.x = at.x;
  pl.y = at.y;
  pl.visible = false;
  clip.part("mc_marker", name, pl);
}

// The symbol's name comes from `instance` alone, so names must differ across the whole movie, not
// just within a scene. `visible` overrides whatever `at` says.
kit::SpanRef hotspot(kit::PackBuilder& movie, kit::ClipBuilder& scene, const std::string& instance,
                     const kit::ClipBuilder& anim, const Placement& at, bool visible) {
  const std::string symbol = "mc_" + instance;
  movie.clip(symbol, anim, kit::Origin::joint);
  Placement pl = at;
  pl.visible = visible;
  return scene.part(symbol, instance, pl);
}

// The fan centres on -10 degrees, slightly upwards as y grows downwards. From 14 to 34, the middle
// line runs from about (13.8, -2.4) to (33.5, -5.9).
ShapeData burstLines(const kit::Palette& pal, double from, double to, double width) {
  kit::Pen p(pal);
  for (double a : {-40.0, -10.0, 20.0}) {
    double r = a * M_PI / 180;
    p.line({{from * std::cos(r), from * std::sin(r)}, {to * std::cos(r), to * std::sin(r)}}, width,
           pal.outline);
  }
  return p.shape();
}

// Throws for an unknown name and also for a symbol that is not a shape, such as a clip.
Rect shapeBounds(const kit::PackBuilder& pb, const std::string& shape) {
  const SymbolDef* def = pb.find(shape);
  if (!def || def->kind != SymbolDef::Kind::shape) throw kit::Error("shapeBounds: no shape " + shape);
  return def->shapeData.bounds;
}

}  // namespace hh::movies
