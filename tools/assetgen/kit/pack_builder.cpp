/*
 * Collects named symbols into one library pack and one pack per movie, refusing bad entries as
 * they arrive. All registrations go through add(), which guards the name and records the symbol's
 * position and origin; the caller then fills in the content. A movie's builder is owned by the
 * library's and points back to it, so lookups that miss in the movie go on to the library.
 * References between symbols are not looked at until check(), which is therefore run once
 * everything is registered.
 */
#include "tools/assetgen/kit/pack_builder.h"

#include <cmath>

#include "platform/assets/pack_validate.h"
#include "tools/assetgen/kit/error.h"

namespace hh::kit {
namespace {

// How far art may stray past its origin line: half a standard outline and a little more.
constexpr double kSlack = 4;

void checkOrigin(const std::string& name, const ShapeData& s, Origin o) {
  const Rect& b = s.bounds;
  // Without bounds there is nothing to measure, and a joint may lie anywhere in or beside its art.
  if (b.empty || o == Origin::joint) return;
  bool ok = true;
  switch (o) {
    case Origin::topLeft:
      ok = b.x >= -kSlack && b.y >= -kSlack;
      break;
    case Origin::feet:
      ok = std::abs(b.bottom()) <= kSlack && b.x < 0 && b.right() > 0;
      break;
    case Origin::centre:
      // b.x + b.right() is twice the distance of the middle from the origin, so the middle may be
      // off by an eighth of the size: art 100 wide just passes when it reaches from -62.5 to 37.5.
      ok = b.x < 0 && b.right() > 0 && b.y < 0 && b.bottom() > 0 &&
           std::abs(b.x + b.right()) <= 0.25 * b.w && std::abs(b.y + b.bottom()) <= 0.25 * b.h;
      break;
    case Origin::top:
      ok = std::abs(b.y) <= kSlack && b.x < 0 && b.right() > 0;
      break;
    case Origin::joint:
      break;
  }
  if (!ok) {
    throw Error("symbol " + name + ": art (" + std::to_string(b.x) + ", " + std::to_string(b.y) +
                ", " + std::to_string(b.w) + " x " + std::to_string(b.h) +
                ") does not sit on its origin (" + originName(o) + ")");
  }
}

}  // namespace

const char* originName(Origin o) {
  switch (o) {
    case Origin::topLeft:
      return "topLeft";
    case Origin::feet:
      return "feet";
    case Origin::centre:
      return "centre";
    case Origin::top:
      return "top";
    case Origin::joint:
      return "joint";
  }
  return "?";
}

PackBuilder::PackBuilder() : PackBuilder(nullptr) {}

PackBuilder::PackBuilder(const PackBuilder* library) : library_(library) {
  pack_.fps = 24;
}

// Returns the new, still empty symbol, which callers fill before anything else is added. For a
// movie has() also asks the library, but the library does not ask its movies; check() catches a
// clash that arises that way.
SymbolDef& PackBuilder::add(const std::string& name, SymbolDef::Kind kind, Origin origin) {
  if (name.empty()) throw Error("a symbol needs a name");
  if (has(name)) throw Error("symbol " + name + ": the name is taken");
  // The index keeps positions rather than pointers, so it stays right while the symbol list grows.
  index_[name] = pack_.symbols.size();
  origins_[name] = origin;
  SymbolDef& s = pack_.symbols.emplace_back();
  s.kind = kind;
  s.name = name;
  return s;
}

void PackBuilder::shape(const std::string& name, ShapeData data, Origin origin) {
  // The origin test reads the bounds, so they are computed first. Both steps come before add(), so
  // a rejected picture leaves no entry behind.
  data.computeBounds();
  checkOrigin(name, data, origin);
  add(name, SymbolDef::Kind::shape, origin).shapeData = std::move(data);
}

void PackBuilder::clip(const std::string& name, ClipDef clip, Origin origin) {
  add(name, SymbolDef::Kind::clip, origin).clip = std::move(clip);
}

void PackBuilder::clip(const std::string& name, const ClipBuilder& clip, Origin origin) {
  this->clip(name, clip.build(), origin);
}

void PackBuilder::text(const std::string& name, TextDef text) {
  add(name, SymbolDef::Kind::text, Origin::topLeft).text = std::move(text);
}

void PackBuilder::rect(const std::string& name, RectDef rect) {
  add(name, SymbolDef::Kind::rect, Origin::topLeft).rect = rect;
}

void PackBuilder::sound(const std::string& name, std::vector<std::uint8_t> ogg, bool stream) {
  SymbolDef& s = add(name, SymbolDef::Kind::sound, Origin::topLeft);
  s.blob = name;
  s.stream = stream;
  // Sounds and fonts share this map; since add() has refused taken names, no blob can replace
  // another.
  pack_.blobs[name] = std::move(ogg);
}

void PackBuilder::font(const std::string& name, std::vector<std::uint8_t> ttf, bool bold,
                       const std::string& face) {
  SymbolDef& s = add(name, SymbolDef::Kind::font, Origin::topLeft);
  s.blob = name;
  s.bold = bold;
  s.fontName = face;
  pack_.blobs[name] = std::move(ttf);
}

PackBuilder& PackBuilder::movie(const std::string& name, const std::string& root) {
  if (library_) throw Error("movie " + name + ": movies belong to the library's builder");
  if (name.empty()) throw Error("a movie needs a name");
  // A second call with the same name gets the same builder back, and the root given last replaces
  // the earlier one. The root is only recorded here, so its clip may be registered later.
  auto& m = movies_[name];
  if (!m) {
    // The constructor that takes a library is private, which rules out std::make_unique.
    m.reset(new PackBuilder(this));
    m->pack_.movie = name;
  }
  m->pack_.rootSymbol = root;
  return *m;
}

bool PackBuilder::has(const std::string& name) const {
  return index_.contains(name) || (library_ && library_->has(name));
}

const SymbolDef* PackBuilder::find(const std::string& name) const {
  if (auto it = index_.find(name); it != index_.end()) return &pack_.symbols[it->second];
  return library_ ? library_->find(name) : nullptr;
}

Origin PackBuilder::origin(const std::string& name) const {
  if (auto it = origins_.find(name); it != origins_.end()) return it->second;
  // A movie leaves the final answer to the library, which also throws for it when the name is
  // unknown there.
  if (library_) return library_->origin(name);
  throw Error("symbol " + name + " is not registered");
}

void PackBuilder::checkOne() const {
  const std::string where = pack_.movie.empty() ? "library" : "movie " + pack_.movie;
  std::string error;
  if (!validatePack(pack_, error)) throw Error(where + ": " + error);
  for (const SymbolDef& s : pack_.symbols) {
    if (s.kind != SymbolDef::Kind::clip) continue;
    for (const LayerDef& layer : s.clip.layers) {
      for (const SpanDef& span : layer.spans) {
        // has() includes the library, so a movie's span may name a library symbol, while a library
        // span cannot name a movie's.
        if (!has(span.symbol)) {
          throw Error(where + ": symbol " + s.name + ": span \"" + span.name +
                      "\" names the unknown symbol " + span.symbol);
        }
      }
    }
  }
}

void PackBuilder::check() const {
  checkOne();
  for (const auto& [name, movie] : movies_) {
    // A library symbol registered after the movie's symbol of the same name passed add(); it is
    // caught here.
    for (const SymbolDef& s : movie->pack_.symbols) {
      if (index_.contains(s.name)) {
        throw Error("movie " + name + ": symbol " + s.name + " is also a library symbol");
      }
    }
    movie->checkOne();
  }
}

}  // namespace hh::kit
