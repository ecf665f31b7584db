// The authored timeline of a clip: layers of spans, each span the lifetime of one child
// instance from a first to a last frame. Timelines are shared, immutable data.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/display_object.h"

namespace hh {

// The authored placement of a child at one frame of its span.
struct Placement {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
};

// A key of a span's motion. Between a key with `tween` set and the next key, the placement
// is interpolated linearly by frame; otherwise it holds until the next key.
struct Keyframe {
  int frame = 1;  // a frame of the parent clip, within the span
  Placement at;
  bool tween = false;
};

struct Span {
  int first = 1, last = 1;  // frames of the parent clip, inclusive
  std::string name;         // instance name of the child
  // Builds the child in its authored state (a clip at its frame 1, playing).
  std::function<DisplayPtr()> make;
  // At least one key, the first at `first`. The child is placed from them on every frame of
  // the span that they change it on.
  std::vector<Keyframe> keys;
};

struct Layer {
  std::vector<Span> spans;  // sorted, not overlapping
};

struct Timeline {
  int totalFrames = 1;
  std::vector<Layer> layers;  // first layer at the bottom
  // Frames on which a playing clip stops when it enters them (the frame's "stop()").
  std::vector<int> stopFrames;

  // Placement of a span at a frame inside it.
  static Placement placementAt(const Span& span, int frame);
  // The span of a layer covering a frame, or nullptr.
  static const Span* spanAt(const Layer& layer, int frame);
};

using TimelinePtr = std::shared_ptr<const Timeline>;

}  // namespace hh
