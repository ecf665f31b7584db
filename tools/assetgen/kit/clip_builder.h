// Builds a ClipDef: frames, layers (first at the bottom), spans of symbol instances with their
// keys, and stop frames. Keys are kept by frame, so adding a key on a frame that has one
// replaces it; a motion replaces the keys of its range.
#pragma once

#include <string>
#include <vector>

#include "platform/assets/pack_data.h"
#include "tools/assetgen/kit/motion.h"

namespace hh::kit {

class ClipBuilder;

// A handle on one span of a ClipBuilder; stays valid while the builder lives.
class SpanRef {
 public:
  // A key on a frame of the span; `tween`: interpolate from here to the next key.
  SpanRef& key(int frame, const Placement& at, bool tween = true);
  // The motion's keys over frames from..to of the span, moved from the span's rest placement.
  SpanRef& motion(const motion::Motion& m, int from, int to, int keysPerStroke = 4);
  SpanRef& motion(const motion::Motion& m);  // over the whole span
  // The placement the span was created with.
  const Placement& rest() const;
  int first() const;
  int last() const;

 private:
  friend class ClipBuilder;
  SpanRef(ClipBuilder* b, int layer, int span) : b_(b), layer_(layer), span_(span) {}
  ClipBuilder* b_;
  int layer_, span_;
};

class ClipBuilder {
 public:
  explicit ClipBuilder(int frames);

  int frames() const { return frames_; }
  // A new layer on top of the others; returns its index.
  int layer();
  // An instance `name` of `symbol` on frames first..last of a layer, placed at `at`.
  // Spans of a layer must be added in frame order without overlapping.
  SpanRef span(int layer, const std::string& symbol, const std::string& name, int first, int last,
               const Placement& at = {});
  // A new layer holding one instance over the whole clip.
  SpanRef part(const std::string& symbol, const std::string& name, const Placement& at = {});
  // The first span with this instance name; throws kit::Error when there is none.
  SpanRef find(const std::string& name);
  // The clip stops when it enters this frame.
  ClipBuilder& stop(int frame);

  ClipDef build() const;

 private:
  friend class SpanRef;
  struct Entry {
    SpanDef def;
    Placement rest;
    std::vector<Keyframe> keys;  // sorted by frame
  };
  Entry& entry(int layer, int span) { return layers_.at(layer).at(span); }
  void putKey(Entry& e, const Keyframe& k);

  int frames_;
  std::vector<std::vector<Entry>> layers_;
  std::vector<int> stops_;
};

}  // namespace hh::kit
