/*
 * Collects a clip as layers of spans, each entry holding its definition, rest placement and keys,
 * and copies them into a ClipDef on build. A SpanRef stores the builder's address and two indexes
 * and looks its entry up on every call, so it survives growth of the vectors but does not follow a
 * builder that is moved. Frames count from 1, and both ends of a range are included. Range faults
 * throw before anything is changed.
 */
#include "tools/assetgen/kit/clip_builder.h"

#include <algorithm>

#include "tools/assetgen/kit/error.h"

namespace hh::kit {

SpanRef& SpanRef::key(int frame, const Placement& at, bool tween) {
  auto& e = b_->entry(layer_, span_);
  if (frame < e.def.first || frame > e.def.last) {
    throw Error("clip: key at frame " + std::to_string(frame) + " outside the span of \"" +
                e.def.name + "\"");
  }
  b_->putKey(e, Keyframe{frame, at, tween});
  return *this;
}

SpanRef& SpanRef::motion(const motion::Motion& m, int from, int to, int keysPerStroke) {
  auto& e = b_->entry(layer_, span_);
  if (from < e.def.first || to > e.def.last || to < from) {
    throw Error("clip: motion of \"" + e.def.name + "\" on frames " + std::to_string(from) + ".." +
                std::to_string(to) + " outside its span");
  }
  // Old keys in the range go first, since the motion need not put a key on every frame and
  // leftovers would disturb it. Keys outside the range stay. The new ones are built from the rest
  // placement, not from the keys just removed.
  std::erase_if(e.keys, [&](const Keyframe& k) { return k.frame >= from && k.frame <= to; });
  for (const Keyframe& k : motion::keys(e.rest, from, to, m, keysPerStroke)) b_->putKey(e, k);
  return *this;
}

SpanRef& SpanRef::motion(const motion::Motion& m) {
  return motion(m, first(), last());
}

// The reference points into the builder's storage: copy the placement before adding another span
// to the same layer, which may move the entries.
const Placement& SpanRef::rest() const {
  return b_->entry(layer_, span_).rest;
}

int SpanRef::first() const {
  return b_->entry(layer_, span_).def.first;
}

int SpanRef::last() const {
  return b_->entry(layer_, span_).def.last;
}

ClipBuilder::ClipBuilder(int frames) : frames_(frames) {
  if (frames < 1) throw Error("clip: needs at least one frame");
}

int ClipBuilder::layer() {
  layers_.emplace_back();
  return int(layers_.size()) - 1;
}

SpanRef ClipBuilder::span(int layer, const std::string& symbol, const std::string& name, int first,
                          int last, const Placement& at) {
  auto& spans = layers_.at(layer);
  if (first < 1 || last > frames_ || last < first) {
    throw Error("clip: span \"" + name + "\" on frames " + std::to_string(first) + ".." +
                std::to_string(last) + " outside 1.." + std::to_string(frames_));
  }
  // Comparing with the last span is enough because spans arrive in frame order: after one on 1..10
  // the next may start at 11 at the earliest.
  if (!spans.empty() && spans.back().def.last >= first) {
    throw Error("clip: span \"" + name + "\" overlaps the span before it on its layer");
  }
  Entry e;
  e.def.first = first;
  e.def.last = last;
  e.def.name = name;
  e.def.symbol = symbol;
  e.rest = at;
  // The rest placement is held, not tweened, until the next key; a key set later on this frame
  // replaces it.
  e.keys.push_back(Keyframe{first, at, false});
  spans.push_back(std::move(e));
  return SpanRef(this, layer, int(spans.size()) - 1);
}

SpanRef ClipBuilder::part(const std::string& symbol, const std::string& name, const Placement& at) {
  return span(layer(), symbol, name, 1, frames_, at);
}

// Searches from the bottom layer up and by frame within a layer, so of several spans sharing a
// name the lowest, earliest one is found.
SpanRef ClipBuilder::find(const std::string& name) {
  for (std::size_t l = 0; l < layers_.size(); ++l) {
    for (std::size_t s = 0; s < layers_[l].size(); ++s) {
      if (layers_[l][s].def.name == name) return SpanRef(this, int(l), int(s));
    }
  }
  throw Error("clip: no span named \"" + name + "\"");
}

ClipBuilder& ClipBuilder::stop(int frame) {
  if (frame < 1 || frame > frames_) throw Error("clip: stop frame outside the clip");
  // Stop frames are kept sorted and without duplicates, whatever order they are given in.
  if (std::find(stops_.begin(), stops_.end(), frame) == stops_.end()) stops_.push_back(frame);
  std::sort(stops_.begin(), stops_.end());
  return *this;
}

void ClipBuilder::putKey(Entry& e, const Keyframe& k) {
  // The binary search relies on the keys being sorted, and inserting at its result keeps them so.
  // With keys on 1 and 10, a key for 5 goes in before 10, while one for 10 overwrites.
  auto it = std::lower_bound(e.keys.begin(), e.keys.end(), k.frame,
                             [](const Keyframe& a, int f) { return a.frame < f; });
  if (it != e.keys.end() && it->frame == k.frame) {
    *it = k;
  } else {
    e.keys.insert(it, k);
  }
}

ClipDef ClipBuilder::build() const {
  ClipDef c;
  c.totalFrames = frames_;
  c.stopFrames = stops_;
  for (const auto& spans : layers_) {
    LayerDef layer;
    for (const Entry& e : spans) {
      SpanDef s = e.def;
      s.keys = e.keys;
      // A span always starts with a key on its first frame: the rest placement, unless a
      // motion has put one there.
      if (s.keys.empty() || s.keys.front().frame != s.first) {
        s.keys.insert(s.keys.begin(), Keyframe{s.first, e.rest, false});
      }
      layer.spans.push_back(std::move(s));
    }
    c.layers.push_back(std::move(layer));
  }
  return c;
}

}  // namespace hh::kit
