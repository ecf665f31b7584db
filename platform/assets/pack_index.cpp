/*
 * Turns the symbols of a PackData into a JSON index and back, leaving the blobs alone. Writing
 * goes from indexToJson through symbolJson to one helper per kind of data, which packs ops, paints
 * and keys into flat number arrays. Reading mirrors it: indexFromJson wraps each JSON object in a
 * Fields, which checks presence and form, and the read functions then check the numbers before
 * casting them. The order of numbers in a flat array is known only to its writer and its reader
 * here, so the two change together. An error text starts at the innermost field and gains its
 * place on the way out.
 */
#include "platform/assets/pack_index.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "platform/assets/pack_limits.h"

namespace hh {
namespace {

using Json = nlohmann::json;
using std::to_string;

// Numbers per key: frame, x, y, scaleX, scaleY, rotation, alpha, visible, tween. flatKeys has to
// push exactly this many, since readKeys finds the next key by stepping this far.
constexpr std::size_t kKeyWidth = 9;
// Numbers ahead of a paint's gradient stops: kind, color, x0, y0, x1, y1, r. The first stop's
// offset is therefore item 7 and its colour item 8.
constexpr std::size_t kPaintHead = 7;

// Indexed by the value of SymbolDef::Kind, so the order must match the enum. symbolJson and
// readKind both take font as the last kind; a kind added after it needs a name here and a new
// bound in both.
const char* kKindNames[] = {"shape", "clip", "text", "rect", "sound", "font"};

// Whole numbers are written without a fraction, which keeps the index small.
Json num(double v) {
  // Below 9e15 a double holds each whole number exactly and the cast to 64 bits cannot overflow.
  // So 24.0 is written as 24, while 0.5 and larger values stay floating point.
  if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 9e15) {
    return Json(static_cast<std::int64_t>(v));
  }
  return Json(v);  // a non-finite value is written as null, which the reader refuses
}

// A paint with two stops gives 7 + 2 * 2 = 11 numbers. No stop count is stored; readPaint derives
// it from the length.
Json flatPaint(const Paint& p) {
  Json a =
      Json::array({int(p.kind), p.color, num(p.x0), num(p.y0), num(p.x1), num(p.y1), num(p.r)});
  for (const GradientStop& s : p.stops) {
    a.push_back(num(s.offset));
    a.push_back(s.color);
  }
  return a;
}

// The kind leads each op and tells readOps how many numbers follow: 2, 6 or none. A move to (10,
// 20) and a close become 0 10 20 3.
Json flatOps(const std::vector<PathOp>& ops) {
  Json a = Json::array();
  for (const PathOp& op : ops) {
    a.push_back(int(op.kind));
    switch (op.kind) {
      case PathOp::move:
      case PathOp::line:
        a.push_back(num(op.x1));
        a.push_back(num(op.y1));
        break;
      case PathOp::cubic:
        for (double v : {op.x1, op.y1, op.x2, op.y2, op.x3, op.y3}) a.push_back(num(v));
        break;
      case PathOp::close:
        break;
    }
  }
  return a;
}

// The keys follow each other without separators, so three keys give 27 numbers.
Json flatKeys(const std::vector<Keyframe>& keys) {
  Json a = Json::array();
  for (const Keyframe& k : keys) {
    const Placement& p = k.at;
    for (double v : {double(k.frame), p.x, p.y, p.scaleX, p.scaleY, p.rotation, p.alpha}) {
      a.push_back(num(v));
    }
    // The flags go in as numbers, because Fields::flat refuses an array that holds a JSON boolean.
    a.push_back(p.visible ? 1 : 0);
    a.push_back(k.tween ? 1 : 0);
  }
  return a;
}

// Fields at their plain value are left out to save space; readShape asks for them as optional and
// keeps the defaults of Path.
Json shapeJson(const ShapeData& shape) {
  Json paths = Json::array();
  for (const Path& p : shape.paths) {
    Json j = {{"ops", flatOps(p.ops)}};
    // Having no fill is told by the missing field, since readPaint does not accept kind 0.
    if (p.fill.kind != Paint::none) j["fill"] = flatPaint(p.fill);
    // Either value alone brings both out, so a width of 2 with colour 0 survives the round trip.
    if (p.stroke != 0 || p.strokeWidth != 0) {
      j["stroke"] = p.stroke;
      j["width"] = num(p.strokeWidth);
    }
    if (p.evenOdd) j["evenOdd"] = true;
    paths.push_back(std::move(j));
  }
  return paths;
}

// Adds to the symbol's own object instead of nesting a new one, so these keys stand beside "name"
// and "kind".
void addClip(const ClipDef& clip, Json& j) {
  j["frames"] = clip.totalFrames;
  j["stops"] = clip.stopFrames;
  Json layers = Json::array();
  for (const LayerDef& layer : clip.layers) {
    Json spans = Json::array();
    for (const SpanDef& s : layer.spans) {
      // The library reads a list of pairs that each start with a string as an object, so this
      // appends one object per span.
      spans.push_back({{"first", s.first},
                       {"last", s.last},
                       {"name", s.name},
                       {"symbol", s.symbol},
                       {"keys", flatKeys(s.keys)}});
    }
    layers.push_back(std::move(spans));
  }
  j["layers"] = std::move(layers);
}

Json symbolJson(const SymbolDef& s) {
  // Guards the lookup in kKindNames against a value outside the enum. Such a symbol is written as
  // "unknown" with no further fields, and readKind refuses that name.
  bool known = s.kind >= SymbolDef::Kind::shape && s.kind <= SymbolDef::Kind::font;
  Json j = {{"name", s.name}, {"kind", known ? kKindNames[int(s.kind)] : "unknown"}};
  switch (s.kind) {
    case SymbolDef::Kind::shape:
      j["paths"] = shapeJson(s.shapeData);
      break;
    case SymbolDef::Kind::clip:
      addClip(s.clip, j);
      break;
    case SymbolDef::Kind::text:
      j["text"] = s.text.text;
      j["font"] = s.text.format.font;
      j["size"] = num(s.text.format.size);
      j["bold"] = s.text.format.bold;
      j["color"] = s.text.format.color;
      break;
    case SymbolDef::Kind::rect:
      j["w"] = num(s.rect.w);
      j["h"] = num(s.rect.h);
      j["color"] = s.rect.color;
      break;
    case SymbolDef::Kind::sound:
      j["blob"] = s.blob;
      j["stream"] = s.stream;
      break;
    case SymbolDef::Kind::font:
      j["blob"] = s.blob;
      j["bold"] = s.bold;
      j["face"] = s.fontName;
      break;
  }
  return j;
}

// ---- reading ----

std::string show(double v) {
  // For error texts. Whole values keep all their digits: 4294967296 would leave the stream as
  // 4.29497e+09, which hides that it is one too large for a colour.
  if (std::isfinite(v) && v == std::trunc(v) && std::abs(v) < 1e15) {
    return to_string(static_cast<long long>(v));
  }
  std::ostringstream os;
  os << v;
  return os.str();
}

// Each reader returns false with `err` describing the field; callers add where it is.
class Fields {
 public:
  // Both references are kept, so the object and the string must outlive this reader. The callers
  // check that obj is a JSON object first.
  Fields(const Json& obj, std::string& err) : obj_(obj), err_(err) {}

