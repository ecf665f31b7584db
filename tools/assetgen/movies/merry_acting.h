// Library characters acting in the Merry Christmas scenes: a character's parts posed frame by
// frame in a hotspot clip, so that a clap, a hop or a bark lands exactly on the frame its sound
// starts on.
//
// A Performer holds a character's parts at rest (from a library or movie clip, or from a rig of
// our own). At rest it shows the character's idle clip, so that it keeps breathing in a stopped
// hotspot (frame 1, and the last frame where the act ends before it); in between, its parts are
// keyed on every frame. What the parts do is told in one of two ways:
//  - poses: a function of the frame giving the whole figure's offset about its origin (between
//    the feet), each part's offset about its own joint and the overlays shown (an open mouth,
//    shut happy eyes);
//  - strokes: kit motions of single parts, and of the whole figure about a pivot, each laid
//    over a range of frames and added to the others (a clap landing on a given frame).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/rig.h"
#include "tools/assetgen/movies/merry_keys.h"
#include "tools/assetgen/movies/merry_timing.h"

namespace hh::movies {

// A part of a figure: its instance name, the symbol it shows and its placement at rest.
struct Part {
  std::string name, symbol;
  Placement rest;
};

// The parts of a library or movie clip (its layers' first spans at their first keys), bottom
// to top.
std::vector<Part> partsOf(const kit::PackBuilder& pb, const std::string& clip);
// The parts of a rig, at their joints.
std::vector<Part> partsOf(const kit::Rig& rig);
// A prop carried like a part: another symbol at the same rest as `like`.
Part propLike(const std::vector<Part>& parts, const std::string& like, const std::string& name,
              const std::string& symbol);

// A new clip holding the parts, each at rest on a layer of its own under its own name, to be
// moved with motions of a scene's own timing.
kit::ClipBuilder rigFrom(const std::vector<Part>& parts, int frames);
// The same for the parts of a library character's clip (`boy`, `dog`, `fire`).
kit::ClipBuilder rigFrom(const kit::PackBuilder& pb, const std::string& clip, int frames);

// Both offsets at once: moves and turns added, scales multiplied.
Offset both(const Offset& a, const Offset& b);
// The offset that carries a part whose joint is `joint` round `pivot` by `degrees`, as if it
// were fixed to a group turning there (an upper body leaning back from the hips, a bell on its
// ribbon swinging from the ribbon's top).
Offset turnedAbout(Point joint, Point pivot, double degrees);
// `p` (a part's placement in its figure) with the whole figure turned by `whole.rot`, scaled
// by `whole.sx, sy` about the figure's origin and then moved by `whole.dx, dy`. Exact while the
// scale is uniform or the part is not turned, close enough for a squash. `moveFirst` rounds the
// same sum the other way, adding the move before the turned position; the sleigh's reindeer
// are keyed so.
Placement carried(const Placement& p, const Offset& whole, bool moveFirst = false);

// The rotation that turns a limb about `joint` so that the point `hand` (at rest) comes to
// x = `meetX` (hands meeting in a clap), keeping to the side the hand hangs on.
double turnToMeet(Point joint, Point hand, double meetX);

// A figure's pose on one frame.
struct Pose {
  Offset body;                          // the whole figure, about its origin
  std::map<std::string, Offset> parts;  // each part about its own joint; an overlay's own
                                        // offset moves it further, from its part's placement
  std::set<std::string> shown;          // the overlays visible on this frame
};

// The offset of a part (or of a whole figure) on a frame.
using Move = std::function<Offset(int frame)>;

class Performer {
 public:
  Performer(std::vector<Part> parts, int frames);

  int frames() const { return frames_; }

  // Shows `symbol` (the idle clip) instead of the parts outside frames from..to, under the name
  // "idle" before them and `endName` after them.
  Performer& idle(const std::string& symbol, int from, int to, const std::string& endName = "idle");
  // The same resting on frame 1 only: the parts act from frame 2 to the end.
  Performer& idle(const std::string& symbol);
  // Where the whole figure stands in the clip (and its scale).
  Performer& base(const Placement& at);
  // Keys only where the tween between the kept keys cannot stand in (by default: every frame).
  Performer& thinKeys(const Tolerance& close = {});
  // Whole-figure offsets carry the parts with the move added first (see carried()).
  Performer& moveFirst();

  // `symbol` drawn just above part `over` (its host `follows` unless given) and any overlays
  // already there, moving with `follows`, hidden unless a pose shows it.
  Performer& overlay(const std::string& symbol, const std::string& name, const std::string& follows,
                     const std::string& over = "");

  // --- Poses, frame by frame.
  Performer& pose(std::function<Pose(int frame)> pose);
  // The part's (or an overlay's) own offset on each frame, over what pose() says.
  Performer& part(const std::string& name, Move own);
  // The whole figure's offset on each frame, instead of what pose() says.
  Performer& whole(Move all);
  // The overlay shown on frames from..to.
  Performer& show(const std::string& name, int from, int to);

  // --- Strokes over frame ranges.
  // A motion of one part over frames from..to, added to its other motions.
  Performer& move(const std::string& part, const kit::motion::Motion& m, int from, int to);
  // A motion of the whole figure about `pivot` (figure coordinates) over frames from..to.
  Performer& body(const kit::motion::Motion& m, int from, int to, Point pivot = {});
  // The part shows `symbol` on frames from..to (lit windows, a closed eye).
  Performer& swap(const std::string& part, const std::string& symbol, int from, int to);

  // Appends the idle clip and the parts to `clip` (over whatever layers it has already).
  void perform(kit::ClipBuilder& clip) const;
  kit::ClipBuilder build() const;

  // The pose on a frame.
  Pose poseAt(int frame) const;
  // Where a point drawn in part `name`'s own space lands on the figure under `pose`.
  Point pointOn(const std::string& name, Point local, const Pose& pose) const;
  Placement rest(const std::string& name) const;

 private:
  struct Piece {
    Part part;
    std::string follows, over;  // an overlay's part and the part it is drawn above
  };
  struct Stroke {
    std::string part;  // empty: the whole figure
    kit::motion::Motion m;
    int from, to;
    Point pivot;
  };
  struct Swap {
    std::string part, symbol;
    int from, to;
  };
  struct Shown {
    std::string name;
    int from, to;
  };
  const Piece& piece(const std::string& name) const;
  bool acts() const;
  Placement posed(const Piece& p, const Pose& pose) const;
  Placement stroked(const Part& part, int frame) const;
  std::vector<Placement> placements(const Piece& p, int from, int to) const;

  std::vector<Piece> pieces_;
  int frames_;
  std::string idle_, idleEnd_ = "idle";
  int from_ = 1, to_ = 0;
  std::optional<Placement> base_;
  std::optional<Tolerance> thin_;
  bool moveFirst_ = false;
  std::function<Pose(int)> pose_;
  std::vector<std::pair<std::string, Move>> own_;
  Move whole_;
  std::vector<Shown> shows_;
  std::vector<Stroke> strokes_;
  std::vector<Swap> swaps_;
};

}  // namespace hh::movies
