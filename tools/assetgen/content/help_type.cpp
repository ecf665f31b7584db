/*
 * Measures text from the raw bytes of a font file and builds one-line text definitions. The
 * constructor does all the parsing: it finds the tables, takes the vertical metrics, then joins
 * the character map to the glyph advances in one map from code point to width in ems. After that
 * the font bytes are no longer needed. Measuring a line decodes its UTF-8, adds up the advances
 * and scales the sum by the font size. Damaged or unsuitable fonts end in a kit::Error during
 * construction.
 */
#include "tools/assetgen/content/help_type.h"

#include <string_view>

#include "tools/assetgen/kit/error.h"

namespace hh::content {
namespace {

// Big-endian reads that fail on a truncated file instead of running past it.
class Bytes {
 public:
  explicit Bytes(const std::vector<std::uint8_t>& b) : b_(b) {}
  // The only place that touches the bytes. The wider reads are built from it, so they get its
  // bounds check too.
  std::uint32_t u8(std::size_t at) const {
    if (at >= b_.size()) throw kit::Error("font: truncated file");
    return b_[at];
  }
  std::uint32_t u16(std::size_t at) const { return (u8(at) << 8) | u8(at + 1); }
  // The cast through 16 bits restores the sign: 0xFF38 becomes -200, not 65336.
  std::int32_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
  std::uint32_t u32(std::size_t at) const { return (u16(at) << 16) | u16(at + 2); }

