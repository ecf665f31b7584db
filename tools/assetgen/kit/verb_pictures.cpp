/*
 * Draws each picture around (0, 0) with a Pen of its own, then stores the shapes in the pack under
 * the names that other verbs ask for. Within a picture the order of calls matters: later drawing
 * lies over earlier, and a fill or outline setting holds until it is changed.
 */
#include "tools/assetgen/kit/verb_pictures.h"

#include <cmath>

#include "tools/assetgen/kit/pen.h"

namespace hh::kit {
namespace {

ShapeData flake(const Palette& pal) {
  Pen p(pal);
  p.thinOutline().fill(pal.snow).star(0, 0, 6, 13, 6, 2);
  p.noOutline().fill(pal.skyPale).circle(0, 0, 3.5);
  return p.shape();
}

ShapeData snowClump(const Palette& pal) {
  Pen p(pal);
  p.thinOutline().radial(pal.snow, pal.snowShade, {-3, -3}, 14);
  p.blob({{-12, 0}, {-8, -9}, {2, -11}, {11, -4}, {9, 7}, {-2, 9}});
  return p.shape();
}

ShapeData sparkle(const Palette& pal) {
  Pen p(pal);
  // The half-transparent disc goes first, without an outline, so that it reads as a glow behind
  // the star.
  p.noOutline().fill(withAlpha(pal.goldLight, 0.5)).circle(0, 0, 12);
  p.thinOutline().radial(pal.glint, pal.gold, {0, 0}, 14).star(0, 0, 4, 16, 5, 2);
  return p.shape();
}

// Three short lines fanning out to the right of the origin.
ShapeData burst(const Palette& pal) {
  Pen p(pal);
  for (double a : {-40.0, -10.0, 20.0}) {
    // Each line runs from 10 to 26 units out, leaving a gap at the origin; the one at -10 degrees
    // goes from about (9.8, -1.7) to (25.6, -4.5).
    double r = a * M_PI / 180;
    p.line({{10 * std::cos(r), 10 * std::sin(r)}, {26 * std::cos(r), 26 * std::sin(r)}}, 5.5,
           pal.outline);
  }
  return p.shape();
}

ShapeData note(const Palette& pal, Rgba color) {
  Pen p(pal);
  p.translate(-8, 14);
  // The same path is drawn twice, 10 wide and then 4 wide, which leaves a dark rim of 3 units on
  // each side.
  p.line({{7, -4}, {7, -34}, {20, -26}, {18, -16}}, 10, pal.outline);
  p.line({{7, -4}, {7, -34}, {20, -26}, {18, -16}}, 4, color);
  // The tilt is set after the stem is drawn, so it turns only the note's head.
  p.rotateAbout(-20, 0, 0).fill(color).ellipse(0, 0, 10, 7.5);
  return p.shape();
}

ShapeData puff(const Palette& pal) {
  Pen p(pal);
  p.thinOutline().radial(pal.snow, pal.snowShade, {-4, -6}, 24);
  p.blob({{-20, 4}, {-18, -10}, {-6, -18}, {8, -16}, {20, -6}, {18, 8}, {4, 12}, {-10, 12}});
  return p.shape();
}

}  // namespace

void addVerbPictures(PackBuilder& pb, const Palette& pal) {
  pb.shape(kFlake, flake(pal), Origin::centre);
  pb.shape(kSnowClump, snowClump(pal), Origin::centre);
  pb.shape(kSparkle, sparkle(pal), Origin::centre);
  pb.shape(kBurst, burst(pal), Origin::joint);
  pb.shape(kNoteRed, note(pal, pal.holly), Origin::joint);
  pb.shape(kNoteBlue, note(pal, pal.teal), Origin::joint);
  pb.shape(kPuff, puff(pal), Origin::centre);
}

}  // namespace hh::kit
