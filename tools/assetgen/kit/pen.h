// The Pen builds one picture (ShapeData) path by path; later paths lie on top of earlier ones.
//
// Style: every path takes the fill and outline set when it is drawn. The default is a white
// fill with the palette's standard outline. Outline and line widths are in art units and are
// never changed by the transform, so a whole picture keeps one line weight.
//
// Coordinates: points pass through the transform stack (translate, scale, rotate, mirror) when
// they are drawn; gradient points when the gradient is set. Rotation is in degrees, clockwise on
// screen (y points down), about the current origin.
//
// Paths: each closed shape or stroke is a path of its own, unless beginPath() has opened a
// compound path: then shapes add subpaths to it until endPath() (holes: endPath(true) fills
// even-odd). moveTo/lineTo/curveTo/closePath draw free paths and open one implicitly.
#pragma once

#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/shape.h"
#include "tools/assetgen/kit/palette.h"

namespace hh::kit {

class Pen {
 public:
  explicit Pen(const Palette& palette);

  const Palette& palette() const { return *palette_; }

  // --- Fill of the paths that follow
  Pen& fill(Rgba color);
  // Two-stop gradients, for a gentle roundness; points in pen coordinates.
  Pen& linear(Rgba from, Rgba to, Point a, Point b);
  Pen& radial(Rgba inner, Rgba outer, Point centre, double radius);
  Pen& noFill();

  // --- Outline of the paths that follow
  Pen& outline();      // the standard outline: palette outline colour and width
  Pen& thinOutline();  // palette outline colour, thin width
  Pen& outline(Rgba color, double width);
  Pen& noOutline();

  // --- Transform stack
  Pen& save();
  Pen& restore();  // also restores fill and outline
  Pen& translate(double dx, double dy);
  Pen& scale(double s) { return scale(s, s); }
  Pen& scale(double sx, double sy);
  Pen& rotate(double degrees);
  Pen& rotateAbout(double degrees, double cx, double cy);
  Pen& mirrorX();  // left-right: x → −x
  Pen& mirrorY();  // top-bottom: y → −y
  // Saves now and restores when the returned guard goes out of scope.
  struct [[nodiscard]] Scope {
    explicit Scope(Pen* p) : pen(p) {}
    ~Scope() { pen->restore(); }
    Pen* pen;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
  };
  Scope scoped() { return Scope{&save()}; }
  const Matrix& transform() const { return matrix_; }
  Point map(Point p) const { return matrix_.apply(p); }

  // --- Closed shapes
  Pen& circle(double cx, double cy, double r);
  Pen& ellipse(double cx, double cy, double rx, double ry);
  Pen& rect(double x, double y, double w, double h);
  Pen& roundRect(double x, double y, double w, double h, double radius);
  Pen& polygon(const std::vector<Point>& points);
  // A polygon whose corners are rounded off by up to `radius` (less on short edges).
  Pen& roundPolygon(const std::vector<Point>& points, double radius);
  // `points` tips, the first straight up; corners rounded by `roundness` (0: sharp).
  Pen& star(double cx, double cy, int points, double outerR, double innerR, double roundness = 0);
  // A smooth closed curve through every point (closed Catmull-Rom).
  Pen& blob(const std::vector<Point>& points);
  // A round end of radius r centred at (cx, cy) with its tip `length` above the centre.
  Pen& teardrop(double cx, double cy, double r, double length);
  // A heart `size` wide centred at (cx, cy).
  Pen& heart(double cx, double cy, double size);

  // --- Open strokes (round caps and joins)
  // A smooth line through the points, `width` wide, in the outline colour (or `color`).
  Pen& line(const std::vector<Point>& points, double width);
  Pen& line(const std::vector<Point>& points, double width, Rgba color);
  // An arc of the circle (cx, cy, r) from angle a0 to a1 (degrees, 0 to the right, clockwise).
  Pen& arc(double cx, double cy, double r, double a0, double a1, double width);
  Pen& arc(double cx, double cy, double r, double a0, double a1, double width, Rgba color);
  // A band `width` wide along a smooth line, in the fill colour, with the current outline
  // around it (arms, scarf ends, antlers, stalks). Needs a solid fill.
  Pen& tube(const std::vector<Point>& points, double width);

  // --- Free paths
  Pen& beginPath();
  Pen& moveTo(double x, double y);
  Pen& lineTo(double x, double y);
  Pen& curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  Pen& quadTo(double cx, double cy, double x, double y);
  Pen& closePath();
  Pen& endPath(bool evenOdd = false);

  // Another picture drawn through the current transform, its own styles kept.
  Pen& stamp(const ShapeData& shape);

  // The picture so far, bounds computed. Throws kit::Error while a path is still open.
  ShapeData shape() const;
  std::size_t pathCount() const { return paths_.size(); }

 private:
  struct State {
    Matrix matrix;
    Paint fill;
    Rgba stroke;
    double strokeWidth;
  };
  // A path in pen coordinates: points are mapped as they are added.
  void start();
  void add(PathOp::Kind kind, std::initializer_list<Point> pts);
  void finishShape();  // commits unless a compound path is open
  void smoothOpen(const std::vector<Point>& points);
  Path styled() const;
  Paint mapped(const Paint& paint) const;

  const Palette* palette_;
  Matrix matrix_;
  Paint fill_;
  Rgba stroke_;
  double strokeWidth_;
  std::vector<State> stack_;
  std::vector<Path> paths_;
  Path pending_;
  bool open_ = false;      // a path is being built
  bool compound_ = false;  // beginPath() is in force
  Point start_{}, at_{};   // pen coordinates of the subpath start and current point
};

}  // namespace hh::kit