 private:
  // A reference, not a copy, so the font's bytes must outlive this reader.
  const std::vector<std::uint8_t>& b_;
};

struct Tables {
  std::map<std::string, std::size_t> offsets;
  std::size_t need(const std::string& tag) const {
    auto it = offsets.find(tag);
    if (it == offsets.end()) throw kit::Error("font: no '" + tag + "' table");
    return it->second;
  }
};

// Table records are 16 bytes each and start at byte 12, with the tag first and the table's offset
// from the start of the file at +8.
Tables readTables(const Bytes& f) {
  Tables t;
  std::uint32_t count = f.u16(4);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::size_t rec = 12 + 16 * std::size_t(i);
    std::string tag;
    for (int k = 0; k < 4; ++k) tag += static_cast<char>(f.u8(rec + k));
    t.offsets[tag] = f.u32(rec + 8);
  }
  return t;
}

// Code point → glyph from the best Unicode subtable: full repertoire (format 12) if there is
// one, else the basic plane (format 4).
std::map<std::uint32_t, std::uint32_t> readCmap(const Bytes& f, std::size_t cmap) {
  std::size_t best = 0;
  std::uint32_t bestFormat = 0;
  std::uint32_t n = f.u16(cmap + 2);
  for (std::uint32_t i = 0; i < n; ++i) {
    std::size_t rec = cmap + 4 + 8 * std::size_t(i);
    std::uint32_t platform = f.u16(rec), encoding = f.u16(rec + 2);
    bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    if (!unicode) continue;
    std::size_t sub = cmap + f.u32(rec + 4);
    std::uint32_t format = f.u16(sub);
    // The strict comparison makes format 12 win over format 4 in whichever order they come, and
    // keeps the first of two equal formats.
    if ((format == 12 || format == 4) && format > bestFormat) best = sub, bestFormat = format;
  }
  std::map<std::uint32_t, std::uint32_t> glyphs;
  if (bestFormat == 12) {
    std::uint32_t groups = f.u32(best + 12);
    for (std::uint32_t g = 0; g < groups; ++g) {
      std::size_t at = best + 16 + 12 * std::size_t(g);
      std::uint32_t first = f.u32(at), last = f.u32(at + 4), glyph = f.u32(at + 8);
      if (last < first || last - first > 0x10000) throw kit::Error("font: bad cmap group");
      for (std::uint32_t c = first; c <= last; ++c) glyphs[c] = glyph + (c - first);
    }
  } else if (bestFormat == 4) {
    std::size_t segs = f.u16(best + 6) / 2;
    // Four parallel arrays of 16-bit values, one entry per segment. The extra 2 skips a padding
    // word between the ends and the starts.
    std::size_t ends = best + 14, starts = ends + 2 * segs + 2, deltas = starts + 2 * segs,
                ranges = deltas + 2 * segs;
    for (std::size_t s = 0; s < segs; ++s) {
      std::uint32_t first = f.u16(starts + 2 * s), last = f.u16(ends + 2 * s);
      std::uint32_t delta = f.u16(deltas + 2 * s), range = f.u16(ranges + 2 * s);
      for (std::uint32_t c = first; c <= last && c != 0xffff; ++c) {
        std::uint32_t glyph;
        if (range == 0) {
          // The delta works modulo 65536, so it can act as a negative number: code 65 with delta
          // 65507 gives glyph 36.
          glyph = (c + delta) & 0xffff;
        } else {
          // A non-zero range is a byte distance counted from its own entry in the ranges array,
          // hence the start at `ranges + 2 * s`.
          std::size_t at = ranges + 2 * s + range + 2 * std::size_t(c - first);
          glyph = f.u16(at);
          if (glyph != 0) glyph = (glyph + delta) & 0xffff;
        }
        // Unmapped codes are left out, so advanceOf falls back to `missing_`, which is glyph 0's
        // advance.
        if (glyph != 0) glyphs[c] = glyph;
      }
    }
  } else {
    throw kit::Error("font: no Unicode character map");
  }
  return glyphs;
}

// Decodes UTF-8; a malformed byte counts as one unknown character, as the renderer shows it.
std::vector<std::uint32_t> codePoints(std::string_view s) {
  std::vector<std::uint32_t> out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence's length. 0 marks a continuation byte (0x80 to 0xBF) with
    // no lead before it.
    std::size_t n = c < 0x80 ? 1 : c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : c >= 0xc0 ? 2 : 0;
    if (n == 0 || i + n > s.size()) {
      out.push_back(0xfffd), ++i;
      continue;
    }
    // Strips the length bits from the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and shifting in 0x29
    // gives 0xE9, "é".
    std::uint32_t cp = n == 1 ? c : c & (0x7f >> n);
    for (std::size_t k = 1; k < n; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace

TypeMetrics::TypeMetrics(const std::vector<std::uint8_t>& font) {
  Bytes f(font);
  Tables t = readTables(f);
  double em = f.u16(t.need("head") + 18);
  if (em <= 0) throw kit::Error("font: no units per em");
  std::size_t hhea = t.need("hhea");
  ascent_ = f.s16(hhea + 4) / em;
  // The file stores depths below the baseline as negative numbers; the sign is turned so that
  // ascent + descent is the field's height.
  descent_ = -f.s16(hhea + 6) / em;
  std::uint32_t metrics = f.u16(hhea + 34);
  // Without this check `metrics - 1` below would wrap round to a huge index.
  if (metrics == 0) throw kit::Error("font: no horizontal metrics");
  // Capital height exists only from version 2 of this optional table; otherwise the default of 0.7
  // em stays.
  if (auto os2 = t.offsets.find("OS/2"); os2 != t.offsets.end() && f.u16(os2->second) >= 2) {
    capHeight_ = f.s16(os2->second + 88) / em;
  }
  std::size_t hmtx = t.need("hmtx");
  // Glyphs past the last full metric share its advance.
  auto advance = [&](std::uint32_t glyph) {
    return f.u16(hmtx + 4 * std::size_t(glyph < metrics ? glyph : metrics - 1)) / em;
  };
  missing_ = advance(0);
  for (const auto& [cp, glyph] : readCmap(f, t.need("cmap"))) advances_[cp] = advance(glyph);
}

double TypeMetrics::advanceOf(std::uint32_t codePoint) const {
  auto it = advances_.find(codePoint);
  return it == advances_.end() ? missing_ : it->second;
}

double TypeMetrics::width(const std::string& utf8, double size) const {
  double w = 0;
  for (std::uint32_t cp : codePoints(utf8)) w += advanceOf(cp);
  return w * size;
}

TextDef textLine(const std::string& text, double size, Rgba color) {
  TextDef t;
  t.text = text;
  t.format.font = "Font1";
  t.format.bold = true;
  t.format.size = size;
  t.format.color = color;
  return t;
}

}  // namespace hh::content
