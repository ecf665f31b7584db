#include "platform/render/shape_draw.h"

#include <algorithm>
#include <cmath>

#include "platform/render/cairo_util.h"
#include "platform/render/fonts.h"

namespace hh {
namespace {

bool finite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Sets a fill as the source. False when there is nothing to paint: cairo would poison the
// context with a pattern made from coordinates that are not finite.
bool setSourcePaint(cairo_t* cr, const Paint& paint, double alpha) {
  if (paint.kind == Paint::solid) {
    setSourceColor(cr, paint.color, alpha);
    return true;
  }
  if (!finite({paint.x0, paint.y0, paint.x1, paint.y1, paint.r})) return false;
  cairo_pattern_t* pattern =
      paint.kind == Paint::linear
          ? cairo_pattern_create_linear(paint.x0, paint.y0, paint.x1, paint.y1)
          : cairo_pattern_create_radial(paint.x0, paint.y0, 0, paint.x0, paint.y0,
                                        std::max(0.0, paint.r));
  for (const GradientStop& s : paint.stops) {
    Rgba c = s.color;
    double offset = std::isfinite(s.offset) ? std::clamp(s.offset, 0.0, 1.0) : 0;
    cairo_pattern_add_color_stop_rgba(pattern, offset, double((c >> 24) & 0xff) / 255,
                                      double((c >> 16) & 0xff) / 255, double((c >> 8) & 0xff) / 255,
                                      double(c & 0xff) / 255 * alpha);
  }
  // Past its ends a gradient keeps its end colours.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  return true;
}

int paintedParts(const ShapeData& data) {
  int n = 0;
  for (const Path& p : data.paths) n += int(hasFill(p)) + int(hasOutline(p));
  return n;
}

void drawPaths(cairo_t* cr, const ShapeData& data, double alpha) {
  for (const Path& path : data.paths) {
    bool fill = hasFill(path), outline = hasOutline(path);
    if (!fill && !outline) continue;
    appendPath(cr, path);
    if (fill && setSourcePaint(cr, path.fill, alpha)) {
      cairo_set_fill_rule(cr, path.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
      cairo_fill_preserve(cr);
    }
    if (outline) {
      setSourceColor(cr, path.stroke, alpha);
      cairo_set_line_width(cr, path.strokeWidth);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
  }
}

}  // namespace

bool hasFill(const Path& path) {
  return path.fill.kind != Paint::none;
}

bool hasOutline(const Path& path) {
  return (path.stroke & 0xff) != 0 && path.strokeWidth > 0 && std::isfinite(path.strokeWidth);
}

void appendPath(cairo_t* cr, const Path& path) {
  for (const PathOp& op : path.ops) {
    switch (op.kind) {
      case PathOp::move:
        cairo_move_to(cr, op.x1, op.y1);
        break;
      case PathOp::line:
        cairo_line_to(cr, op.x1, op.y1);
        break;
      case PathOp::cubic:
        // A curve needs a start; without one it starts at its first control point.
        if (!cairo_has_current_point(cr)) cairo_move_to(cr, op.x1, op.y1);
        cairo_curve_to(cr, op.x1, op.y1, op.x2, op.y2, op.x3, op.y3);
        break;
      case PathOp::close:
        cairo_close_path(cr);
        break;
    }
  }
}

void drawShapeData(cairo_t* cr, const ShapeData& data, double alpha) {
  if (alpha < 1 && paintedParts(data) > 1) {
    cairo_save(cr);
    if (!data.bounds.empty) clipToBounds(cr, data.bounds);
    cairo_push_group(cr);
    drawPaths(cr, data, 1);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    return;
  }
  drawPaths(cr, data, alpha);
}

void drawFilledRect(cairo_t* cr, const FilledRect& rect, double alpha) {
  if (!finite({rect.w, rect.h})) return;
  cairo_rectangle(cr, 0, 0, rect.w, rect.h);
  setSourceColor(cr, rect.color, alpha);
  cairo_fill(cr);
}

void drawText(cairo_t* cr, const TextField& field, double alpha) {
  const TextFormat& format = field.format;
  if (field.text().empty() || !selectFont(cr, format)) return;
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double room = TextField::outlineRoom(format);
  std::string text = sanitizedUtf8(field.text());
  if (room == 0) {
    cairo_move_to(cr, 0, fe.ascent);
    setSourceColor(cr, format.color, alpha);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
    return;
  }
  // The contour is a stroke twice the outline wide along the glyphs' edges; the fill on top
  // covers its inner half. Outlined glyphs are always filled as paths, so a line drawn with a
  // see-through contour has exactly the glyphs of the outlined one. Faded text is one layer,
  // so the contour does not show through the fill.
  bool layer = alpha < 1;
  if (layer) {
    cairo_save(cr);
    clipToBounds(cr, field.localBounds());
    cairo_push_group(cr);
  }
  cairo_move_to(cr, room, room + fe.ascent);
  cairo_text_path(cr, text.c_str());
  setSourceColor(cr, format.outlineColor);
  cairo_set_line_width(cr, 2 * room);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setSourceColor(cr, format.color);
  cairo_fill(cr);
  if (layer) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
  }
}

}  // namespace hh
