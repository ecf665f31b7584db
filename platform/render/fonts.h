// The font registry: TrueType faces registered from memory by (name, bold), the faces that
// draw text and the measurer that sizes text fields with the very same glyphs.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/shape.h"

namespace hh {

// Registers a face from TrueType (or OpenType) bytes under (name, bold); a later registration
// of the same pair replaces it for new text. Faces stay alive for the whole process. Bad
// bytes give false and a reason in *error (when given). The first success installs the text
// field measurer, so bounds match what is drawn. Like all drawing, call on the loop thread.
bool registerFont(const std::string& name, bool bold, std::vector<std::uint8_t> ttfBytes,
                  std::string* error);

// The face for (name, bold): the registered face; else the name's other weight (a regular
// face is emboldened for bold text); else the first registered face, emboldened for bold
// text; else cairo's own "sans-serif". Never null; the registry owns it.
cairo_font_face_t* fontFace(const std::string& name, bool bold);

// Sets a format's face, size and glyph options on `cr` (the colour is left to the caller).
// Returns false when the format cannot draw anything (a size that is not positive).
bool selectFont(cairo_t* cr, const TextFormat& format);

// The text with every malformed UTF-8 sequence replaced by U+FFFD: cairo refuses bad UTF-8
// by putting the whole context into an error state.
std::string sanitizedUtf8(const std::string& text);

// Width (advance), height (ascent + descent) and ascent of a line in a format, measured with
// the face that draws it. Drawn text sits with its baseline at y = ascent.
TextField::Metrics measureText(const std::string& text, const TextFormat& format);

}  // namespace hh
