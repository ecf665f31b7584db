/*
 * Compares two packs from the header fields down to single path ops and stops at the first
 * difference. The bool helpers only say whether the parts match, while the string ones name the
 * place, and each caller puts its own position in front. A changed frame count in merrych_root
 * thus comes out as "symbol merrych_root: totalFrames". Numbers are compared exactly, with no
 * tolerance for rounding.
 */
#include "tests/platform/assets/pack_diff.h"

#include <tuple>

namespace hh::test {
namespace {

// These overloads list the fields that count for equality, so a field missing here would differ
// unnoticed. The tuples hold references and are compared at once, while the objects exist.
auto tie(const Placement& p) {
  return std::tie(p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha, p.visible);
}
auto tie(const PathOp& o) {
  return std::tie(o.kind, o.x1, o.y1, o.x2, o.y2, o.x3, o.y3);
}
auto tie(const GradientStop& s) {
  return std::tie(s.offset, s.color);
}
auto tie(const TextFormat& f) {
  return std::tie(f.font, f.size, f.bold, f.color);
}
auto tie(const Rect& r) {
  return std::tie(r.x, r.y, r.w, r.h, r.empty);
}

template <class T>
bool sameList(const std::vector<T>& a, const std::vector<T>& b) {
  // Sizes first, as the loop indexes both lists by the length of a.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (tie(a[i]) != tie(b[i])) return false;
  }
  return true;
}

bool samePaint(const Paint& a, const Paint& b) {
  // The gradient fields count even for a solid paint, so stray values in them are a difference
  // too.
  return std::tie(a.kind, a.color, a.x0, a.y0, a.x1, a.y1, a.r) ==
             std::tie(b.kind, b.color, b.x0, b.y0, b.x1, b.y1, b.r) &&
         sameList(a.stops, b.stops);
}

bool samePath(const Path& a, const Path& b) {
  return sameList(a.ops, b.ops) && samePaint(a.fill, b.fill) &&
         std::tie(a.stroke, a.strokeWidth, a.evenOdd) ==
             std::tie(b.stroke, b.strokeWidth, b.evenOdd);
}

bool sameKeys(const std::vector<Keyframe>& a, const std::vector<Keyframe>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].frame != b[i].frame || tie(a[i].at) != tie(b[i].at) || a[i].tween != b[i].tween) {
      return false;
    }
  }
  return true;
}

// Counts are checked before the elements at every level, which keeps the indexing of b in range. A
// changed key in the second span of the first layer gives "span 1 of layer 0 keys".
std::string clipDiff(const ClipDef& a, const ClipDef& b) {
  if (a.totalFrames != b.totalFrames) return "totalFrames";
  if (a.stopFrames != b.stopFrames) return "stopFrames";
  if (a.layers.size() != b.layers.size()) return "layer count";
  for (std::size_t l = 0; l < a.layers.size(); ++l) {
    const auto &sa = a.layers[l].spans, &sb = b.layers[l].spans;
    if (sa.size() != sb.size()) return "span count of layer " + std::to_string(l);
    for (std::size_t s = 0; s < sa.size(); ++s) {
      const std::string where = "span " + std::to_string(s) + " of layer " + std::to_string(l);
      if (std::tie(sa[s].first, sa[s].last, sa[s].name, sa[s].symbol) !=
          std::tie(sb[s].first, sb[s].last, sb[s].name, sb[s].symbol)) {
        return where;
      }
      if (!sameKeys(sa[s].keys, sb[s].keys)) return where + " keys";
    }
  }
  return "";
}

// Checks the data of every kind whatever the symbol's kind is. Parts that a symbol doesn't use are
// normally at their defaults on both sides and so compare equal.
std::string symbolDiff(const SymbolDef& a, const SymbolDef& b) {
  if (a.name != b.name || a.kind != b.kind) return "name or kind";
  if (a.shapeData.paths.size() != b.shapeData.paths.size()) return "path count";
  for (std::size_t i = 0; i < a.shapeData.paths.size(); ++i) {
    if (!samePath(a.shapeData.paths[i], b.shapeData.paths[i])) return "path " + std::to_string(i);
  }
  if (tie(a.shapeData.bounds) != tie(b.shapeData.bounds)) return "bounds";
  if (std::string d = clipDiff(a.clip, b.clip); !d.empty()) return d;
  if (a.text.text != b.text.text || tie(a.text.format) != tie(b.text.format)) return "text";
  if (std::tie(a.rect.w, a.rect.h, a.rect.color) != std::tie(b.rect.w, b.rect.h, b.rect.color)) {
    return "rect";
  }
  if (std::tie(a.blob, a.stream, a.bold, a.fontName) !=
      std::tie(b.blob, b.stream, b.bold, b.fontName)) {
    return "blob, stream, bold or font name";
  }
  return "";
}

}  // namespace

std::string packDiff(const PackData& a, const PackData& b) {
  if (std::tie(a.version, a.fps, a.movie, a.rootSymbol) !=
      std::tie(b.version, b.fps, b.movie, b.rootSymbol)) {
    return "pack header fields";
  }
  if (a.symbols.size() != b.symbols.size()) return "symbol count";
  // Symbols are matched by position, so the same symbols in another order count as different.
  for (std::size_t i = 0; i < a.symbols.size(); ++i) {
    if (std::string d = symbolDiff(a.symbols[i], b.symbols[i]); !d.empty()) {
      return "symbol " + a.symbols[i].name + ": " + d;
    }
  }
  // Blobs are compared as a whole, and the answer doesn't say which one differs.
  if (a.blobs != b.blobs) return "blobs";
  return "";
}

}  // namespace hh::test
