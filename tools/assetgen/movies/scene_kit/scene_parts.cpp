/*
 * Registers the small pieces that scenes share and measures symbols held in the pack.
 * addSceneCommons supplies the two symbols that arrowHint, marker and markerAt place by name, so a
 * movie using those needs that call. hotspot and tapArea instead register a symbol under a
 * prefixed name and place it in the same step. The drawnBounds family goes through symbolBounds
 * and clipBounds, which call each other to descend through nested clips.
 */
#include "tools/assetgen/movies/scene_kit/scene_parts.h"

#include "platform/display/timeline.h"
#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::movies {
namespace {

constexpr int kArrowFrames = 96;  // four seconds at 24 fps, then the player hides it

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

Rect clipBounds(const kit::PackBuilder& pb, const ClipDef& clip, int frame, bool strict);

// A symbol's drawn bounds on `frame` (a shape's or a rectangle's whatever the frame); a symbol
// that draws nothing (a text, a sound) throws when `strict`, else measures empty.
Rect symbolBounds(const kit::PackBuilder& pb, const std::string& symbol, int frame, bool strict) {
  const SymbolDef* def = pb.find(symbol);
  if (!def) throw kit::Error("drawnBounds: no symbol " + symbol);
  switch (def->kind) {
    case SymbolDef::Kind::shape:
      return def->shapeData.bounds;
    case SymbolDef::Kind::rect:
      return Rect::of(0, 0, def->rect.w, def->rect.h);
    case SymbolDef::Kind::clip:
      return clipBounds(pb, def->clip, frame, strict);
    default:
      if (strict) throw kit::Error("drawnBounds: " + symbol + " is not drawn");
      return Rect{};
  }
}

// The clip's children standing on `frame`, each at its placement there and measured on its
// own frame 1; hidden ones do not count, transparent ones do (as the display counts them).
Rect clipBounds(const kit::PackBuilder& pb, const ClipDef& clip, int frame, bool strict) {
  Rect all;
  for (const LayerDef& layer : clip.layers) {
    for (const SpanDef& span : layer.spans) {
      // Both ends of a span are inclusive, and a span without keys has no placement to measure.
      if (frame < span.first || frame > span.last || span.keys.empty()) continue;
      Span s;
      s.keys = span.keys;
      const Placement at = Timeline::placementAt(s, frame);
      if (!at.visible) continue;
      // The nested symbol is measured on frame 1 whatever `frame` is, but `strict` passes down, so
      // a text inside a strictly measured clip throws too.
      const Rect child = symbolBounds(pb, span.symbol, 1, strict);
      // The child's box goes through its own placement first, so the union is in this clip's
      // coordinates at every level of nesting.
      all = all.united(Matrix::compose(at.x, at.y, at.scaleX, at.scaleY, at.rotation).map(child));
    }
  }
  return all;
}

}  // namespace

void addSceneCommons(kit::PackBuilder& movie, const kit::Palette& pal) {
  movie.shape("scene_arrow_shape", arrowShape(pal), kit::Origin::joint);
  kit::ClipBuilder arrow(kArrowFrames);
  // The bounce is given frames 1 to 90 of the 96, which leaves the last six outside the motion.
  arrow.part("scene_arrow_shape", "arrow").motion(kit::motion::bounce(22, 6), 1, kArrowFrames - 6);
  movie.clip("scene_arrow", arrow, kit::Origin::joint);
  movie.shape("scene_marker", markerShape(pal), kit::Origin::centre);
}

kit::SpanRef arrowHint(kit::ClipBuilder& scene, const SceneSpace& s, const std::string& name,
                       double x, double y, double angle) {
  Placement at = s.place(x, y);
  // The arrow's tip is its origin, so the turn leaves the tip at (x, y) and swings the shaft round
  // it.
  at.rotation = angle;
  return scene.part("scene_arrow", name, at);
}

void marker(kit::ClipBuilder& scene, const SceneSpace& s, const std::string& name, double x,
            double y) {
  // Main coordinates are converted here; markerAt takes the clip's own and adds no offset.
  markerAt(scene, name, s.at(x, y));
}

void markerAt(kit::ClipBuilder& clip, const std::string& name, Point at) {
  Placement pl;
  pl.x = at.x;
  pl.y = at.y;
  // Being invisible also keeps the marker out of clipBounds, so it does not enlarge the measured
  // size of the clip holding it.
  pl.visible = false;
  clip.part("scene_marker", name, pl);
}

kit::SpanRef tapArea(kit::PackBuilder& movie, kit::ClipBuilder& scene, const SceneSpace& s,
                     const std::string& name, double x, double y, double w, double h) {
  // Both tapArea overloads build this same symbol name, so an area name should be used once in a
  // movie whichever overload places it.
  const std::string symbol = "taparea_" + name;
  movie.rect(symbol + "_rect", RectDef{w, h, 0});
  kit::ClipBuilder area(1);
  area.part(symbol + "_rect", "area");
  movie.clip(symbol, area, kit::Origin::topLeft);
  return scene.part(symbol, name, s.place(x, y));
}

kit::SpanRef hotspot(kit::PackBuilder& movie, kit::ClipBuilder& scene, const std::string& instance,
                     const kit::ClipBuilder& anim, const Placement& at, bool visible) {
  const std::string symbol = "hotspot_" + instance;
  movie.clip(symbol, anim, kit::Origin::joint);
  // The `visible` argument replaces the flag in `at`: a hidden placement passed without it is
  // shown, since the default is true.
  Placement pl = at;
  pl.visible = visible;
  return scene.part(symbol, instance, pl);
}

Rect shapeBounds(const kit::PackBuilder& pb, const std::string& shape) {
  const SymbolDef* def = pb.find(shape);
  // Clips are refused here as well as missing names; drawnBounds is the call that measures either.
  if (!def || def->kind != SymbolDef::Kind::shape)
    throw kit::Error("shapeBounds: no shape " + shape);
  return def->shapeData.bounds;
}

Rect drawnBounds(const kit::PackBuilder& pb, const std::string& symbol) {
  return symbolBounds(pb, symbol, 1, true);
}

Rect drawnBounds(const kit::PackBuilder& pb, const ClipDef& clip) {
  return clipBounds(pb, clip, 1, true);
}

Rect drawnBoundsOn(const kit::PackBuilder& pb, const std::string& symbol, int frame) {
  // Not strict: a text or a sound measures empty instead of throwing, though an unknown symbol
  // still throws.
  return symbolBounds(pb, symbol, frame, false);
}

kit::SpanRef tapArea(kit::PackBuilder& movie, kit::ClipBuilder& scene, const SceneSpace& s,
                     const std::string& name, const Rect& area) {
  const std::string symbol = "taparea_" + name;
  kit::Pen p(kit::Palette{});
  // The shape starts at (0, 0) and carries just the size; the corner of `area` goes into the
  // placement, otherwise it would be counted twice.
  p.noOutline().fill(0).rect(0, 0, area.w, area.h);
  movie.shape(symbol, p.shape(), kit::Origin::topLeft);
  return scene.part(symbol, name, s.place(area.x, area.y));
}

}  // namespace hh::movies
