/*
 * Packs the symbols of a PackData into a compact byte string and reads them back, leaving the
 * blobs alone. The bytes start with a table of strings, followed by a body that refers to them by
 * number. The Writer gathers both side by side and joins them in finish; the Reader must load the
 * table before it can read the body. Nothing in the body is tagged or aligned, so each read
 * function has to take the same values, in the same order and widths, as its write counterpart.
 * All readers share one error string, to which each level adds its place on the way out.
 */
#include "platform/assets/pack_index_binary.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <map>

#include "platform/assets/pack_limits.h"

namespace hh {
namespace {

using std::to_string;

// Writer::raw and Reader::raw copy numbers as they lie in memory. On a big-endian machine a stored
// 1 would be read as 0x01000000.
static_assert(std::endian::native == std::endian::little, "the index is read as it lies");

// Bits of one byte per path: a filled path with the even-odd rule has 1 + 4 = 5. A new bit must
// also join the check in readShape, which refuses anything above 7.
enum PathFlags : std::uint8_t { kFill = 1, kOutline = 2, kEvenOdd = 4 };

// ---- writing ----

class Writer {
 public:
  void u8(std::uint8_t v) { body_.push_back(v); }
  // The width is part of the format, and no padding is added between values.
  void u32(std::uint32_t v) { raw(&v, 4); }
  void i32(std::int32_t v) { raw(&v, 4); }
  void f64(double v) { raw(&v, 8); }
  // Strings are written as ids into a table of their own, each string once.
  void str(const std::string& s) {
    // The next free id is offered, and emplace ignores it when the string is known. The first
    // string gets 0, a different one 1, and the first again writes 0.
    auto [it, fresh] = ids_.emplace(s, static_cast<std::uint32_t>(strings_.size()));
    // A std::map does not move its keys when it grows, so the pointer stays valid while the Writer
    // lives.
    if (fresh) strings_.push_back(&it->first);
    u32(it->second);
  }

  // Call it last: the table stands in front of the body, but is complete only once the whole body
  // has been written.
  std::vector<std::uint8_t> finish() {
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::uint32_t v) {
      // Lowest byte first, the same order as in the body: 258 becomes 02 01 00 00.
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put32(static_cast<std::uint32_t>(strings_.size()));
    for (const std::string* s : strings_) {
      put32(static_cast<std::uint32_t>(s->size()));
      out.insert(out.end(), s->begin(), s->end());
    }
    out.insert(out.end(), body_.begin(), body_.end());
    return out;
  }