  // nullptr when absent; `required` absent fields are an error.
  const Json* get(const char* key, bool required) {
    auto it = obj_.find(key);
    // A field that holds null counts as present, so it fails the form check even where the field
    // is optional.
    if (it != obj_.end()) return &*it;
    if (required) err_ = std::string("field \"") + key + "\" is missing";
    return nullptr;
  }

  bool string(const char* key, std::string& out, bool required = true) {
    const Json* v = get(key, required);
    // An absent optional field succeeds and leaves `out` at its default. For a required one, get
    // has already set the error.
    if (!v) return !required;
    if (!v->is_string()) return wrong(key, "a string");
    out = v->get<std::string>();
    return true;
  }

  bool boolean(const char* key, bool& out, bool required = true) {
    const Json* v = get(key, required);
    if (!v) return !required;
    if (!v->is_boolean()) return wrong(key, "true or false");
    out = v->get<bool>();
    return true;
  }

  bool number(const char* key, double& out, bool required = true) {
    const Json* v = get(key, required);
    if (!v) return !required;
    // Accepts integers as well as fractions, which it must, since num writes 24.0 as 24.
    if (!v->is_number()) return wrong(key, "a number");
    out = v->get<double>();
    if (!std::isfinite(out)) return wrong(key, "a finite number");
    return true;
  }

  bool integer(const char* key, int& out) {
    double d = 0;
    if (!number(key, d)) return false;
    // A double holds each int exactly, so nothing is lost on the way through it. The range is
    // checked before the cast, which would be undefined outside it. 24.0 passes, 2.5 does not.
    if (d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
      err_ = std::string("field \"") + key + "\" is " + show(d) + ", not a whole number";
      return false;
    }
    out = static_cast<int>(d);
    return true;
  }

