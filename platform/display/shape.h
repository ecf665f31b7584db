// Leaf display objects: vector shapes, filled rectangles and text fields.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"

namespace hh {

// 0xRRGGBBAA
using Rgba = std::uint32_t;

struct GradientStop {
  double offset = 0;  // 0..1
  Rgba color = 0;
};

// A fill: a plain colour, or a linear (x0,y0 → x1,y1) or radial (centre x0,y0, radius r)
// gradient in the shape's local space.
struct Paint {
  enum Kind { none, solid, linear, radial } kind = none;
  Rgba color = 0;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0, r = 0;
  std::vector<GradientStop> stops;
};

struct PathOp {
  enum Kind { move, line, cubic, close } kind = move;
  // move/line: (x1,y1); cubic: controls (x1,y1), (x2,y2), end (x3,y3)
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};

struct Path {
  std::vector<PathOp> ops;
  Paint fill;
  Rgba stroke = 0;  // alpha 0: no outline
  double strokeWidth = 0;
  bool evenOdd = false;
};

// The box of a path's points (a cubic's with its control points) and its outline's half-width.
Rect pathBounds(const Path& path);

// Immutable vector art, shared by every instance of a picture.
struct ShapeData {
  std::vector<Path> paths;
  Rect bounds;  // of every path including outline half-widths; computed by computeBounds
  void computeBounds();
};
using ShapeDataPtr = std::shared_ptr<const ShapeData>;

class Shape : public DisplayObject {
 public:
  explicit Shape(ShapeDataPtr data) : data(std::move(data)) {}
  ShapeDataPtr data;
  Rect localBounds() const override;
  // Inside any filled path (by its fill rule) or within an outline.
  bool hitsLocal(Point local) const override;
};

// A solid rectangle from (0,0) to (w,h) in local space.
class FilledRect : public DisplayObject {
 public:
  FilledRect(double w, double h, Rgba color) : w(w), h(h), color(color) {}
  double w, h;
  Rgba color;
  Rect localBounds() const override { return Rect::of(0, 0, w, h); }
};

struct TextFormat {
  std::string font = "Font1";
  double size = 24;
  bool bold = false;
  Rgba color = 0x000000ff;
  // A contour of this width (in the units of `size`) around every glyph, in `outlineColor`,
  // under the glyphs' fill: what keeps a line readable over any picture. 0: none. The field's
  // bounds grow by the width on every side, so the contour is part of what is laid out.
  double outline = 0;
  Rgba outlineColor = 0xffffffff;
};

// A single-line text field, auto-sized from its left edge: its bounds are the measured text.
class TextField : public DisplayObject {
 public:
  TextField() = default;
  const std::string& text() const { return text_; }
  // Changing the text reports a `text` trace event with this field's name.
  void setText(const std::string& t);
  TextFormat format;  // the default format, applied to all of the text
  Rect localBounds() const override;

  // Measures a line in a format: width, ascent + descent (as height), each with the outline's
  // room on both sides, and the baseline's depth from the top. The renderer installs the real
  // glyph measurer; until then an estimate from the font size is used.
  struct Metrics {
    double width = 0, height = 0, ascent = 0;
  };
  using Measurer = std::function<Metrics(const std::string& text, const TextFormat& format)>;
  static void setMeasurer(Measurer m);
  static Metrics measure(const std::string& text, const TextFormat& format);
  // The outline's room on each side of the glyphs (0 when there is no usable outline).
  static double outlineRoom(const TextFormat& format);

 private:
  std::string text_;
};

}  // namespace hh