 private:
  void raw(const void* v, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(v);
    body_.insert(body_.end(), p, p + n);
  }
  std::vector<std::uint8_t> body_;
  // Maps each string to its id; strings_ holds the same strings in the order of their ids, which
  // is the order of the table.
  std::map<std::string, std::uint32_t> ids_;
  std::vector<const std::string*> strings_;
};

// Takes 1 + 4 + 5 * 8 + 4 = 49 bytes and 12 more for each stop, so two stops make 73.
void writePaint(Writer& w, const Paint& p) {
  w.u8(static_cast<std::uint8_t>(p.kind));
  w.u32(p.color);
  for (double v : {p.x0, p.y0, p.x1, p.y1, p.r}) w.f64(v);
  w.u32(static_cast<std::uint32_t>(p.stops.size()));
  for (const GradientStop& s : p.stops) {
    w.f64(s.offset);
    w.u32(s.color);
  }
}

void writeShape(Writer& w, const ShapeData& shape) {
  w.u32(static_cast<std::uint32_t>(shape.paths.size()));
  for (const Path& p : shape.paths) {
    const bool fill = p.fill.kind != Paint::none;
    // The same test as in the JSON index: a colour or a width alone is enough to store both.
    const bool outline = p.stroke != 0 || p.strokeWidth != 0;
    // The flags come first because they tell readShape which of the parts below are there. The
    // outline precedes the fill.
    w.u8((fill ? kFill : 0) | (outline ? kOutline : 0) | (p.evenOdd ? kEvenOdd : 0));
    if (outline) {
      w.u32(p.stroke);
      w.f64(p.strokeWidth);
    }
    if (fill) writePaint(w, p.fill);
    w.u32(static_cast<std::uint32_t>(p.ops.size()));
    for (const PathOp& op : p.ops) {
      w.u8(static_cast<std::uint8_t>(op.kind));
      if (op.kind == PathOp::move || op.kind == PathOp::line) {
        w.f64(op.x1);
        w.f64(op.y1);
      } else if (op.kind == PathOp::cubic) {
        for (double v : {op.x1, op.y1, op.x2, op.y2, op.x3, op.y3}) w.f64(v);
      }
    }
  }
}

void writeClip(Writer& w, const ClipDef& clip) {
  w.i32(clip.totalFrames);
  w.u32(static_cast<std::uint32_t>(clip.stopFrames.size()));
  for (int f : clip.stopFrames) w.i32(f);
  w.u32(static_cast<std::uint32_t>(clip.layers.size()));
  for (const LayerDef& layer : clip.layers) {
    w.u32(static_cast<std::uint32_t>(layer.spans.size()));
    for (const SpanDef& s : layer.spans) {
      w.i32(s.first);
      w.i32(s.last);
      w.str(s.name);
      w.str(s.symbol);
      // A key takes 4 + 6 * 8 + 2 = 54 bytes, the size readSpan gives when it checks this count. A
      // value added to the key changes that number too.
      w.u32(static_cast<std::uint32_t>(s.keys.size()));
      for (const Keyframe& k : s.keys) {
        const Placement& p = k.at;
        w.i32(k.frame);
        for (double v : {p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha}) w.f64(v);
        w.u8(p.visible ? 1 : 0);
        w.u8(k.tween ? 1 : 0);
      }
    }
  }
}

void writeSymbol(Writer& w, const SymbolDef& s) {
  w.str(s.name);
  // The enum's value itself is stored, so inserting or reordering kinds changes what existing
  // files mean.
  w.u8(static_cast<std::uint8_t>(s.kind));
  switch (s.kind) {
    case SymbolDef::Kind::shape:
      writeShape(w, s.shapeData);
      break;
    case SymbolDef::Kind::clip:
      writeClip(w, s.clip);
      break;
    case SymbolDef::Kind::text:
      w.str(s.text.text);
      w.str(s.text.format.font);
      w.f64(s.text.format.size);
      w.u8(s.text.format.bold ? 1 : 0);
      w.u32(s.text.format.color);
      break;
    case SymbolDef::Kind::rect:
      w.f64(s.rect.w);
      w.f64(s.rect.h);
      w.u32(s.rect.color);
      break;
    case SymbolDef::Kind::sound:
      w.str(s.blob);
      w.u8(s.stream ? 1 : 0);
      break;
    case SymbolDef::Kind::font:
      w.str(s.blob);
      w.u8(s.bold ? 1 : 0);
      w.str(s.fontName);
      break;
  }
}

// ---- reading ----

bool validUtf8(const std::uint8_t* p, std::size_t n) {
  // Each pass takes one character: the lead byte gives the number of bytes to follow, and these
  // add six bits each. C3 A9 gives (3 << 6) | 0x29 = 0xE9.
  for (std::size_t i = 0; i < n;) {
    const std::uint8_t c = p[i];
    std::size_t more = 0;
    std::uint32_t cp = 0, least = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xe0) == 0xc0) {
      // `least` is the smallest code point that needs this length, used below to refuse longer
      // spellings of a smaller one.
      more = 1, cp = c & 0x1f, least = 0x80;
    } else if ((c & 0xf0) == 0xe0) {
      more = 2, cp = c & 0x0f, least = 0x800;
    } else if ((c & 0xf8) == 0xf0) {
      more = 3, cp = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // i is below n, so this cannot wrap; it keeps the loop below from reading past the end.
    if (n - i - 1 < more) return false;
    for (std::size_t k = 1; k <= more; ++k) {
      if ((p[i + k] & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3f);
    }
    // Refuses overlong forms, values beyond Unicode and the surrogate halves. C0 80 decodes to 0,
    // which is under 0x80 and so fails.
    if (cp < least || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += 1 + more;
  }
  return true;
}

// Reads forward through the index; every read checks what is left first and says what it
// was reading when the bytes ran out or held a value out of range.
class Reader {
 public:
  // The bytes are not copied, so they and `why` must outlive the Reader. Null data counts as
  // empty, whatever the size, so the first read fails instead of following the pointer.
  Reader(const std::uint8_t* data, std::size_t size, std::string& why)
      : p_(data), left_(data ? size : 0), why_(why) {}

  std::size_t left() const { return left_; }

  bool u8(std::uint8_t& v, const char* what) { return raw(&v, 1, what); }
  bool u32(std::uint32_t& v, const char* what) { return raw(&v, 4, what); }
  bool i32(std::int32_t& v, const char* what) { return raw(&v, 4, what); }
  bool f64(double& v, const char* what) {
    // Any eight bytes form some double, among them NaN and the infinities, so the value is checked
    // after it is read.
    if (!raw(&v, 8, what)) return false;
    if (!std::isfinite(v)) return fail(std::string(what) + " is not a finite number");
    return true;
  }
  bool flag(bool& v, const char* what) {
    std::uint8_t b = 0;
    if (!u8(b, what)) return false;
    // A byte other than 0 or 1 is refused rather than taken as true, which helps to notice a
    // reader that has lost its place.
    if (b > 1) return fail(std::string(what) + " is " + to_string(b) + ", not 0 or 1");
    v = b != 0;
    return true;
  }
  // A count of items that each take at least `itemBytes`: more than the bytes left can hold
  // is refused before anything is allocated for them.
  bool count(std::size_t& n, std::size_t itemBytes, const char* what) {
    std::uint32_t v = 0;
    if (!u32(v, what)) return false;
    // Multiplied in 64 bits so that the product cannot wrap where size_t has 32. A count of 1000
    // at 12 bytes each is refused when fewer than 12000 bytes are left.
    if (std::uint64_t{v} * itemBytes > left_) {
      return fail(std::string(what) + " is " + to_string(v) + " but only " + to_string(left_) +
                  " bytes remain");
    }
    n = v;
    return true;
  }
  bool str(std::string& out, const char* what) {
    std::uint32_t id = 0;
    if (!u32(id, what)) return false;
    // Before readStrings has run the table is empty, so every id would be refused here.
    if (id >= strings_.size()) {
      return fail(std::string(what) + " names string " + to_string(id) + " of " +
                  to_string(strings_.size()));
    }
    out = strings_[id];
    return true;
  }

  bool readStrings() {
    std::size_t n = 0;
    // Even an empty string takes the 4 bytes of its length.
    if (!count(n, 4, "the string count")) return false;
    strings_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
      std::uint32_t length = 0;
      if (!u32(length, "a string length")) return false;
      // Must come before validUtf8 and the copy, which both trust the length.
      if (length > left_) {
        return fail("string " + to_string(i) + " claims " + to_string(length) + " bytes but only " +
                    to_string(left_) + " remain");
      }
      if (!validUtf8(p_, length)) return fail("string " + to_string(i) + " is not UTF-8");
      // Appended in file order, so a string's position is the id that Writer::str gave it.
      strings_.emplace_back(reinterpret_cast<const char*>(p_), length);
      skip(length);
    }
    return true;
  }

  // Returns false so that a failed check can set the message and leave in one statement.
  bool fail(std::string what) {
    why_ = std::move(what);
    return false;
  }

 private:
  bool raw(void* v, std::size_t n, const char* what) {
    // The check comes before the copy, so a failed read neither touches `v` nor moves forward.
    if (left_ < n) return fail(std::string("cut off in ") + what);
    // Values lie at any offset, so they are copied out and not read through a cast pointer, which
    // could be misaligned.
    std::memcpy(v, p_, n);
    skip(n);
    return true;
  }
  void skip(std::size_t n) {
    // The caller has already checked that n bytes are left; otherwise left_ would wrap to a huge
    // number and defeat the later checks.
    p_ += n;
    left_ -= n;
  }

  // The next unread byte. It moves together with left_, the bytes from here to the end.
  const std::uint8_t* p_;
  std::size_t left_;
  std::string& why_;
  std::vector<std::string> strings_;
};

// All 32-bit values are colours, so this can fail only when the bytes run out.
bool readColor(Reader& r, Rgba& c, const char* what) {
  std::uint32_t v = 0;
  if (!r.u32(v, what)) return false;
  c = v;
  return true;
}

bool readPaint(Reader& r, Paint& p) {
  std::uint8_t kind = 0;
  if (!r.u8(kind, "the fill kind")) return false;
  // Kind 0 is not accepted, because a path without a fill is told by its missing flag and has no
  // paint at all.
  if (kind < 1 || kind > 3) {
    return r.fail("the fill has kind " + to_string(kind) +
                  " (expected 1 solid, 2 linear or 3 radial)");
  }
  p.kind = static_cast<Paint::Kind>(kind);
  std::size_t stops = 0;
  if (!readColor(r, p.color, "the fill colour") || !r.f64(p.x0, "the fill's x0") ||
      !r.f64(p.y0, "the fill's y0") || !r.f64(p.x1, "the fill's x1") ||
      !r.f64(p.y1, "the fill's y1") || !r.f64(p.r, "the fill's radius") ||
      !r.count(stops, 12, "the gradient stop count")) {
    return false;
  }
  // count has already shown that the remaining bytes can hold this many stops of 12 bytes, which
  // bounds the allocation.
  p.stops.resize(stops);
  for (GradientStop& s : p.stops) {
    if (!r.f64(s.offset, "a gradient stop offset") || !readColor(r, s.color, "a stop colour"))
      return false;
  }
  return true;
}

bool readOps(Reader& r, std::vector<PathOp>& ops) {
  std::size_t n = 0;
  // The smallest op, a close, is a single byte. The bytes left therefore limit the number of
  // PathOps allocated next.
  if (!r.count(n, 1, "the op count")) return false;
  ops.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    PathOp& op = ops[i];
    std::uint8_t kind = 0;
    if (!r.u8(kind, "an op")) return false;
    if (kind > 3)
      return r.fail("op " + to_string(i) + " = " + to_string(kind) + " is not an op (0 to 3)");
    op.kind = static_cast<PathOp::Kind>(kind);
    // Points that the kind does not use keep the defaults of PathOp.
    if (op.kind == PathOp::move || op.kind == PathOp::line) {
      if (!r.f64(op.x1, "an op's x") || !r.f64(op.y1, "an op's y")) return false;
    } else if (op.kind == PathOp::cubic) {
      for (double* v : {&op.x1, &op.y1, &op.x2, &op.y2, &op.x3, &op.y3}) {
        if (!r.f64(*v, "a cubic's point")) return false;
      }
    }
  }
  return true;
}

bool readShape(Reader& r, ShapeData& shape, std::string& why) {
  std::size_t n = 0;
  // The smallest path is its flags and an op count of zero, 1 + 4 = 5 bytes.
  if (!r.count(n, 5, "the path count")) return false;
  shape.paths.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    Path& path = shape.paths[i];
    std::uint8_t flags = 0;
    // The steps carry on through `ok` instead of returning, so that one exit below can add the
    // path's number to whichever failed.
    bool ok = r.u8(flags, "the path flags");
    if (ok && flags > (kFill | kOutline | kEvenOdd))
      ok = r.fail("unknown path flags " + to_string(flags));
    if (ok && (flags & kOutline)) {
      ok = readColor(r, path.stroke, "the stroke colour") &&
           r.f64(path.strokeWidth, "the stroke width");
    }
    if (ok && (flags & kFill)) ok = readPaint(r, path.fill);
    path.evenOdd = flags & kEvenOdd;
    if (ok) ok = readOps(r, path.ops);
    if (!ok) {
      // `why` must be the same string the Reader writes to: it holds the inner message by now, and
      // the place goes in front.
      why = "path " + to_string(i) + ": " + why;
      return false;
    }
  }
  // The bounds are not in the file and depend on all the paths, so they are computed at the end.
  shape.computeBounds();
  return true;
}