  bool color(const char* key, Rgba& out, bool required = true) {
    double d = 0;
    // Absence is settled here because the call to number below treats the field as required.
    if (!get(key, required)) return !required;
    if (!number(key, d)) return false;
    // The colour fills all 32 bits, so it goes through a double and not through integer, which
    // would refuse anything above 0x7fffffff.
    if (d != std::trunc(d) || d < 0 || d > 0xffffffffu) {
      err_ = std::string("field \"") + key + "\" is " + show(d) + ", not a colour 0xRRGGBBAA";
      return false;
    }
    out = static_cast<Rgba>(d);
    return true;
  }

  bool array(const char* key, const Json*& out, bool required = true) {
    // `out` points into the parsed index and is no copy; it is null after a success when an
    // optional field is absent.
    out = get(key, required);
    if (!out) return !required;
    if (!out->is_array()) return wrong(key, "an array");
    return true;
  }

  // An array of finite numbers.
  bool flat(const char* key, std::vector<double>& out, bool required = true) {
    const Json* a = nullptr;
    if (!array(key, a, required)) return false;
    // An absent optional array leaves `out` empty, the same as an empty one; a caller that must
    // tell them apart asks the object itself, as readShape does for "fill".
    if (!a) return true;
    out.reserve(a->size());
    for (std::size_t i = 0; i < a->size(); ++i) {
      const Json& v = (*a)[i];
      if (!v.is_number() || !std::isfinite(v.get<double>())) {
        err_ =
            std::string("field \"") + key + "\": item " + to_string(i) + " is not a finite number";
        return false;
      }
      out.push_back(v.get<double>());
    }
    return true;
  }

  // Returns false so that a reader can set the message and leave in one statement.
  bool fail(std::string what) {
    err_ = std::move(what);
    return false;
  }

 private:
  bool wrong(const char* key, const char* expected) {
    err_ = std::string("field \"") + key + "\" should be " + expected;
    return false;
  }

