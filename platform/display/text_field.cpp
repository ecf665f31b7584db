/*
 * Measures a text field on every bounds request, through one measurer shared by all fields or an
 * estimate while none is set, then adds the outline's room. Bounds therefore follow changes of
 * text, format or measurer at once.
 */
#include <cmath>

#include "platform/display/shape.h"
#include "platform/trace/trace.h"

namespace hh {
namespace {

TextField::Measurer& installedMeasurer() {
  static TextField::Measurer m;
  return m;
}

// Until a renderer measures real glyphs: an average glyph is a little over half the size wide.
TextField::Metrics estimate(const std::string& text, const TextFormat& format) {
  size_t codePoints = 0;
  for (unsigned char c : text) {
    // Skips UTF-8 continuation bytes, so a two-byte letter counts once; at size 24 it adds 13.2 to
    // the width.
    if ((c & 0xc0) != 0x80) ++codePoints;
  }
  return TextField::Metrics{0.55 * format.size * double(codePoints), 1.2 * format.size,
                            0.95 * format.size};
}

}  // namespace

void TextField::setText(const std::string& t) {
  if (t == text_) return;
  text_ = t;
  trace::emit("text", {{"name", name}, {"text", text_}});
}

Rect TextField::localBounds() const {
  Metrics m = measure(text_, format);
  return Rect::of(0, 0, m.width, m.height);
}

void TextField::setMeasurer(Measurer m) {
  installedMeasurer() = std::move(m);
}

double TextField::outlineRoom(const TextFormat& format) {
  return format.outline > 0 && std::isfinite(format.outline) ? format.outline : 0;
}

TextField::Metrics TextField::measure(const std::string& text, const TextFormat& format) {
  const Measurer& m = installedMeasurer();
  Metrics glyphs = m ? m(text, format) : estimate(text, format);
  double room = outlineRoom(format);
  // The ascent grows by one room only, since just the top margin lies above the baseline.
  return Metrics{glyphs.width + 2 * room, glyphs.height + 2 * room, glyphs.ascent + room};
}

}  // namespace hh
