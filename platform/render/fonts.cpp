#include "platform/render/fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <memory>

namespace hh {
namespace {

struct Face {
  std::string name;
  bool bold = false;
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;  // FreeType reads from these
  cairo_font_face_t* face = nullptr;
  cairo_font_face_t* emboldened = nullptr;  // made when bold text first needs it
};

// Never destroyed: cairo may hold the faces until the process ends, and the registry stays
// reachable so that nothing in it counts as leaked.
struct Registry {
  FT_Library library = nullptr;
  std::vector<std::unique_ptr<Face>> faces;  // registration order; later ones win
  cairo_font_face_t* toyRegular = nullptr;
  cairo_font_face_t* toyBold = nullptr;
  cairo_font_options_t* options = nullptr;
};

Registry& registry() {
  static Registry* r = [] {
    auto* reg = new Registry;
    // Unhinted outlines and metrics: text keeps its layout at every scale, and the measured
    // advance is the drawn one whatever the transform.
    reg->options = cairo_font_options_create();
    cairo_font_options_set_hint_style(reg->options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(reg->options, CAIRO_HINT_METRICS_OFF);
    return reg;
  }();
  return *r;
}

// A cairo face over a fresh FreeType face on the bytes. Each cairo face gets its own FreeType
// face: cairo shares one font face per FreeType face, and emboldening is set on the font face.
cairo_font_face_t* makeFace(const std::vector<std::uint8_t>& bytes, bool embolden,
                            std::string* error) {
  Registry& reg = registry();
  if (!reg.library && FT_Init_FreeType(&reg.library) != 0) {
    reg.library = nullptr;
    if (error) *error = "FreeType could not be initialised";
    return nullptr;
  }
  FT_Face ft = nullptr;
  FT_Error err =
      FT_New_Memory_Face(reg.library, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &ft);
  if (err != 0 || !ft) {
    if (error) *error = "not a font FreeType can read (error " + std::to_string(err) + ")";
    return nullptr;
  }
  if (!FT_IS_SCALABLE(ft)) {
    FT_Done_Face(ft);
    if (error) *error = "not an outline font";
    return nullptr;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
    if (error) *error = cairo_status_to_string(cairo_font_face_status(face));
    cairo_font_face_destroy(face);
    FT_Done_Face(ft);
    return nullptr;
  }
  if (embolden) cairo_ft_font_face_set_synthesize(face, CAIRO_FT_SYNTHESIZE_BOLD);
  return face;
}

Face* findFace(const std::string& name, bool bold) {
  auto& faces = registry().faces;
  for (auto it = faces.rbegin(); it != faces.rend(); ++it) {
    if ((*it)->name == name && (*it)->bold == bold) return it->get();
  }
  return nullptr;
}

// A regular face drawn bold; falls back to the face itself if emboldening cannot be set up.
cairo_font_face_t* emboldenedOf(Face& f) {
  if (!f.emboldened) f.emboldened = makeFace(*f.bytes, true, nullptr);
  return f.emboldened ? f.emboldened : f.face;
}

cairo_font_face_t* toyFace(bool bold) {
  Registry& reg = registry();
  cairo_font_face_t*& face = bold ? reg.toyBold : reg.toyRegular;
  if (!face) {
    face = cairo_toy_font_face_create("sans-serif", CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  return face;
}

bool usableSize(double size) {
  return std::isfinite(size) && size > 0;
}

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is malformed.
size_t sequenceLength(const std::string& s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t n;
  std::uint32_t cp;
  if (c >= 0xc2 && c <= 0xdf) {
    n = 2, cp = c & 0x1f;
  } else if (c >= 0xe0 && c <= 0xef) {
    n = 3, cp = c & 0x0f;
  } else if (c >= 0xf0 && c <= 0xf4) {
    n = 4, cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3f);
  }
  bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
  bool surrogate = cp >= 0xd800 && cp <= 0xdfff;
  if (overlong || surrogate || cp > 0x10ffff) return 0;
  return n;
}

}  // namespace

bool registerFont(const std::string& name, bool bold, std::vector<std::uint8_t> ttfBytes,
                  std::string* error) {
  if (ttfBytes.empty()) {
    if (error) *error = "font '" + name + "': no bytes";
    return false;
  }
  auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(ttfBytes));
  std::string why;
  cairo_font_face_t* face = makeFace(*bytes, false, &why);
  if (!face) {
    if (error) *error = "font '" + name + "': " + why;
    return false;
  }
  auto entry = std::make_unique<Face>();
  entry->name = name;
  entry->bold = bold;
  entry->bytes = std::move(bytes);
  entry->face = face;
  Registry& reg = registry();
  reg.faces.push_back(std::move(entry));
  if (reg.faces.size() == 1) TextField::setMeasurer(measureText);
  return true;
}

cairo_font_face_t* fontFace(const std::string& name, bool bold) {
  if (Face* exact = findFace(name, bold)) return exact->face;
  if (Face* otherWeight = findFace(name, !bold)) {
    return bold ? emboldenedOf(*otherWeight) : otherWeight->face;
  }
  auto& faces = registry().faces;
  if (!faces.empty()) {
    // The first registered face is the app's main one; keep the requested weight.
    Face& any = *faces.front();
    return bold && !any.bold ? emboldenedOf(any) : any.face;
  }
  return toyFace(bold);
}

bool selectFont(cairo_t* cr, const TextFormat& format) {
  if (!usableSize(format.size)) return false;
  cairo_set_font_face(cr, fontFace(format.font, format.bold));
  cairo_set_font_size(cr, format.size);
  cairo_set_font_options(cr, registry().options);
  return true;
}

std::string sanitizedUtf8(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t n = sequenceLength(text, i);
    if (n == 0) {
      out += "\xef\xbf\xbd";
      ++i;
    } else {
      out.append(text, i, n);
      i += n;
    }
  }
  return out;
}

TextField::Metrics measureText(const std::string& text, const TextFormat& format) {
  TextField::Metrics m;
  if (!usableSize(format.size)) return m;
  cairo_matrix_t fontMatrix, ctm;
  cairo_matrix_init_scale(&fontMatrix, format.size, format.size);
  cairo_matrix_init_identity(&ctm);
  cairo_scaled_font_t* font = cairo_scaled_font_create(fontFace(format.font, format.bold),
                                                       &fontMatrix, &ctm, registry().options);
  if (cairo_scaled_font_status(font) == CAIRO_STATUS_SUCCESS) {
    cairo_font_extents_t fe;
    cairo_scaled_font_extents(font, &fe);
    m.ascent = fe.ascent;
    m.height = fe.ascent + fe.descent;
    if (!text.empty()) {
      cairo_text_extents_t te;
      cairo_scaled_font_text_extents(font, sanitizedUtf8(text).c_str(), &te);
      m.width = te.x_advance;
    }
  }
  cairo_scaled_font_destroy(font);
  return m;
}

}  // namespace hh