  const Json& obj_;
  std::string& err_;
};

// Both ends are included. NaN fails the comparison with itself and infinity fails the range, so a
// value that passes can be cast to a type that covers lo to hi.
bool whole(double v, double lo, double hi) {
  return v == std::trunc(v) && v >= lo && v <= hi;
}

bool readPaint(const std::vector<double>& a, Paint& p, std::string& why) {
  // 7 numbers are a paint without stops and 9 have one stop; 8 would leave an offset without its
  // colour.
  if (a.size() < kPaintHead || (a.size() - kPaintHead) % 2 != 0) {
    why = "has " + to_string(a.size()) + " numbers, expected 7 and then pairs";
    return false;
  }
  if (!whole(a[0], 1, 3)) {
    why = "has kind " + show(a[0]) + " (expected 1 solid, 2 linear or 3 radial)";
    return false;
  }
  p.kind = static_cast<Paint::Kind>(int(a[0]));
  // Visits just the items that are colours: 1, then 8, 10, 12 and so on. With 11 numbers it checks
  // items 1, 8 and 10, so the casts below are in range.
  for (std::size_t i = 1; i < a.size(); i = i == 1 ? kPaintHead + 1 : i + 2) {
    if (!whole(a[i], 0, 0xffffffffu)) {
      why = "has item " + to_string(i) + " = " + show(a[i]) + ", not a colour";
      return false;
    }
  }
  p.color = static_cast<Rgba>(a[1]);
  p.x0 = a[2], p.y0 = a[3], p.x1 = a[4], p.y1 = a[5], p.r = a[6];
  for (std::size_t i = kPaintHead; i < a.size(); i += 2) {
    p.stops.push_back(GradientStop{a[i], static_cast<Rgba>(a[i + 1])});
  }
  return true;
}

bool readOps(const std::vector<double>& a, std::vector<PathOp>& ops, std::string& why) {
  // The step depends on the op, so it is taken at the end of the body. For 0 10 20 3 the index
  // goes 0, 3, 4 and stops.
  for (std::size_t i = 0; i < a.size();) {
    if (!whole(a[i], 0, 3)) {
      why = "item " + to_string(i) + " = " + show(a[i]) + " is not an op (0 to 3)";
      return false;
    }
    PathOp op;
    op.kind = static_cast<PathOp::Kind>(int(a[i]));
    std::size_t args = op.kind == PathOp::cubic ? 6 : op.kind == PathOp::close ? 0 : 2;
    // i is below the size, so the subtraction cannot wrap. For 2 1 1 a cubic wants 6 numbers and
    // finds 2.
    if (a.size() - i - 1 < args) {
      why = "the op at item " + to_string(i) + " is cut short";
      return false;
    }
    // After a close at the very end this points one past the last number, which is allowed as long
    // as it is not read; a close has no arguments.
    const double* v = a.data() + i + 1;
    if (args >= 2) op.x1 = v[0], op.y1 = v[1];
    if (args == 6) op.x2 = v[2], op.y2 = v[3], op.x3 = v[4], op.y3 = v[5];
    ops.push_back(op);
    i += 1 + args;
  }
  return true;
}

bool readShape(Fields& f, ShapeData& shape, std::string& err) {
  const Json* paths = nullptr;
  if (!f.array("paths", paths)) return false;
  for (std::size_t i = 0; i < paths->size(); ++i) {
    const Json& pj = (*paths)[i];
    std::string why;
    // Puts the path's number before the message and returns false, so each failure below is a
    // single return.
    auto inPath = [&](std::string what) {
      err = "path " + to_string(i) + ": " + what;
      return false;
    };
    if (!pj.is_object()) return inPath("is not an object");
    // The path's fields report into `why`, not `err`, so that inPath can build the full message
    // from it.
    Fields pf(pj, why);
    Path path;
    std::vector<double> ops, fill;
    if (!pf.flat("ops", ops) || !pf.flat("fill", fill, false) ||
        !pf.color("stroke", path.stroke, false) || !pf.number("width", path.strokeWidth, false) ||
        !pf.boolean("evenOdd", path.evenOdd, false)) {
      return inPath(why);
    }
    if (!readOps(ops, path.ops, why)) return inPath("field \"ops\": " + why);
    // Asks for the field itself, since `fill` is empty both when it is absent and when it is [].
    // The first means no fill; the second is refused for having fewer than 7 numbers.
    if (pj.contains("fill") && !readPaint(fill, path.fill, why)) {
      return inPath("field \"fill\" " + why);
    }
    shape.paths.push_back(std::move(path));
  }
  // The bounds are not stored in the index, so they are computed once all paths are in place.
  shape.computeBounds();
  return true;
}

bool readKeys(const std::vector<double>& a, std::vector<Keyframe>& keys, std::string& why) {
  // An empty array passes and gives a span without keys.
  if (a.size() % kKeyWidth != 0) {
    why = "field \"keys\" has " + to_string(a.size()) + " numbers, not a multiple of 9";
    return false;
  }
  for (std::size_t i = 0; i < a.size(); i += kKeyWidth) {
    const double* v = a.data() + i;
    // Only the frame and the two flags need a check here; flat has already made sure that the rest
    // are finite.
    if (!whole(v[0], std::numeric_limits<int>::min(), std::numeric_limits<int>::max()) ||
        !whole(v[7], 0, 1) || !whole(v[8], 0, 1)) {
      why = "key " + to_string(i / kKeyWidth) +
            " has a frame that is not a whole number or a flag that is not 0 or 1";
      return false;
    }
    Keyframe k;
    k.frame = static_cast<int>(v[0]);
    // The values go in by position, in the order flatKeys writes them.
    k.at = Placement{v[1], v[2], v[3], v[4], v[5], v[6], v[7] != 0};
    k.tween = v[8] != 0;
    keys.push_back(k);
  }
  return true;
}

bool readSpan(const Json& sj, SpanDef& span, std::string& why) {
  if (!sj.is_object()) {
    why = "is not an object";
    return false;
  }
  Fields f(sj, why);
  std::vector<double> keys;
  // The chain stops at the first failure, so `why` describes that one. readKeys comes last because
  // it needs the array that flat fills.
  return f.integer("first", span.first) && f.integer("last", span.last) &&
         f.string("name", span.name) && f.string("symbol", span.symbol) && f.flat("keys", keys) &&
         readKeys(keys, span.keys, why);
}

bool readClip(Fields& f, ClipDef& clip, std::string& err) {
  const Json* layers = nullptr;
  std::vector<double> stops;
  if (!f.integer("frames", clip.totalFrames) || !f.flat("stops", stops) ||
      !f.array("layers", layers)) {
    return false;
  }
  for (double s : stops) {
    // The stops arrive as doubles from flat, so each must be proved a whole int before it is cast.
    if (!whole(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())) {
      return f.fail("field \"stops\" holds " + show(s) + ", not a frame number");
    }
    clip.stopFrames.push_back(static_cast<int>(s));
  }
  // Checked before any layer is read, so an oversized clip costs no work.
  if (layers->size() > packLimits::maxLayers) {
    return f.fail("has " + to_string(layers->size()) + " layers (at most " +
                  to_string(packLimits::maxLayers) + ")");
  }
  for (std::size_t l = 0; l < layers->size(); ++l) {
    const Json& lj = (*layers)[l];
    if (!lj.is_array()) return f.fail("layer " + to_string(l) + " is not an array of spans");
    LayerDef layer;
    for (std::size_t s = 0; s < lj.size(); ++s) {
      SpanDef span;
      std::string why;
      if (!readSpan(lj[s], span, why)) {
        // `why` names the field within the span; this adds the place, and indexFromJson puts the
        // symbol in front.
        err = "span " + to_string(s) + " of layer " + to_string(l) + ": " + why;
        return false;
      }
      layer.spans.push_back(std::move(span));
    }
    clip.layers.push_back(std::move(layer));
  }
  return true;
}

bool readKind(const std::string& name, SymbolDef::Kind& kind) {
  for (int k = 0; k <= int(SymbolDef::Kind::font); ++k) {
    // The match is exact, and the position found is the enum value: "rect" is found at 3.
    if (name == kKindNames[k]) {
      kind = static_cast<SymbolDef::Kind>(k);
      return true;
    }
  }
  return false;
}

bool readSymbol(const Json& j, SymbolDef& s, std::string& err) {
  if (!j.is_object()) {
    err = "is not an object";
    return false;
  }
  Fields f(j, err);
  std::string kind;
  // The name is read first so that indexFromJson can use it in the message when a later field
  // fails.
  if (!f.string("name", s.name) || !f.string("kind", kind)) return false;
  if (!readKind(kind, s.kind)) return f.fail("has an unknown kind \"" + kind + "\"");
  switch (s.kind) {
    case SymbolDef::Kind::shape:
      return readShape(f, s.shapeData, err);
    case SymbolDef::Kind::clip:
      return readClip(f, s.clip, err);
    case SymbolDef::Kind::text:
      return f.string("text", s.text.text) && f.string("font", s.text.format.font) &&
             f.number("size", s.text.format.size) && f.boolean("bold", s.text.format.bold) &&
             f.color("color", s.text.format.color);
    case SymbolDef::Kind::rect:
      return f.number("w", s.rect.w) && f.number("h", s.rect.h) && f.color("color", s.rect.color);
    case SymbolDef::Kind::sound:
      return f.string("blob", s.blob) && f.boolean("stream", s.stream);
    case SymbolDef::Kind::font:
      return f.string("blob", s.blob) && f.boolean("bold", s.bold) && f.string("face", s.fontName);
  }
  return false;
}

}  // namespace

