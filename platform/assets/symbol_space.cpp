/*
 * Turns pack symbols into shared entries, found by name, and makes display objects from them on
 * request. addPack works in stages on local maps: build entries, resolve span references, measure
 * clips, make timelines. Only then does it touch symbols_ and trackers_, so a refused pack leaves
 * the space as it was. Timelines hold their children's entries in factories that call build(), so
 * nested objects need no lookup by name. Entries of one movie share a Tracker, which build() feeds
 * and liveInstances reads.
 */
#include "platform/assets/symbol_space.h"

#include <algorithm>
#include <cstring>

#include "platform/assets/pack_limits.h"
#include "platform/assets/pack_validate.h"
#include "platform/display/shape.h"

namespace hh {

// What a symbol turns into, built once when its pack is added.
struct SymbolSpace::Entry {
  // Decides which of the content fields below is filled; the others keep their defaults.
  SymbolDef::Kind kind = SymbolDef::Kind::shape;
  std::string name, owner;
  ShapeDataPtr shape;
  TimelinePtr timeline;
  TextDef text;
  RectDef rect;
  SoundPtr sound;
  FontBlob font;
  std::shared_ptr<Tracker> tracker;  // null for the library
  int depth = 1;                     // clips inside clips, this one included
  std::size_t objects = 1;           // most display objects one instance holds at once
};

// Weak references to the objects made from one owner's symbols. Dead ones are swept out as
// the list grows, so that a long song does not pile them up.
struct SymbolSpace::Tracker {
  std::vector<std::weak_ptr<DisplayObject>> made;
  std::size_t sweepAt = 256;

