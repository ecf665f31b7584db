/*
 * Turns the palette's JSON into a Palette and does byte-wise arithmetic on colours. One table
 * pairs each colour name with its field, and both the reader and the lookup by name loop over it,
 * so the two always know the same names. Colours hold alpha in their lowest byte.
 */
#include "tools/assetgen/kit/palette.h"

#include <cmath>
#include <utility>

#include "tools/assetgen/kit/error.h"

namespace hh::kit {
namespace {

// A colour added to Palette needs a row here; without one its field stays 0 and named() cannot
// find it.
const std::pair<const char*, Rgba Palette::*> kColors[] = {
    {"night", &Palette::night},
    {"nightLight", &Palette::nightLight},
    {"sky", &Palette::sky},
    {"skyPale", &Palette::skyPale},
    {"snow", &Palette::snow},
    {"snowShade", &Palette::snowShade},
    {"cream", &Palette::cream},
    {"holly", &Palette::holly},
    {"hollyDark", &Palette::hollyDark},
    {"pine", &Palette::pine},
    {"pineDark", &Palette::pineDark},
    {"pineLight", &Palette::pineLight},
    {"gold", &Palette::gold},
    {"goldLight", &Palette::goldLight},
    {"cocoa", &Palette::cocoa},
    {"cocoaLight", &Palette::cocoaLight},
    {"softPink", &Palette::softPink},
    {"blush", &Palette::blush},
    {"orange", &Palette::orange},
    {"plum", &Palette::plum},
    {"teal", &Palette::teal},
    {"skinFair", &Palette::skinFair},
    {"skinPeach", &Palette::skinPeach},
    {"skinTan", &Palette::skinTan},
    {"skinBrown", &Palette::skinBrown},
    {"skinDeep", &Palette::skinDeep},
    {"hairBlond", &Palette::hairBlond},
    {"hairAuburn", &Palette::hairAuburn},
    {"hairBrown", &Palette::hairBrown},
    {"hairBlack", &Palette::hairBlack},
    {"hairWhite", &Palette::hairWhite},
    {"eye", &Palette::eye},
    {"glint", &Palette::glint},
    {"grey", &Palette::grey},
    {"greyDark", &Palette::greyDark},
    {"outline", &Palette::outline},
};

Rgba parseHex(const std::string& name, const nlohmann::json& v) {
  if (!v.is_string() || v.get<std::string>().size() != 6) {
    throw Error("palette: colour \"" + name + "\" is not an RRGGBB hex text");
  }
  std::size_t used = 0;
  unsigned long hex = std::stoul(v.get<std::string>(), &used, 16);
  // The parse stops at the first character that is not a hex digit: "12fg00" ends after three, so
  // used is 3 and the text is refused.
  if (used != 6) throw Error("palette: colour \"" + name + "\" is not an RRGGBB hex text");
  return rgb(static_cast<std::uint32_t>(hex));
}

}  // namespace

Rgba Palette::named(const std::string& name) const {
  for (const auto& [key, field] : kColors) {
    if (name == key) return this->*field;
  }
  throw Error("palette: no colour named \"" + name + "\"");
}

Palette paletteFromJson(const nlohmann::json& j) {
  Palette p;
  const nlohmann::json& colors = j.at("colors");
  // The loop runs over the table, not the file, so a missing colour is an error while an extra one
  // goes unnoticed.
  for (const auto& [key, field] : kColors) {
    if (!colors.contains(key))
      throw Error(std::string("palette: colour \"") + key + "\" is missing");
    p.*field = parseHex(key, colors.at(key));
  }
  p.outlineWidth = j.at("outline").at("width").get<double>();
  p.outlineThin = j.at("outline").at("thin").get<double>();
  return p;
}

Rgba withAlpha(Rgba c, double alpha) {
  // Out-of-range alphas are clamped before rounding, so the value fits the low byte; 0.5 becomes
  // 128.
  auto a = static_cast<Rgba>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return (c & 0xffffff00u) | a;
}

Rgba mix(Rgba a, Rgba b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  Rgba out = 0;
  // Each of the four bytes is blended by itself, alpha included, and rounded to nearest: 0x00 and
  // 0xff at t = 0.5 give 0x80.
  for (int shift = 0; shift < 32; shift += 8) {
    double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
    out |= static_cast<Rgba>(std::lround(ca + (cb - ca) * t)) << shift;
  }
  return out;
}

}  // namespace hh::kit