// "fps", "movie" and "root" are written even when empty, because indexFromJson requires them. The
// container version and the blobs are not part of the index.
nlohmann::json indexToJson(const PackData& pack) {
  Json symbols = Json::array();
  for (const SymbolDef& s : pack.symbols) symbols.push_back(symbolJson(s));
  return Json{{"fps", num(pack.fps)},
              {"movie", pack.movie},
              {"root", pack.rootSymbol},
              {"symbols", std::move(symbols)}};
}

// Symbols are added to those already in `out`, so it should start out empty. After a failure it
// keeps what was read up to then.
bool indexFromJson(const nlohmann::json& index, PackData& out, std::string& error) {
  if (!index.is_object()) {
    error = "the index is not a JSON object";
    return false;
  }
  Fields f(index, error);
  const Json* symbols = nullptr;
  if (!f.number("fps", out.fps) || !f.string("movie", out.movie) ||
      !f.string("root", out.rootSymbol) || !f.array("symbols", symbols)) {
    error = "index: " + error;
    return false;
  }
  // The limit comes before the reserve, so the file's own count cannot ask for more memory than
  // maxSymbols entries.
  if (symbols->size() > packLimits::maxSymbols) {
    error = "too many symbols (" + to_string(symbols->size()) + ", at most " +
            to_string(packLimits::maxSymbols) + ")";
    return false;
  }
  out.symbols.reserve(symbols->size());
  for (std::size_t i = 0; i < symbols->size(); ++i) {
    SymbolDef s;
    std::string why;
    if (!readSymbol((*symbols)[i], s, why)) {
      // Without a name, or when the name itself could not be read, the position in the array
      // stands in for it.
      error = "symbol " + (s.name.empty() ? to_string(i) : s.name) + ": " + why;
      return false;
    }
    out.symbols.push_back(std::move(s));
  }
  return true;
}

}  // namespace hh