  // Sweeps before adding once the list reaches the threshold. If 300 of 400 references are still
  // alive, the next sweep waits for 600; if 50 are, it waits for 256. Doubling keeps the sweeps
  // rare when many objects live long.
  void record(const DisplayPtr& obj) {
    if (made.size() >= sweepAt) {
      std::erase_if(made, [](const auto& w) { return w.expired(); });
      sweepAt = std::max<std::size_t>(256, 2 * made.size());
    }
    made.push_back(obj);
  }
};

namespace {

using std::to_string;

// Must agree with build(), which returns null for the kinds left out here.
bool displayable(SymbolDef::Kind k) {
  return k == SymbolDef::Kind::shape || k == SymbolDef::Kind::clip || k == SymbolDef::Kind::text ||
         k == SymbolDef::Kind::rect;
}

const char* kindName(SymbolDef::Kind k) {
  return k == SymbolDef::Kind::sound ? "sound" : k == SymbolDef::Kind::font ? "font" : "symbol";
}

std::string ownerName(const std::string& owner) {
  return owner.empty() ? "the library" : "movie " + owner;
}

// TrueType, OpenType (CFF), old Apple TrueType and collections.
bool looksLikeFont(const SharedBytes& b) {
  // The first tag contains zero bytes, so the tags are compared by fixed length; a string compare
  // would stop early.
  static const char* tags[] = {"\x00\x01\x00\x00", "OTTO", "true", "ttcf"};
  if (b.size() < 12) return false;
  for (const char* tag : tags) {
    if (std::memcmp(b.data(), tag, 4) == 0) return true;
  }
  return false;
}

}  // namespace

SymbolSpace::SymbolSpace() = default;
SymbolSpace::~SymbolSpace() = default;

// A pack must be added after the packs whose symbols it uses. The validation at the top is what
// later steps lean on: unique names, blobs present, spans in order.
bool SymbolSpace::addPack(const PackData& pack, const std::string& owner, std::string& error) {
  if (!validatePack(pack, error)) return false;
  auto fail = [&](const std::string& symbol, const std::string& what) {
    error = "symbol " + symbol + ": " + what;
    return false;
  };
  // Clashes with earlier packs are refused whoever owns them. Doubles inside this pack were
  // already caught by validatePack.
  for (const SymbolDef& def : pack.symbols) {
    auto it = symbols_.find(def.name);
    if (it != symbols_.end())
      return fail(def.name, "already defined by " + ownerName(it->second->owner));
  }

  // A further pack for the same owner joins the existing tracker. A new one stays local until the
  // pack is accepted.
  std::shared_ptr<Tracker> tracker;
  if (!owner.empty()) {
    auto it = trackers_.find(owner);
    tracker = it != trackers_.end() ? it->second : std::make_shared<Tracker>();
  }

  // Every symbol of the pack, with what its clip's spans resolve to.
  struct Pending {
    // Borrowed from `pack`, so it is good only during this call.
    const SymbolDef* def = nullptr;
    std::shared_ptr<Entry> entry;
    std::vector<std::vector<std::shared_ptr<const Entry>>> targets;  // per layer, per span
    int mark = 0;  // measuring: 0 not yet, 1 under way, 2 done
  };
  // Map nodes do not move when more are inserted, so the pointers kept in `byEntry` and on the
  // stack below stay valid.
  std::map<std::string, Pending> fresh;
  std::map<const Entry*, Pending*> byEntry;
  for (const SymbolDef& def : pack.symbols) {
    auto e = std::make_shared<Entry>();
    e->kind = def.kind;
    e->name = def.name;
    e->owner = owner;
    e->tracker = tracker;
    std::string why;
    switch (def.kind) {
      case SymbolDef::Kind::shape: {
        // The entry gets its own copy, with the bounds worked out before it is shared.
        auto data = std::make_shared<ShapeData>(def.shapeData);
        data->computeBounds();
        e->shape = std::move(data);
        break;
      }
      case SymbolDef::Kind::text:
        e->text = def.text;
        break;
      case SymbolDef::Kind::rect:
        e->rect = def.rect;
        break;
      case SymbolDef::Kind::sound: {
        // at() finds the blob, since validatePack has checked that it is there.
        const auto& bytes = pack.blobs.at(def.blob);
        // Recordings stream; effects are checked now and decoded when first played.
        e->sound = def.stream ? Sound::streamOgg(def.name, bytes, &why)
                              : Sound::effectOgg(def.name, bytes, &why);
        if (!e->sound) return fail(def.name, "bad sound in blob '" + def.blob + "': " + why);
        break;
      }
      case SymbolDef::Kind::font: {
        const auto& bytes = pack.blobs.at(def.blob);
        if (!looksLikeFont(bytes)) {
          return fail(def.name, "blob '" + def.blob + "' is not a TrueType or OpenType font");
        }
        // A font without a face name of its own goes by its symbol name.
        e->font = FontBlob{def.fontName.empty() ? def.name : def.fontName, def.bold, bytes.copy()};
        break;
      }
      // Clips wait until every entry exists, because a span may name a symbol that comes later in
      // the pack.
      case SymbolDef::Kind::clip:
        break;
    }
    Pending& p = fresh[def.name];
    p.def = &def;
    p.entry = e;
    byEntry[e.get()] = &p;
  }

  auto lookup = [&](const std::string& name) -> std::shared_ptr<const Entry> {
    if (auto it = fresh.find(name); it != fresh.end()) return it->second.entry;
    if (auto it = symbols_.find(name); it != symbols_.end()) return it->second;
    return nullptr;
  };
  for (auto& [name, p] : fresh) {
    if (p.def->kind != SymbolDef::Kind::clip) continue;
    const auto& layers = p.def->clip.layers;
    // `targets` has the same shape as the clip's layers and spans, so the timeline stage can use
    // the same two indexes.
    p.targets.resize(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
      for (std::size_t s = 0; s < layers[l].spans.size(); ++s) {
        const std::string& ref = layers[l].spans[s].symbol;
        const std::string where = "span " + to_string(s) + " of layer " + to_string(l);
        auto target = lookup(ref);
        if (!target) {
          return fail(name, where + " refers to '" + ref +
                                "', which neither this pack nor one added before holds");
        }
        // Refused here so that a timeline's factory never gets null from build().
        if (!displayable(target->kind)) {
          return fail(name, where + " refers to " + kindName(target->kind) + " '" + ref +
                                "', which cannot be shown");
        }
        p.targets[l].push_back(std::move(target));
      }
    }
  }

  // Measures each clip after the clips inside it (depth first, without recursion), which also
  // finds clips that contain themselves.
  for (const SymbolDef& def : pack.symbols) {
    Pending& start = fresh.at(def.name);
    // A clip already measured as part of an earlier one is skipped.
    if (def.kind != SymbolDef::Kind::clip || start.mark != 0) continue;
    struct Frame {
      Pending* p;
      std::size_t layer = 0, span = 0;
    };
    std::vector<Frame> stack{{&start}};
    start.mark = 1;
    while (!stack.empty()) {
      // Fetched anew on each round: push_back may move the frames and pop_back removes this one,
      // so `f` is not used after either.
      Frame& f = stack.back();
      auto& targets = f.p->targets;
      if (f.layer < targets.size()) {
        // Going round the loop again also steps over empty layers.
        if (f.span == targets[f.layer].size()) {
          ++f.layer, f.span = 0;
          continue;
        }
        // The span index moves on before the child is entered, so the walk resumes at the next
        // span. An entry not in `byEntry` comes from an earlier pack and is already measured.
        auto it = byEntry.find(targets[f.layer][f.span++].get());
        if (it == byEntry.end() || it->second->def->kind != SymbolDef::Kind::clip) continue;
        Pending* child = it->second;
        // Mark 1 means the child is still on the stack, so it holds itself. If A holds B, B holds
        // C and C holds B, the stack is A, B, C and the message shows B -> C -> B. Refusing this
        // also keeps entries from owning each other in a circle, which would never be freed.
        if (child->mark == 1) {
          std::string chain = child->def->name;
          for (auto at = std::find_if(stack.begin(), stack.end(),
                                      [&](const Frame& fr) { return fr.p == child; });
               ++at != stack.end();) {
            chain += " -> " + at->p->def->name;
          }
          return fail(child->def->name,
                      "contains itself (" + chain + " -> " + child->def->name + ")");
        }
        if (child->mark == 0) {
          child->mark = 1;
          stack.push_back({child});
        }
        continue;
      }
      // All children are measured by now. Spans of a layer do not overlap, so a layer counts with
      // its largest: layers of {3, 5} and {2} objects give 1 + 5 + 2 = 8. Entries that are not
      // clips keep depth 1, so an empty clip measures 1 and a clip of plain shapes 2.
      Entry& e = *f.p->entry;
      int depth = 0;
      std::size_t objects = 1;
      for (const auto& layer : targets) {
        std::size_t widest = 0;
        for (const auto& t : layer) {
          depth = std::max(depth, t->depth);
          widest = std::max(widest, t->objects);
        }
        // Capped one above the limit, which is enough to fail the check below and keeps the sum
        // small however many layers follow.
        objects = std::min(objects + widest, packLimits::maxInstanceObjects + 1);
      }
      e.depth = depth + 1;
      e.objects = objects;
      if (e.depth > packLimits::maxNesting) {
        return fail(e.name,
                    "clips nest more than " + to_string(packLimits::maxNesting) + " deep in it");
      }
      if (e.objects > packLimits::maxInstanceObjects) {
        return fail(e.name, "one instance would hold more than " +
                                to_string(packLimits::maxInstanceObjects) + " display objects");
      }
      f.p->mark = 2;
      stack.pop_back();
    }
  }

  for (auto& [name, p] : fresh) {
    if (p.def->kind != SymbolDef::Kind::clip) continue;
    const ClipDef& def = p.def->clip;
    // Nothing can fail from here on. A child's timeline may still be unset at this point, which
    // does no harm: its factory holds the entry and build() reads the timeline when it runs.
    auto timeline = std::make_shared<Timeline>();
    timeline->totalFrames = def.totalFrames;
    timeline->stopFrames = def.stopFrames;
    for (std::size_t l = 0; l < def.layers.size(); ++l) {
      Layer layer;
      for (std::size_t s = 0; s < def.layers[l].spans.size(); ++s) {
        const SpanDef& sd = def.layers[l].spans[s];
        // The child's entry, not the space: instances outlive both the pack and the space.
        auto make = [target = p.targets[l][s]] { return build(*target); };
        layer.spans.push_back(Span{sd.first, sd.last, sd.name, std::move(make), sd.keys});
      }
      timeline->layers.push_back(std::move(layer));
    }
    p.entry->timeline = std::move(timeline);
  }

  // The names were checked against symbols_ above, so each emplace inserts.
  for (auto& [name, p] : fresh) symbols_.emplace(name, std::move(p.entry));
  if (tracker) trackers_[owner] = std::move(tracker);
  return true;
}

// Takes the names away, not the objects: instances live on, and clips of other owners that show
// these symbols still hold their entries. Afterwards liveInstances gives nothing for this owner.
// An empty owner removes the library.
void SymbolSpace::removeOwner(const std::string& owner) {
  std::erase_if(symbols_, [&](const auto& kv) { return kv.second->owner == owner; });
  trackers_.erase(owner);
}

bool SymbolSpace::has(const std::string& name) const {
  return symbols_.count(name) != 0;
}

// Works from the entry alone, so timelines can call it after the space is gone. Every object made
// passes through here, nested children included, which is how the tracker learns of them.
DisplayPtr SymbolSpace::build(const Entry& e) {
  DisplayPtr obj;
  switch (e.kind) {
    case SymbolDef::Kind::shape:
      obj = std::make_shared<Shape>(e.shape);
      break;
    case SymbolDef::Kind::clip:
      obj = std::make_shared<Clip>(e.timeline);
      break;
    case SymbolDef::Kind::rect:
      obj = std::make_shared<FilledRect>(e.rect.w, e.rect.h, e.rect.color);
      break;
    case SymbolDef::Kind::text: {
      auto field = std::make_shared<TextField>();
      field->name = e.name;
      field->format = e.text.format;
      field->setText(e.text.text);
      obj = std::move(field);
      break;
    }
    case SymbolDef::Kind::sound:
    case SymbolDef::Kind::font:
      return nullptr;
  }
  obj->name = e.name;
  if (e.tracker) e.tracker->record(obj);
  return obj;
}

// Null for an unknown name and also for a sound or font.
DisplayPtr SymbolSpace::create(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : build(*it->second);
}

// Testing the kind first makes the static cast valid and avoids building an object only to drop
// it.
std::shared_ptr<Clip> SymbolSpace::createClip(const std::string& name) const {
  auto it = symbols_.find(name);
  if (it == symbols_.end() || it->second->kind != SymbolDef::Kind::clip) return nullptr;
  return std::static_pointer_cast<Clip>(build(*it->second));
}

// A symbol of another kind gives null too, as its sound was never set.
SoundPtr SymbolSpace::sound(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second->sound;
}

std::vector<FontBlob> SymbolSpace::fonts() const {
  std::vector<FontBlob> out;
  for (const auto& [name, e] : symbols_) {
    if (e->kind == SymbolDef::Kind::font) out.push_back(e->font);
  }
  return out;
}

// The returned pointers are strong, so objects stay alive as long as the caller keeps the list.
// Library objects are not tracked, so an empty owner gives an empty list.
std::vector<DisplayPtr> SymbolSpace::liveInstances(const std::string& owner) const {
  std::vector<DisplayPtr> out;
  auto it = trackers_.find(owner);
  if (it == trackers_.end()) return out;
  for (const auto& w : it->second->made) {
    if (auto obj = w.lock()) out.push_back(std::move(obj));
  }
  return out;
}

}  // namespace hh
