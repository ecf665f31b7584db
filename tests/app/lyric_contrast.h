// How well a lyric line's letters stand out from what lies directly around them, measured on a
// frame as the display shows it: WCAG 2 relative luminance and contrast ratio, the letters'
// colour against each pixel of a thin ring just outside the letters.
#pragma once

#include "platform/display/shape.h"
#include "tests/app/frame_pixels.h"

namespace hh::test {

// WCAG 2: relative luminance of an sRGB colour (its alpha ignored), from 0 (black) to 1.
double relativeLuminance(Rgba colour);
// (lighter + 0.05) / (darker + 0.05): 1 for equal luminances, 21 for black against white.
double contrastRatio(double luminanceA, double luminanceB);

// The contrast of one part of a line: what at least 95% of its ring's pixels reach against the
// mean luminance of the letters' solid pixels. No letters or no ring: ratio 0 and counts 0.
struct PartContrast {
  double ratio = 0;
  int letterPixels = 0, ringPixels = 0;
};

// The two parts of a line split at the wipe's edge: `wiped` left of it (the highlight colour),
// `ahead` right of it (the base colour). `frame` is the display as drawn; the alpha of
// `letters` is where the letters are (the line's glyphs alone, without their outline, drawn
// in place on a clear image of the same size). The ring holds the pixels no letter touches
// within `ring` pixels of a letter; pixels within the ring's width of the wipe's edge count
// for neither part.
struct LineContrast {
  PartContrast wiped, ahead;
};
LineContrast measureLine(const Pixels& frame, const Pixels& letters, double wipeEdgeX, int ring);

}  // namespace hh::test
