// Small symbols for test packs: rectangles and clips of named children, written as data.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/assets/pack_data.h"

namespace hh::test {

inline SymbolDef rect(std::string name, double w, double h, Rgba color) {
  SymbolDef s;
  s.kind = SymbolDef::Kind::rect;
  s.name = std::move(name);
  s.rect = RectDef{w, h, color};
  return s;
}

// A child of a test clip: an instance of `symbol` named `name`, placed at (x, y), on frames
// first..last.
struct Child {
  std::string name, symbol;
  double x = 0, y = 0;
  int first = 1, last = 1;
};

// A clip of `frames` frames, one layer per child, stopping on `stops`.
inline SymbolDef clip(std::string name, int frames, const std::vector<Child>& children,
                      std::vector<int> stops = {}) {
  SymbolDef s;
  s.kind = SymbolDef::Kind::clip;
  s.name = std::move(name);
  s.clip.totalFrames = frames;
  s.clip.stopFrames = std::move(stops);
  for (const Child& c : children) {
    Keyframe key{c.first, Placement{.x = c.x, .y = c.y}};
    s.clip.layers.push_back(LayerDef{{SpanDef{c.first, c.last, c.name, c.symbol, {key}}}});
  }
  return s;
}

}  // namespace hh::test
