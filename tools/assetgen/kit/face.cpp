/*
 * Draws facial features through the caller's Pen, with proportions taken from the given size and
 * colours from the pen's palette. Functions that change the fill or outline hold a pen scope while
 * they draw.
 */
#include "tools/assetgen/kit/face.h"

#include <algorithm>
#include <cmath>

namespace hh::kit {

void eye(Pen& pen, double cx, double cy, double size) {
  const Palette& pal = pen.palette();
  auto scope = pen.scoped();
  pen.noOutline().fill(pal.eye).ellipse(cx, cy, size * 0.4, size * 0.5);
  pen.fill(pal.glint).circle(cx + size * 0.13, cy - size * 0.2, size * 0.16);
  pen.circle(cx - size * 0.12, cy + size * 0.2, size * 0.07);
}

void happyEye(Pen& pen, double cx, double cy, double size) {
  const Palette& pal = pen.palette();
  double w = size * 0.45;
  pen.line({{cx - w, cy + size * 0.1}, {cx, cy - size * 0.22}, {cx + w, cy + size * 0.1}},
           pal.outlineWidth * 0.8, pal.eye);
}

void cheek(Pen& pen, double cx, double cy, double r) {
  const Palette& pal = pen.palette();
  auto scope = pen.scoped();
  pen.noOutline().fill(withAlpha(pal.blush, 0.55)).ellipse(cx, cy, r, r * 0.75);
}

void smile(Pen& pen, double cx, double cy, double width, double depth) {
  const Palette& pal = pen.palette();
  // The arc of a circle through both corners and the lowest point.
  double w = width / 2, r = (w * w + depth * depth) / (2 * depth);
  // For width 20 and depth 5, w = 10 and r = 125 / 10 = 12.5, so half is about 53 degrees and the
  // arc runs from 143 to 37 through 90, the lowest point. Depth must be above zero and at most
  // half the width; min absorbs rounding when they are equal.
  double half = std::asin(std::min(1.0, w / r)) * 180 / M_PI;
  pen.arc(cx, cy + depth - r, r, 90 + half, 90 - half, pal.outlineThin * 1.15);
}

void openSmile(Pen& pen, double cx, double cy, double width, double height) {
  const Palette& pal = pen.palette();
  auto scope = pen.scoped();
  double w = width / 2;
  pen.fill(darker(pal.hollyDark, 0.35)).thinOutline();
  // The middle of a cubic takes three quarters of an offset its two control points share, so the
  // lower edge reaches 0.75 * 0.9 = 0.675 of the height below the corners.
  pen.beginPath()
      .moveTo(cx - w, cy)
      .curveTo(cx - w * 0.5, cy - height * 0.12, cx + w * 0.5, cy - height * 0.12, cx + w, cy)
      .curveTo(cx + w * 0.9, cy + height * 0.9, cx - w * 0.9, cy + height * 0.9, cx - w, cy)
      .closePath()
      .endPath();
  pen.noOutline().fill(pal.blush).ellipse(cx, cy + height * 0.5, w * 0.45, height * 0.2);
}

}  // namespace hh::kit
