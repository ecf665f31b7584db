// Posing pieces for hand-timed hotspots (the living room and the parade): values eased through
// keys set on chosen frames, a character's parts moved as one figure, and hotspot clips that
// breathe on their idle clip at rest and act with the parts when tapped.
//
// Hotspots that act on exact frames (a clap landing on frame 15, a bark on 27) key every part
// on every frame from small functions of the frame, so what happens on a frame is exactly what
// the function says there.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::movies::pose {

using kit::motion::Offset;

// A value through keys (frame, value) in frame order: smooth, never overshooting a key, easing
// into and out of every turning point; held before the first key and after the last.
using Track = std::vector<std::pair<double, double>>;
double at(const Track& track, double frame);

// The offset of a part (or of a whole figure) on a frame.
using Move = std::function<Offset(int frame)>;

// A part of a figure: its instance name, the symbol it shows and its placement at rest.
struct Piece {
  std::string name, symbol;
  Placement rest;
};

// The parts of a library clip (its layers' first spans at their first keys), bottom to top.
std::vector<Piece> piecesOf(const kit::PackBuilder& pb, const std::string& clip);
// The parts of a rig, at their joints.
std::vector<Piece> piecesOf(const kit::Rig& rig);
// A prop carried like a part: another symbol at the same rest as `like`.
Piece propLike(const std::vector<Piece>& parts, const std::string& like, const std::string& name,
               const std::string& symbol);

// `local` (a part's placement in its figure) with the whole figure turned by `whole.rot`,
// scaled by `whole.sx, sy` about the figure's origin and then moved by `whole.dx, dy`.
Placement carry(const Placement& local, const Offset& whole);

// Keys `span` on every frame first..last: its rest moved by `local`, then carried by `whole`;
// `alpha`, when given, sets its opacity on each frame (a puff fading away).
void keyEach(kit::SpanRef span, int first, int last, const Move& local, const Move& whole = {},
             const std::function<double(int frame)>& alpha = {});

// A clip of `frames` frames whose frame 1 shows `idle` (a clip that keeps breathing while the
// hotspot rests on that frame) and whose frames 2..frames show `parts` at rest, each on a layer
// of its own under its own name, to be moved with keyEach.
kit::ClipBuilder idleThenPieces(int frames, const std::string& idle,
                                const std::vector<Piece>& parts);

// Whole-figure and per-part moves of `parts` keyed on frames first..last of `clip`; a part
// without its own move is only carried.
struct Acting {
  Move whole;
  std::vector<std::pair<std::string, Move>> local;
};
void act(kit::ClipBuilder& clip, const std::vector<Piece>& parts, int first, int last,
         const Acting& acting);

// The rotation that turns a limb about `joint` so that the point `hand` (at rest) comes to
// x = `meetX` (hands meeting in a clap), keeping to the side the hand hangs on.
double turnToMeet(Point joint, Point hand, double meetX);

}  // namespace hh::movies::pose