bool readSpan(Reader& r, SpanDef& span, std::string& why) {
  std::size_t keys = 0;
  // The order is that of writeClip. The key count comes last, with 54 bytes to a key, so the
  // resize below cannot outgrow the data.
  if (!r.i32(span.first, "the first frame") || !r.i32(span.last, "the last frame") ||
      !r.str(span.name, "the instance name") || !r.str(span.symbol, "the symbol") ||
      !r.count(keys, 54, "the key count")) {
    return false;
  }
  span.keys.resize(keys);
  for (std::size_t i = 0; i < keys; ++i) {
    Keyframe& k = span.keys[i];
    Placement& p = k.at;
    std::int32_t frame = 0;
    bool ok = r.i32(frame, "a key frame");
    for (double* v : {&p.x, &p.y, &p.scaleX, &p.scaleY, &p.rotation, &p.alpha}) {
      // Once a read has failed the rest are skipped, which keeps the first message.
      ok = ok && r.f64(*v, "a key value");
    }
    if (!ok || !r.flag(p.visible, "the visible flag") || !r.flag(k.tween, "the tween flag")) {
      why = "key " + to_string(i) + ": " + why;
      return false;
    }
    k.frame = frame;
  }
  return true;
}

bool readClip(Reader& r, ClipDef& clip, std::string& why) {
  std::size_t stops = 0, layers = 0;
  // Each stop is a 4-byte frame number.
  if (!r.i32(clip.totalFrames, "the frame count") || !r.count(stops, 4, "the stop count"))
    return false;
  clip.stopFrames.resize(stops);
  for (int& f : clip.stopFrames) {
    if (!r.i32(f, "a stop frame")) return false;
  }
  // A layer without spans still takes the 4 bytes of its span count.
  if (!r.count(layers, 4, "the layer count")) return false;
  // The bytes alone could justify a very long list of empty layers, so the fixed limit is applied
  // as well, before the resize.
  if (layers > packLimits::maxLayers) {
    return r.fail("has " + to_string(layers) + " layers (at most " +
                  to_string(packLimits::maxLayers) + ")");
  }
  clip.layers.resize(layers);
  for (std::size_t l = 0; l < layers; ++l) {
    std::size_t spans = 0;
    // The smallest span is five 4-byte values: first, last, two string ids and a key count of
    // zero.
    if (!r.count(spans, 20, "the span count")) {
      why = "layer " + to_string(l) + ": " + why;
      return false;
    }
    clip.layers[l].spans.resize(spans);
    for (std::size_t s = 0; s < spans; ++s) {
      if (!readSpan(r, clip.layers[l].spans[s], why)) {
        // By now `why` may already name the key, so the full text can read "span 0 of layer 1: key
        // 2: cut off in a key value".
        why = "span " + to_string(s) + " of layer " + to_string(l) + ": " + why;
        return false;
      }
    }
  }
  return true;
}

