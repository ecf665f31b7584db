// Type on the grown-ups' screens (help, credits, parental gate): lines of Font1 measured the
// way the renderer sets them, so that titles, digits and messages can be centred, and text
// symbols made from the palette's colours.
//
// The renderer draws a line with plain advance widths (no kerning, unhinted), the baseline
// `ascent` below the field's top; the metrics here read the same numbers from the font file.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/assets/pack_data.h"

namespace hh::content {

class TypeMetrics {
 public:
  // Reads a TrueType or OpenType face; throws kit::Error when a table it needs is missing.
  explicit TypeMetrics(const std::vector<std::uint8_t>& font);

  // The advance of a UTF-8 line at a font size.
  double width(const std::string& utf8, double size) const;
  // Baseline below the field's top; the field's height is ascent + descent.
  double ascent(double size) const { return ascent_ * size; }
  double descent(double size) const { return descent_ * size; }
  // Capitals and digits rise this far above the baseline.
  double capHeight(double size) const { return capHeight_ * size; }
  // Where a field's top goes so that its capitals are centred on `y`.
  double topForCapsCentredOn(double y, double size) const {
    return y - ascent(size) + capHeight(size) / 2;
  }

 private:
  double advanceOf(std::uint32_t codePoint) const;

  double ascent_ = 0.9, descent_ = 0.3, capHeight_ = 0.7;  // in ems
  std::map<std::uint32_t, double> advances_;               // in ems, by code point
  double missing_ = 0.5;                                   // glyph 0's advance
};

// A line of Font1 (the bold face) in one colour.
TextDef textLine(const std::string& text, double size, Rgba color);

}  // namespace hh::content
