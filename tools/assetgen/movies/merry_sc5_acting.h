// Timing pieces for the hotspots of scenes 5 and 6: characters that breathe at rest and act
// when tapped, parts that swing about a point other than their joint, loops without a seam and
// keys laid frame by frame where an action must land on an exact frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::movies::acting {

using Offset = kit::motion::Offset;

// One key on every frame from..to: the span's rest placement moved by offset(frame), tweened
// to the next. Used where an action is timed to the frame (a flame dying, a bell swinging).
void keysEach(kit::SpanRef span, int from, int to, const std::function<Offset(int)>& offset);

// The same with whole placements, for keys that also hide the part or fade it.
void placedEach(kit::SpanRef span, int from, int to,
                const std::function<Placement(int, const Placement&)>& placed);

// 0 before frame a, 1 after frame b, eased in between.
double ease(int f, int a, int b);

// `m` sampled on frame f of a stroke laid over frames from..to (rest outside it).
Offset sample(const kit::motion::Motion& m, int from, int to, int f);

// `m` as a loop of `period` frames starting on `from`: u runs 0..(period−1)/period, so playing
// on from the loop's last frame back to `from` shows no seam.
void loopKeys(kit::SpanRef span, const kit::motion::Motion& m, int from, int period);

// The offset that turns a part whose joint is `joint` by `degrees` about `pivot` (a bell on its
// ribbon swinging from the ribbon's top): it turns by the angle and moves round the pivot.
Offset turnedAbout(Point joint, Point pivot, double degrees);

// Both offsets at once: moves and turns added, scales multiplied.
Offset plus(const Offset& a, const Offset& b);

// The part placed at `p` carried by a whole-body offset `g` about the character's origin
// (a hop, a squash on landing): moved, turned and scaled with the whole group. Exact while
// the group's scale is uniform or the part is not turned, close enough for a squash.
Placement inGroup(const Placement& p, const Offset& g);

// A character's hotspot clip that breathes at rest on a clip of its own (the library idle,
// on frames 1 and `frames`) and acts with the parts of a library clip on frames
// 2..frames−1, keyed frame by frame in the hotspot's frame numbers: each part by its own
// offset, then all of them together by the whole-body offset. The parts sit in the hotspot
// clip itself, so the action is tied to the hotspot's frames.
class Performance {
 public:
  using Timing = std::function<Offset(int)>;

  Performance(const kit::PackBuilder& pb, std::string idle, const std::string& parts, int frames);

  int frames() const { return frames_; }
  // The part's own offset on each frame (a head tossing, a leg kicking).
  void part(const std::string& name, Timing own);
  // The whole body's offset on each frame.
  void whole(Timing all) { whole_ = std::move(all); }
  // Where the character stands in the hotspot clip (default: at its origin).
  void placeAt(const Placement& at) { at_ = at; }
  // A picture on top that rides on the part `follows` (an open mouth drawn in the part's
  // space), shown on frames from..to; `own` moves it further.
  void overlay(const std::string& symbol, const std::string& follows, int from, int to,
               Timing own = {});

  kit::ClipBuilder build() const;

 private:
  struct Piece {
    std::string name, symbol;
    Placement rest;
    Timing own;
  };
  struct Overlay {
    std::string symbol, follows;
    int from, to;
    Timing own;
  };
  Piece& find(const std::string& name);
  const Piece& find(const std::string& name) const;

  std::string idle_;
  int frames_;
  std::vector<Piece> parts_;
  std::vector<Overlay> overlays_;
  Timing whole_;
  Placement at_;
};

// kit::motion::jump crouches over the first 18 % of its stroke and takes off there: the
// stroke from..to whose take-off falls on frame `takeOff` starts on the frame returned.
int jumpFrom(int takeOff, int to);

}  // namespace hh::movies::acting