bool readSymbol(Reader& r, SymbolDef& s, std::string& why) {
  std::uint8_t kind = 0;
  if (!r.u8(kind, "the kind")) return false;
  // Checked before the cast, so the switch below meets only values of the enum.
  if (kind > std::uint8_t(SymbolDef::Kind::font))
    return r.fail("has an unknown kind " + to_string(kind));
  s.kind = static_cast<SymbolDef::Kind>(kind);
  switch (s.kind) {
    case SymbolDef::Kind::shape:
      return readShape(r, s.shapeData, why);
    case SymbolDef::Kind::clip:
      return readClip(r, s.clip, why);
    case SymbolDef::Kind::text:
      return r.str(s.text.text, "the text") && r.str(s.text.format.font, "the font") &&
             r.f64(s.text.format.size, "the text size") &&
             r.flag(s.text.format.bold, "the bold flag") &&
             readColor(r, s.text.format.color, "the text colour");
    case SymbolDef::Kind::rect:
      return r.f64(s.rect.w, "the width") && r.f64(s.rect.h, "the height") &&
             readColor(r, s.rect.color, "the colour");
    case SymbolDef::Kind::sound:
      return r.str(s.blob, "the blob") && r.flag(s.stream, "the stream flag");
    case SymbolDef::Kind::font:
      return r.str(s.blob, "the blob") && r.flag(s.bold, "the bold flag") &&
             r.str(s.fontName, "the face");
  }
  return false;
}

}  // namespace

