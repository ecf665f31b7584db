/*
 * Draws vector paths through a current matrix and style and gathers them into a ShapeData. Points
 * are mapped as they are added, so stored paths are in output space and later transforms do not
 * touch them; line widths are kept as given, whatever the scale. Closed shapes run start(), add()
 * and finishShape(): alone, each becomes a path of its own, but between beginPath() and endPath()
 * they all join one compound path. Lines and arcs are stored directly, and only while no path is
 * open. shape() hands out the result once each path has been ended.
 */
#include "tools/assetgen/kit/pen.h"

#include <cmath>

#include "tools/assetgen/kit/error.h"

namespace hh::kit {
namespace {

// Control distance of a cubic quarter circle.
constexpr double kQuarter = 0.5522847498307936;

Point lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

double distance(Point a, Point b) {
  return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

// Only a pointer to the palette is kept, so the palette must outlive the pen. A new pen fills with
// snow and draws the standard outline.
Pen::Pen(const Palette& palette)
    : palette_(&palette), stroke_(palette.outline), strokeWidth_(palette.outlineWidth) {
  fill(palette.snow);
}

Pen& Pen::fill(Rgba color) {
  fill_ = Paint{};
  fill_.kind = Paint::solid;
  fill_.color = color;
  return *this;
}

Pen& Pen::linear(Rgba from, Rgba to, Point a, Point b) {
  // The ends are mapped now, with the matrix of this moment; transforms set after this call move
  // the shapes but not the gradient.
  Point ma = map(a), mb = map(b);
  fill_ = Paint{Paint::linear, from, ma.x, ma.y, mb.x, mb.y, 0, {{0, from}, {1, to}}};
  return *this;
}

Pen& Pen::radial(Rgba inner, Rgba outer, Point centre, double radius) {
  Point c = map(centre);
  // A radius has no direction, so it grows by the geometric mean of the two scales: under scale(2,
  // 8) the determinant is 16 and the radius is multiplied by 4.
  double r = radius * std::sqrt(std::abs(matrix_.det()));
  fill_ = Paint{Paint::radial, inner, c.x, c.y, 0, 0, r, {{0, inner}, {1, outer}}};
  return *this;
}

Pen& Pen::noFill() {
  fill_ = Paint{};
  return *this;
}

Pen& Pen::outline() {
  return outline(palette_->outline, palette_->outlineWidth);
}

Pen& Pen::thinOutline() {
  return outline(palette_->outline, palette_->outlineThin);
}

Pen& Pen::outline(Rgba color, double width) {
  stroke_ = color;
  strokeWidth_ = width;
  return *this;
}

Pen& Pen::noOutline() {
  stroke_ = 0;
  strokeWidth_ = 0;
  return *this;
}

Pen& Pen::save() {
  // Matrix, fill and outline are saved; an open path and the finished paths are not, so restore()
  // never takes back anything drawn.
  stack_.push_back(State{matrix_, fill_, stroke_, strokeWidth_});
  return *this;
}

Pen& Pen::restore() {
  if (stack_.empty()) throw Error("pen: restore() without a save()");
  matrix_ = stack_.back().matrix;
  fill_ = stack_.back().fill;
  stroke_ = stack_.back().stroke;
  strokeWidth_ = stack_.back().strokeWidth;
  stack_.pop_back();
  return *this;
}

Pen& Pen::translate(double dx, double dy) {
  // New transforms are multiplied on the right, so the latest one acts on the points first: after
  // translate(10, 0).scale(2, 2) the point (5, 0) lands on (20, 0).
  matrix_ = matrix_ * Matrix{1, 0, 0, 1, dx, dy};
  return *this;
}

Pen& Pen::scale(double sx, double sy) {
  matrix_ = matrix_ * Matrix{sx, 0, 0, sy, 0, 0};
  return *this;
}

Pen& Pen::rotate(double degrees) {
  matrix_ = matrix_ * Matrix::compose(0, 0, 1, 1, degrees);
  return *this;
}

Pen& Pen::rotateAbout(double degrees, double cx, double cy) {
  // Read from the right: the centre is moved to the origin, the turn is made there, and the centre
  // is moved back.
  return translate(cx, cy).rotate(degrees).translate(-cx, -cy);
}

Pen& Pen::mirrorX() {
  return scale(-1, 1);
}

Pen& Pen::mirrorY() {
  return scale(1, -1);
}

// --- path plumbing

void Pen::start() {
  // Within a compound path the shape's operations are appended to what is already pending.
  // Elsewhere a path begun by a bare moveTo() must be ended first, or its operations would be lost
  // here.
  if (compound_) return;
  if (open_) throw Error("pen: a free path is still open (call endPath first)");
  pending_ = Path{};
  open_ = true;
}

void Pen::add(PathOp::Kind kind, std::initializer_list<Point> pts) {
  std::vector<Point> m;
  for (Point p : pts) m.push_back(map(p));
  PathOp op{kind};
  // A move or line keeps its one point in x1, y1. A cubic has its two controls there and in x2,
  // y2, and its end in x3, y3.
  if (m.size() >= 1) op.x1 = m[0].x, op.y1 = m[0].y;
  if (m.size() >= 3) op.x2 = m[1].x, op.y2 = m[1].y, op.x3 = m[2].x, op.y3 = m[2].y;
  pending_.ops.push_back(op);
  // The current point is tracked in output space for quadTo(). Closing a subpath takes it back to
  // where that subpath began.
  if (kind == PathOp::move) start_ = m[0];
  if (kind == PathOp::close) at_ = start_;
  if (!m.empty()) at_ = m.back();
}

Path Pen::styled() const {
  Path p;
  p.fill = fill_;
  p.stroke = stroke_;
  // A fully transparent stroke gets width 0, so that it counts as no outline at all.
  p.strokeWidth = (stroke_ & 0xff) ? strokeWidth_ : 0;
  return p;
}

void Pen::finishShape() {
  if (!compound_) endPath();
}

Pen& Pen::beginPath() {
  if (open_) throw Error("pen: beginPath() while a path is open");
  pending_ = Path{};
  // compound_ is what keeps start() and finishShape() from opening and ending a path for each
  // shape drawn in between.
  open_ = compound_ = true;
  return *this;
}

Pen& Pen::moveTo(double x, double y) {
  // A free path opens itself here. When a path is already open, the move begins another subpath of
  // it.
  if (!open_) start();
  add(PathOp::move, {{x, y}});
  return *this;
}

Pen& Pen::lineTo(double x, double y) {
  if (!open_) throw Error("pen: lineTo() without moveTo()");
  add(PathOp::line, {{x, y}});
  return *this;
}

Pen& Pen::curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!open_) throw Error("pen: curveTo() without moveTo()");
  add(PathOp::cubic, {{c1x, c1y}, {c2x, c2y}, {x, y}});
  return *this;
}

Pen& Pen::quadTo(double cx, double cy, double x, double y) {
  if (!open_) throw Error("pen: quadTo() without moveTo()");
  // Raised to a cubic in output space, where the current point lives; affine maps keep it exact.
  Point p0 = at_, c = map({cx, cy}), p3 = map({x, y});
  // The controls of the equal cubic lie two thirds of the way from each end to the quadratic's
  // control: with ends at x = 0 and 90 and the control at 60, they are at 40 and 70.
  Point c1 = lerp(p0, c, 2.0 / 3), c2 = lerp(p3, c, 2.0 / 3);
  pending_.ops.push_back(PathOp{PathOp::cubic, c1.x, c1.y, c2.x, c2.y, p3.x, p3.y});
  at_ = p3;
  return *this;
}

Pen& Pen::closePath() {
  if (!open_) throw Error("pen: closePath() without a path");
  add(PathOp::close, {});
  return *this;
}

Pen& Pen::endPath(bool evenOdd) {
  if (!open_) throw Error("pen: endPath() without a path");
  // The style is read at the end, so a compound path takes the fill and outline in force now, not
  // those at beginPath().
  Path p = styled();
  p.ops = std::move(pending_.ops);
  p.evenOdd = evenOdd;
  // A path without operations leaves no trace, so an empty beginPath() and endPath() pair is
  // allowed.
  if (!p.ops.empty()) paths_.push_back(std::move(p));
  pending_ = Path{};
  open_ = compound_ = false;
  return *this;
}

// --- closed shapes

Pen& Pen::circle(double cx, double cy, double r) {
  return ellipse(cx, cy, r, r);
}

Pen& Pen::ellipse(double cx, double cy, double rx, double ry) {
  start();
  // Four quarter curves, starting at the rightmost point and heading for cy + ry. For a radius of
  // 100 the controls lie about 55.2 along the tangents.
  double kx = rx * kQuarter, ky = ry * kQuarter;
  add(PathOp::move, {{cx + rx, cy}});
  add(PathOp::cubic, {{cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}});
  add(PathOp::cubic, {{cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}});
  add(PathOp::cubic, {{cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}});
  add(PathOp::cubic, {{cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}});
  add(PathOp::close, {});
  finishShape();
  return *this;
}

Pen& Pen::rect(double x, double y, double w, double h) {
  return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Pen& Pen::roundRect(double x, double y, double w, double h, double radius) {
  // The radius is cut to half the shorter side, so that two corners cannot overlap: 20 on a 100 x
  // 30 box becomes 15.
  double r = std::min({radius, w / 2, h / 2});
  if (r <= 0) return rect(x, y, w, h);
  // k is measured from the corner rather than from the end of the straight edge; for r = 15 it is
  // about 6.7.
  double k = r * (1 - kQuarter);
  start();
  add(PathOp::move, {{x + r, y}});
  add(PathOp::line, {{x + w - r, y}});
  add(PathOp::cubic, {{x + w - k, y}, {x + w, y + k}, {x + w, y + r}});
  add(PathOp::line, {{x + w, y + h - r}});
  add(PathOp::cubic, {{x + w, y + h - k}, {x + w - k, y + h}, {x + w - r, y + h}});
  add(PathOp::line, {{x + r, y + h}});
  add(PathOp::cubic, {{x + k, y + h}, {x, y + h - k}, {x, y + h - r}});
  add(PathOp::line, {{x, y + r}});
  add(PathOp::cubic, {{x, y + k}, {x + k, y}, {x + r, y}});
  add(PathOp::close, {});
  finishShape();
  return *this;
}

Pen& Pen::polygon(const std::vector<Point>& points) {
  if (points.size() < 3) throw Error("pen: a polygon needs three points");
  start();
  add(PathOp::move, {points[0]});
  for (std::size_t i = 1; i < points.size(); ++i) add(PathOp::line, {points[i]});
  add(PathOp::close, {});
  finishShape();
  return *this;
}

Pen& Pen::roundPolygon(const std::vector<Point>& points, double radius) {
  std::size_t n = points.size();
  if (n < 3) throw Error("pen: a polygon needs three points");
  if (radius <= 0) return polygon(points);
  start();
  for (std::size_t i = 0; i < n; ++i) {
    Point prev = points[(i + n - 1) % n], v = points[i], next = points[(i + 1) % n];
    double dp = distance(prev, v), dn = distance(v, next);
    // Each corner is cut back by at most half of either edge, so neighbouring cuts meet at the
    // middle at worst: radius 10 on an edge of 12 gives 6. The radius is thus a distance along the
    // edges, and the arc's own radius only at right angles.
    double d = std::min({radius, dp / 2, dn / 2});
    // Two equal neighbouring points give an edge of length 0; the vertex itself is used, which
    // avoids dividing by it.
    Point a = dp > 0 ? lerp(v, prev, d / dp) : v;
    Point b = dn > 0 ? lerp(v, next, d / dn) : v;
    add(i == 0 ? PathOp::move : PathOp::line, {a});
    add(PathOp::cubic, {lerp(a, v, kQuarter), lerp(b, v, kQuarter), b});
  }
  add(PathOp::close, {});
  finishShape();
  return *this;
}

Pen& Pen::star(double cx, double cy, int points, double outerR, double innerR, double roundness) {
  if (points < 2) throw Error("pen: a star needs two points");
  std::vector<Point> pts;
  for (int i = 0; i < 2 * points; ++i) {
    // The corners alternate between the two radii, beginning with an outer one at -90 degrees,
    // straight up as y grows downwards. Five points make ten corners 36 degrees apart.
    double a = (-90 + i * 180.0 / points) * M_PI / 180;
    double r = i % 2 ? innerR : outerR;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return roundPolygon(pts, roundness);
}

Pen& Pen::blob(const std::vector<Point>& p) {
  std::size_t n = p.size();
  if (n < 3) throw Error("pen: a blob needs three points");
  start();
  add(PathOp::move, {p[0]});
  for (std::size_t i = 0; i < n; ++i) {
    Point p0 = p[(i + n - 1) % n], p1 = p[i], p2 = p[(i + 1) % n], p3 = p[(i + 2) % n];
    // A Catmull-Rom spline as cubics: the curve passes through each given point, with a tangent
    // parallel to the line between that point's neighbours. The indices wrap around, so the seam
    // at the first point is as smooth as the rest.
    add(PathOp::cubic, {{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6},
                        {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6},
                        p2});
  }
  add(PathOp::close, {});
  finishShape();
  return *this;
}

Pen& Pen::teardrop(double cx, double cy, double r, double length) {
  double k = r * kQuarter, tipY = cy - length;
  start();
  add(PathOp::move, {{cx, tipY}});
  // The second control lies straight above (cx + r, cy), so the side arrives vertically and runs
  // into the round bottom without a kink.
  add(PathOp::cubic, {{cx + r * 0.25, tipY + length * 0.3}, {cx + r, cy - r * 0.9}, {cx + r, cy}});
  add(PathOp::cubic, {{cx + r, cy + k}, {cx + k, cy + r}, {cx, cy + r}});
  add(PathOp::cubic, {{cx - k, cy + r}, {cx - r, cy + k}, {cx - r, cy}});
  add(PathOp::cubic, {{cx - r, cy - r * 0.9}, {cx - r * 0.25, tipY + length * 0.3}, {cx, tipY}});
  add(PathOp::close, {});
  finishShape();
  return *this;
}

Pen& Pen::heart(double cx, double cy, double size) {
  // The outline is given in units of size around the centre: 1 wide, with the notch at -0.22 and
  // the lower tip at 0.45. The left half mirrors the right.
  auto p = [&](double x, double y) { return Point{cx + x * size, cy + y * size}; };
  start();
  add(PathOp::move, {p(0, -0.22)});
  add(PathOp::cubic, {p(0.06, -0.44), p(0.5, -0.46), p(0.5, -0.12)});
  add(PathOp::cubic, {p(0.5, 0.12), p(0.22, 0.28), p(0, 0.45)});
  add(PathOp::cubic, {p(-0.22, 0.28), p(-0.5, 0.12), p(-0.5, -0.12)});
  add(PathOp::cubic, {p(-0.5, -0.46), p(-0.06, -0.44), p(0, -0.22)});
  add(PathOp::close, {});
  finishShape();
  return *this;
}

// --- open strokes

void Pen::smoothOpen(const std::vector<Point>& p) {
  std::size_t n = p.size();
  if (n < 2) throw Error("pen: a line needs two points");
  add(PathOp::move, {p[0]});
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The same spline as in blob(), but an open line has no neighbours beyond its ends, so the end
    // points stand in for them.
    Point p0 = p[i == 0 ? 0 : i - 1], p1 = p[i], p2 = p[i + 1], p3 = p[std::min(i + 2, n - 1)];
    add(PathOp::cubic, {{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6},
                        {p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6},
                        p2});
  }
}

Pen& Pen::line(const std::vector<Point>& points, double width) {
  return line(points, width, palette_->outline);
}

Pen& Pen::line(const std::vector<Point>& points, double width, Rgba color) {
  if (open_) throw Error("pen: a line cannot join an open path");
  // pending_ serves as scratch space for add() here without open_ being set, which is why it is
  // emptied before and after. The pen's fill and outline play no part.
  pending_ = Path{};
  smoothOpen(points);
  Path p;
  p.ops = std::move(pending_.ops);
  p.stroke = color;
  p.strokeWidth = width;
  paths_.push_back(std::move(p));
  pending_ = Path{};
  return *this;
}

Pen& Pen::arc(double cx, double cy, double r, double a0, double a1, double width) {
  return arc(cx, cy, r, a0, a1, width, palette_->outline);
}

Pen& Pen::arc(double cx, double cy, double r, double a0, double a1, double width, Rgba color) {
  if (open_) throw Error("pen: an arc cannot join an open path");
  // At most 90 degrees go to one cubic, to keep it close to the circle: 180 takes two, 200 takes
  // three. The small subtraction stops rounding noise from adding a segment to an exact multiple.
  int segments = std::max(1, int(std::ceil(std::abs(a1 - a0) / 90 - 1e-9)));
  // For a quarter turn k is the same 0.5523 as kQuarter. When a1 is below a0 both step and k are
  // negative, so the arc runs the other way by the same formulas.
  double step = (a1 - a0) / segments * M_PI / 180, k = 4.0 / 3 * std::tan(step / 4);
  auto at = [&](double a) { return Point{cx + r * std::cos(a), cy + r * std::sin(a)}; };
  pending_ = Path{};
  double a = a0 * M_PI / 180;
  add(PathOp::move, {at(a)});
  for (int i = 0; i < segments; ++i, a += step) {
    Point p0 = at(a), p3 = at(a + step);
    add(PathOp::cubic, {{p0.x - k * r * std::sin(a), p0.y + k * r * std::cos(a)},
                        {p3.x + k * r * std::sin(a + step), p3.y - k * r * std::cos(a + step)},
                        p3});
  }
  Path p;
  p.ops = std::move(pending_.ops);
  p.stroke = color;
  p.strokeWidth = width;
  paths_.push_back(std::move(p));
  pending_ = Path{};
  return *this;
}

Pen& Pen::tube(const std::vector<Point>& points, double width) {
  if (fill_.kind == Paint::none) throw Error("pen: a tube needs a fill");
  // A line has a single colour, so a gradient fill is represented by its first stop.
  Rgba body = fill_.kind == Paint::solid ? fill_.color : fill_.stops.front().color;
  // The outline is a wider line laid underneath: a width of 20 with an outline of 6 is drawn 32
  // wide first, which leaves 6 showing on each side.
  if ((stroke_ & 0xff) && strokeWidth_ > 0) line(points, width + 2 * strokeWidth_, stroke_);
  return line(points, width, body);
}

Pen& Pen::stamp(const ShapeData& shape) {
  if (open_) throw Error("pen: stamp() while a path is open");
  // Each path is copied, so the stamped shape itself stays unchanged. It keeps its own fill,
  // stroke and widths; the pen adds only its matrix, to the points and to the gradient.
  for (Path p : shape.paths) {
    for (PathOp& op : p.ops) {
      Point a = map({op.x1, op.y1}), b = map({op.x2, op.y2}), c = map({op.x3, op.y3});
      op.x1 = a.x, op.y1 = a.y, op.x2 = b.x, op.y2 = b.y, op.x3 = c.x, op.y3 = c.y;
    }
    p.fill = mapped(p.fill);
    paths_.push_back(std::move(p));
  }
  return *this;
}

Paint Pen::mapped(const Paint& paint) const {
  Paint out = paint;
  Point a = map({paint.x0, paint.y0}), b = map({paint.x1, paint.y1});
  out.x0 = a.x, out.y0 = a.y;
  if (paint.kind == Paint::linear) out.x1 = b.x, out.y1 = b.y;
  // The same mean scale as in radial(), so a stamped gradient matches one drawn directly under
  // this matrix.
  if (paint.kind == Paint::radial) out.r = paint.r * std::sqrt(std::abs(matrix_.det()));
  return out;
}

ShapeData Pen::shape() const {
  if (open_) throw Error("pen: shape() while a path is still open");
  ShapeData s;
  // The paths are copied, so the pen can go on drawing and give a fuller shape later.
  s.paths = paths_;
  s.computeBounds();
  return s;
}

}  // namespace hh::kit
