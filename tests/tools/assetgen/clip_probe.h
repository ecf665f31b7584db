// Reading a clip's definition as the display would show it: what an instance shows on a frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/pack_data.h"
#include "platform/display/timeline.h"

namespace hh::test {

// What the instance `name` shows on a frame of the clip: its symbol and placement, if any.
struct Shown {
  std::string symbol;
  Placement at;
};

inline std::optional<Shown> shown(const ClipDef& clip, const std::string& name, int frame) {
  for (const LayerDef& layer : clip.layers) {
    for (const SpanDef& s : layer.spans) {
      if (s.name != name || frame < s.first || frame > s.last) continue;
      Span span;
      span.keys = s.keys;
      return Shown{s.symbol, Timeline::placementAt(span, frame)};
    }
  }
  return std::nullopt;
}

// The frames on which the instance is there and visible.
inline std::vector<int> framesShowing(const ClipDef& clip, const std::string& name) {
  std::vector<int> out;
  for (int f = 1; f <= clip.totalFrames; ++f) {
    auto s = shown(clip, name, f);
    if (s && s->at.visible) out.push_back(f);
  }
  return out;
}

}  // namespace hh::test