// decodeIndex expects these fields in this order. The container version is not written here.
std::vector<std::uint8_t> encodeIndex(const PackData& pack) {
  Writer w;
  w.f64(pack.fps);
  w.str(pack.movie);
  w.str(pack.rootSymbol);
  w.u32(static_cast<std::uint32_t>(pack.symbols.size()));
  for (const SymbolDef& s : pack.symbols) writeSymbol(w, s);
  return w.finish();
}

// Gives false with `error` set on the first problem; `out` then holds whatever was read so far.
bool decodeIndex(const std::uint8_t* data, std::size_t size, PackData& out, std::string& error) {
  std::string why;
  // The Reader and the functions below get the same `why`, which lets each level extend the
  // message of the one beneath it.
  Reader r(data, size, why);
  std::size_t symbols = 0;
  // The strings have to be loaded first: they open the data, and the movie and root names are
  // already ids into them.
  if (!r.readStrings() || !r.f64(out.fps, "the frame rate") ||
      !r.str(out.movie, "the movie name") || !r.str(out.rootSymbol, "the root symbol") ||
      !r.count(symbols, 5, "the symbol count")) {
    error = "index: " + why;
    return false;
  }
  // Applied on top of the check by size, and before the resize creates the symbols.
  if (symbols > packLimits::maxSymbols) {
    error = "too many symbols (" + to_string(symbols) + ", at most " +
            to_string(packLimits::maxSymbols) + ")";
    return false;
  }
  out.symbols.resize(symbols);
  for (std::size_t i = 0; i < symbols; ++i) {
    SymbolDef& s = out.symbols[i];
    // The name is read here, ahead of the rest, so that the message can use it. If it is empty or
    // could not be read, the symbol's number is shown.
    if (!r.str(s.name, "the symbol name") || !readSymbol(r, s, why)) {
      error = "symbol " + (s.name.empty() ? to_string(i) : s.name) + ": " + why;
      return false;
    }
  }
  // Leftover bytes mean that the data does not have the layout read here, so the index is refused
  // even though each symbol was readable.
  if (r.left() != 0) {
    error = "index: " + to_string(r.left()) + " stray bytes after the last symbol";
    return false;
  }
  return true;
}

}  // namespace hh
