// Pieces the two last Merry Christmas scenes (the train ride and the gathering in the square)
// are drawn with: performers keyed frame by frame, and the taps of the things both scenes show
// (houses lighting up, clouds shaking out snow).
//
// A performer is a library character's parts in a hotspot clip. At rest it shows the
// character's idle clip, so that it keeps breathing in a stopped hotspot; while it acts, its
// parts are keyed on every frame from motions of the scene's own timing (a clap landing on a
// given frame), and whole-body motions (a hop, a sway) carry all the parts together about a
// pivot. Keys that the tween between their neighbours gives anyway are left out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/palette.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::movies::merry78 {

// One part of a performer: its instance name, the symbol it shows, its rest placement.
struct PartAt {
  std::string name, symbol;
  Placement rest;
};

// The parts of a library or movie clip (its first span on each layer), at rest.
std::vector<PartAt> partsOf(const kit::PackBuilder& pb, const std::string& clip);
// The parts of a rig at their joints.
std::vector<PartAt> partsOf(const kit::Rig& rig);

// A motion from a function of the progress u (0 to 1 over its frames).
kit::motion::Motion shaped(std::function<kit::motion::Offset(double)> at, int strokes = 4);

double hump(double t);                       // 0 → 1 → 0 over t = 0..1, eased at both ends
double ease(double t);                       // 0 → 1, eased (smoothstep), clamped
double stage(double u, double a, double b);  // 0..1 progress of u through a..b, clamped

class Performer {
 public:
  Performer(std::vector<PartAt> parts, int frames);

  // Shows `symbol` (the idle clip) instead of the parts outside frames from..to.
  Performer& idle(const std::string& symbol, int from, int to);
  // Where the whole figure stands in the clip (and its scale).
  Performer& base(const Placement& at);
  // A motion of one part over frames from..to, added to its other motions.
  Performer& move(const std::string& part, const kit::motion::Motion& m, int from, int to);
  // A motion of the whole figure about `pivot` (figure coordinates) over frames from..to.
  Performer& body(const kit::motion::Motion& m, int from, int to, Point pivot = {});
  // The part shows `symbol` on frames from..to (lit windows, a closed eye).
  Performer& swap(const std::string& part, const std::string& symbol, int from, int to);

  kit::ClipBuilder build() const;
  int frames() const { return frames_; }
  // A point of the figure (figure coordinates) in the clip's coordinates at rest.
  Point toClip(Point figure) const;

 private:
  struct Move {
    std::string part;  // empty: the whole figure
    kit::motion::Motion m;
    int from, to;
    Point pivot;
  };
  struct Swap {
    std::string part, symbol;
    int from, to;
  };
  Placement placementAt(const PartAt& part, int frame) const;

  std::vector<PartAt> parts_;
  int frames_;
  std::string idle_;
  int from_ = 1, to_ = 0;
  Placement base_;
  std::vector<Move> moves_;
  std::vector<Swap> swaps_;
};

// Keys `span` on frames from..to from `at(frame)`, leaving out the keys that the tween between
// the kept ones gives anyway; rotations are kept continuous across ±180°.
void keyFrames(kit::SpanRef span, int from, int to, const std::function<Placement(int)>& at);

// A prop shown on frames from..to only (a puff, a flake): a span of its own layer, placed by
// `at(u)` with u going 0 to 1 over the span.
kit::SpanRef prop(kit::ClipBuilder& clip, const std::string& symbol, const std::string& name,
                  int from, int to, const std::function<Placement(double)>& at);

// The small pictures the taps below use, registered under `prefix` ("mc_sc7_"): a snowflake
// (<prefix>flake) and a sparkle (<prefix>sparkle), both centred.
void addTapPictures(kit::PackBuilder& movie, const kit::Palette& pal, const std::string& prefix);

// A house that lights its windows from frame 2 to the last but one, jumps a little for joy
// and puffs smoke from its chimney. Origin at the middle of its base, as the library's house.
kit::ClipBuilder houseTap(int frames);

// A cloud that squashes and shakes out snowflakes from frame 2; at rest it drifts in the
// library's cloud clip. Origin at its middle.
kit::ClipBuilder cloudTap(const kit::PackBuilder& pb, const std::string& prefix, int frames);

}  // namespace hh::movies::merry78
