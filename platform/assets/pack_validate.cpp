/*
 * Checks a filled PackData and stops at the first broken rule, changing nothing. validatePack
 * covers the pack-wide rules and passes symbols to checkSymbol, which goes by kind down to paths,
 * layers, spans and keys. A lower level words the problem without knowing where it sits and its
 * caller puts the place in front: "has no keys" becomes "span 0 of layer 1 has no keys", then
 * "symbol x: span 0 of layer 1 has no keys".
 */
#include "platform/assets/pack_validate.h"

#include <cmath>
#include <set>

#include "platform/assets/pack_limits.h"

namespace hh {
namespace {

using std::to_string;

// Rejects NaN and both infinities. Range tests alone would let NaN through, since a comparison
// such as NaN < 0 is false.
bool finite(double v) {
  return std::isfinite(v);
}

// True means bad, the reverse of the check functions. Stop offsets may be 0 and 1 themselves.
bool badPaint(const Paint& p) {
  if (!finite(p.x0) || !finite(p.y0) || !finite(p.x1) || !finite(p.y1) || !finite(p.r)) {
    return true;
  }
  for (const GradientStop& s : p.stops) {
    if (!finite(s.offset) || s.offset < 0 || s.offset > 1) return true;
  }
  return false;
}

// All six coordinates of an op are tested whatever its kind, and the fill whether or not the path
// uses it, so unused fields must hold finite numbers too.
bool checkShape(const ShapeData& shape, std::string& what) {
  for (std::size_t i = 0; i < shape.paths.size(); ++i) {
    const Path& path = shape.paths[i];
    for (const PathOp& op : path.ops) {
      if (!finite(op.x1) || !finite(op.y1) || !finite(op.x2) || !finite(op.y2) || !finite(op.x3) ||
          !finite(op.y3)) {
        what = "path " + to_string(i) + " has a point that is not a finite number";
        return false;
      }
    }
    if (badPaint(path.fill)) {
      what = "path " + to_string(i) + " has a fill with a bad number";
      return false;
    }
    // Width 0 is accepted.
    if (!finite(path.strokeWidth) || path.strokeWidth < 0) {
      what = "path " + to_string(i) + " has a bad outline width";
      return false;
    }
  }
  return true;
}

// Finite is all that is asked: a negative scale or an alpha above 1 passes.
bool finitePlacement(const Placement& p) {
  return finite(p.x) && finite(p.y) && finite(p.scaleX) && finite(p.scaleY) && finite(p.rotation) &&
         finite(p.alpha);
}

// Frames count from 1 and both ends belong to the span. `previousLast` is the end of the span
// before it in the same layer, or 0 for the first one.
bool checkSpan(const SpanDef& span, int totalFrames, int previousLast, std::string& what) {
  const std::string range =
      "(frames " + to_string(span.first) + " to " + to_string(span.last) + ")";
  if (span.first < 1) {
    what = "starts at frame " + to_string(span.first) + ", before frame 1";
    return false;
  }
  if (span.last > totalFrames) {
    what = "ends at frame " + to_string(span.last) + " but the clip has " + to_string(totalFrames) +
           " frames";
    return false;
  }
  if (span.last < span.first) {
    what = "ends at frame " + to_string(span.last) + " before it starts at frame " +
           to_string(span.first);
    return false;
  }
  // After a span ending at 10, the next may start at 11 but not at 10. Gaps between spans are
  // allowed.
  if (span.first <= previousLast) {
    what = "starts at frame " + to_string(span.first) +
           " inside the span before it, which ends at " + to_string(previousLast) +
           " (spans must be in order and not overlap)";
    return false;
  }
  if (span.symbol.empty()) {
    what = "names no symbol";
    return false;
  }
  if (span.keys.empty()) {
    what = "has no keys";
    return false;
  }
  // With a key on the first frame, every frame of the span has a key at or before it. front()
  // relies on the empty check above.
  if (span.keys.front().frame != span.first) {
    what = "has its first key at frame " + to_string(span.keys.front().frame) +
           ", not at its first frame " + to_string(span.first);
    return false;
  }
  for (std::size_t k = 0; k < span.keys.size(); ++k) {
    const Keyframe& key = span.keys[k];
    // In a span from 5 to 12, keys at 5, 9 and 13 fail on key 2.
    if (key.frame < span.first || key.frame > span.last) {
      what = "has key " + to_string(k) + " at frame " + to_string(key.frame) +
             ", outside the span " + range;
      return false;
    }
    // Keys must strictly rise, so two on one frame are refused.
    if (k > 0 && key.frame <= span.keys[k - 1].frame) {
      what = "has key " + to_string(k) + " at frame " + to_string(key.frame) +
             ", not after the key before it";
      return false;
    }
    if (!finitePlacement(key.at)) {
      what = "has key " + to_string(k) + " with a placement that is not finite";
      return false;
    }
  }
  return true;
}

// The frame count is checked first because spans and stop frames are then measured against it.
bool checkClip(const ClipDef& clip, std::string& what) {
  if (clip.totalFrames < 1 || clip.totalFrames > packLimits::maxFrames) {
    what = "has " + to_string(clip.totalFrames) + " frames (expected 1 to " +
           to_string(packLimits::maxFrames) + ")";
    return false;
  }
  if (clip.layers.size() > packLimits::maxLayers) {
    what = "has " + to_string(clip.layers.size()) + " layers (at most " +
           to_string(packLimits::maxLayers) + ")";
    return false;
  }
  for (std::size_t l = 0; l < clip.layers.size(); ++l) {
    const auto& spans = clip.layers[l].spans;
    // Starts over for each layer: spans in different layers may cover the same frames.
    int previousLast = 0;
    for (std::size_t s = 0; s < spans.size(); ++s) {
      std::string why;
      if (!checkSpan(spans[s], clip.totalFrames, previousLast, why)) {
        what = "span " + to_string(s) + " of layer " + to_string(l) + " " + why;
        return false;
      }
      previousLast = spans[s].last;
    }
  }
  // Stop frames may come in any order and may repeat.
  for (int f : clip.stopFrames) {
    if (f < 1 || f > clip.totalFrames) {
      what = "stops at frame " + to_string(f) + " but the clip has " + to_string(clip.totalFrames) +
             " frames";
      return false;
    }
  }
  return true;
}

// A kind that matches no case leaves the switch and gets the message at the end.
bool checkSymbol(const SymbolDef& s, const PackData& pack, std::string& what) {
  switch (s.kind) {
    case SymbolDef::Kind::shape:
      return checkShape(s.shapeData, what);
    case SymbolDef::Kind::clip:
      return checkClip(s.clip, what);
    case SymbolDef::Kind::text:
      if (!finite(s.text.format.size) || s.text.format.size < 0) {
        what = "has a bad text size";
        return false;
      }
      return true;
    case SymbolDef::Kind::rect:
      if (!finite(s.rect.w) || !finite(s.rect.h) || s.rect.w < 0 || s.rect.h < 0) {
        what = "has a bad rectangle size";
        return false;
      }
      return true;
    case SymbolDef::Kind::sound:
    case SymbolDef::Kind::font:
      // Only the blob's presence is tested here; SymbolSpace::addPack looks at its contents.
      if (!pack.blobs.count(s.blob)) {
        what = "names blob '" + s.blob + "', which the pack does not hold";
        return false;
      }
      return true;
  }
  what = "has an unknown kind";
  return false;
}

}  // namespace

bool validatePack(const PackData& pack, std::string& error) {
  // The rate must be above 0, while the upper bound itself is allowed.
  if (!finite(pack.fps) || pack.fps <= 0 || pack.fps > packLimits::maxFps) {
    error = "the frame rate is not a number from 0 to " + to_string(int(packLimits::maxFps));
    return false;
  }
  if (pack.symbols.size() > packLimits::maxSymbols) {
    error = "too many symbols (" + to_string(pack.symbols.size()) + ", at most " +
            to_string(packLimits::maxSymbols) + ")";
    return false;
  }
  if (pack.blobs.size() > packLimits::maxBlobs) {
    error = "too many blobs (" + to_string(pack.blobs.size()) + ", at most " +
            to_string(packLimits::maxBlobs) + ")";
    return false;
  }
  for (const auto& [name, bytes] : pack.blobs) {
    // encodePack writes name lengths in two bytes, so a longer name would be recorded with the
    // wrong length and throw off the reading of all that follows.
    if (name.size() > 0xffff) {
      error = "a blob name is longer than 65535 bytes";
      return false;
    }
  }
  std::set<std::string> names;
  for (std::size_t i = 0; i < pack.symbols.size(); ++i) {
    const SymbolDef& s = pack.symbols[i];
    if (s.name.empty()) {
      error = "symbol " + to_string(i) + " has no name";
      return false;
    }
    // insert gives false in `second` when the name is already in the set.
    if (!names.insert(s.name).second) {
      error = "symbol " + s.name + ": defined twice";
      return false;
    }
    std::string what;
    if (!checkSymbol(s, pack, what)) {
      error = "symbol " + s.name + ": " + what;
      return false;
    }
  }
  // One-way rule: a movie needs a root symbol, but a root symbol may stand without a movie name.
  if (!pack.movie.empty() && pack.rootSymbol.empty()) {
    error = "scene movie " + pack.movie + " names no root symbol";
    return false;
  }
  if (!pack.rootSymbol.empty()) {
    // Stays false when no symbol has the root's name, so a missing root and one of another kind
    // share a message. Names are known to be unique here, so at most one symbol matches.
    bool isClip = false;
    for (const SymbolDef& s : pack.symbols) {
      if (s.name == pack.rootSymbol) isClip = s.kind == SymbolDef::Kind::clip;
    }
    if (!isClip) {
      error = "symbol " + pack.rootSymbol + ": the root symbol is not a clip of this pack";
      return false;
    }
  }
  return true;
}

}  // namespace hh
