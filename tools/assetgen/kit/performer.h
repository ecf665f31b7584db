// A Performer puts a figure's parts to work in a hotspot clip, so that a clap, a hop or a bark
// lands exactly on the frame its sound starts on. It is the one way the scene movies animate:
// the verbs (verbs.h) and every scene's own actions are written as its strokes.
//
// A stroke is a kit motion (motion.h) laid over a range of frames: of one part, about its own
// joint, or of the whole figure, about a pivot (figure coordinates); a fade is one of a part's
// opacity. Strokes of the same part
// add up, so a bark's head toss rides on a nod. An overlay (an open mouth, laughing eyes) is a
// symbol drawn over a part and carried with it, shown on the frames asked for. A prop (a
// snowflake, a sparkle, a puff of smoke) is a symbol of its own, alive over a range of frames
// and placed by a function of its progress u (0 to 1 over that range), in the clip's space or
// from a point that rides on a part.
//
// At rest the performer shows its idle clip (frame 1 and the last frame), so that a stopped
// hotspot keeps breathing; its parts act on the frames between. Its length, unless given, is
// one frame past the last frame any stroke, overlay or prop uses, so the clip ends at rest.
// Frames are the clip's own, 1 first; every part's keys are sampled on every frame and thinned
// to those the tween cannot stand in for.
//
//   Performer dog = Performer::of(movie, "dog");   // the library dog, idle on its own clip
//   bark(dog, {12, 30}, voice);                    // verbs_calls.h: barks on 12 and 30
//   dog.build();                                   // the hotspot's clip, 37 frames long
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/figure.h"
#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/kit/pack_builder.h"

namespace hh::kit {

class Performer {
 public:
  // `frames` 0: as long as the act needs.
  explicit Performer(std::vector<Part> parts, int frames = 0);
  // The parts of a library or movie clip, resting on that clip.
  static Performer of(const PackBuilder& pb, const std::string& clip, int frames = 0);
  // A library or movie figure wearing things (figure.h: Wear): it rests on its clip dressed
  // in them, registered in `pb` as `idleName` unless it is there, and carries them on every
  // frame it acts.
  static Performer wearing(PackBuilder& pb, const std::string& clip, const std::vector<Wear>& wear,
                           const std::string& idleName, int frames = 0);
  // One symbol as the whole figure, a part named "body" (a tree, a cloud, a present).
  static Performer thing(const std::string& symbol, int frames = 0);

  int frames() const;
  bool has(const std::string& part) const;
  Placement rest(const std::string& part) const;

  // Shows `symbol` at rest, on frame 1 and on the last frame, instead of the parts.
  Performer& idle(const std::string& symbol);
  // A loop of the frames given: the last frame runs on into frame 1, so a stroke may end on
  // the frame after the last, which frame 1 stands for (a walk, a gallop, a turning wheel).
  Performer& loops();
  // Where the whole figure stands in the clip, and its scale.
  Performer& base(const Placement& at);
  // `symbol` drawn just above part `over` (`follows` unless given) and the overlays already
  // there, carried with `follows`, hidden but on the frames show() names.
  Performer& overlay(const std::string& symbol, const std::string& name, const std::string& follows,
                     const std::string& over = "");

  // A motion of one part (or overlay) about its joint over frames from..to.
  Performer& move(const std::string& part, const motion::Motion& m, int from, int to);
  // A motion of the whole figure about `pivot` over frames from..to.
  Performer& body(const motion::Motion& m, int from, int to, Point pivot = {});
  // The part shows `symbol` on frames from..to (lit windows, a closed eye).
  Performer& swap(const std::string& part, const std::string& symbol, int from, int to);
  // An overlay shown on every frame the parts show (a hat, a prop held all along).
  Performer& wear(const std::string& symbol, const std::string& name, const std::string& on);
  // The overlay is visible on frames from..to.
  Performer& show(const std::string& overlay, int from, int to);
  // The part's opacity over frames from..to, multiplied in (a glow fading, embers
  // kindling); a part at no opacity is hidden.
  Performer& fade(const std::string& part, int from, int to,
                  std::function<double(double frame)> alpha);

  // Where a prop is on its way, u running 0 to 1 over its frames.
  using Path = std::function<Placement(double u)>;
  // A prop over frames from..to, placed in the clip by `path`; `behind` draws it under the
  // parts (smoke rising from inside a chimney).
  Performer& prop(const std::string& symbol, const std::string& name, int from, int to, Path path,
                  bool behind = false);
  // The same placed from the point `local` of part `part` as it moves: the path's x and y are
  // added to where that point is on each frame.
  Performer& propOn(const std::string& symbol, const std::string& name, const std::string& part,
                    Point local, int from, int to, Path path);

  // Where the point `local` of part `part` is in the clip on a frame.
  Point pointOn(const std::string& part, Point local, int frame) const;

  // Appends the idle clip, the parts and the props to `clip`, over the layers it has.
  void perform(ClipBuilder& clip) const;
  ClipBuilder build() const;

 private:
  struct Piece {
    Part part;
    std::string follows, over;  // an overlay's part and the part it is drawn above
    bool always = false;        // an overlay shown whenever the parts are
  };
  struct Stroke {
    std::string part;  // empty: the whole figure
    motion::Motion m;
    int from, to;
    Point pivot;
  };
  struct Span {
    std::string name, symbol;
    int from, to;
  };
  struct Fade {
    std::string part;
    int from, to;
    std::function<double(double)> alpha;
  };
  struct Prop {
    std::string symbol, name, part;
    Point local;
    int from, to;
    Path path;
    bool behind;
  };
  const Piece& piece(const std::string& name) const;
  void check(int from, int to) const;
  Placement placed(const Piece& p, int frame) const;
  void performProp(ClipBuilder& clip, const Prop& prop) const;

  std::vector<Piece> pieces_;
  int frames_;
  std::string idle_;
  bool loops_ = false;
  std::optional<Placement> base_;
  std::vector<Stroke> strokes_;
  std::vector<Span> swaps_, shows_;
  std::vector<Fade> fades_;
  std::vector<Prop> props_;
};

}  // namespace hh::kit
