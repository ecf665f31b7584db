// Frame-timed puppetry for the Merry Christmas scenes 3 and 4: a character's parts posed frame
// by frame, so that a clap, a hop or a bark lands exactly on the frame its sound starts.
//
// A Puppet holds a character's parts at rest (from a library clip, or from a rig of our own)
// and turns a pose function of the frame into keys. A pose moves the whole figure about its
// origin (between the feet) and each part about its own joint; overlays (an open mouth, shut
// happy eyes) sit on the joint of the part they belong to and show only when a pose says so.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/kit/clip_builder.h"
#include "tools/assetgen/kit/motion.h"
#include "tools/assetgen/kit/pack_builder.h"
#include "tools/assetgen/kit/rig.h"

namespace hh::movies::sc34 {

using Offset = kit::motion::Offset;

struct Pose {
  Offset body;                          // the whole figure, about its origin
  std::map<std::string, Offset> parts;  // each part about its own joint
  std::set<std::string> shown;          // the overlays visible on this frame
};

class Puppet {
 public:
  // The parts of the library (or movie) clip `clip` at their rest placements, bottom to top.
  Puppet(const kit::PackBuilder& pb, const std::string& clip);
  // The parts of a rig of our own.
  explicit Puppet(const kit::Rig& rig);

  // `symbol` drawn just above the part `follows` and moving with it, hidden unless shown.
  Puppet& overlay(const std::string& symbol, const std::string& name, const std::string& follows);

  // Appends the parts to `clip` (over whatever layers it has already), posed on every frame.
  // With `idle`, frame 1 shows that library clip instead (it keeps breathing while the hotspot
  // rests) and the parts take over from frame 2; without, the parts hold all frames.
  void perform(kit::ClipBuilder& clip, const std::function<Pose(int frame)>& pose,
               const std::string& idle = "") const;

  // Where a point drawn in part `name`'s own space lands on the figure under `pose`.
  Point pointOn(const std::string& name, Point local, const Pose& pose) const;
  Placement rest(const std::string& name) const;

 private:
  struct Piece {
    std::string symbol, name, follows;
    Placement rest;
  };
  const Piece& piece(const std::string& name) const;
  Placement placed(const Piece& p, const Pose& pose) const;

  std::vector<Piece> parts_;
};

// Keys on frames from..to of a span, from one placement per frame; keys that tweening between
// their neighbours would reproduce are left out.
void keyEveryFrame(kit::SpanRef span, int from, int to, const std::function<Placement(int)>& at);

// The placement `rest` moved by an offset (scales multiplied, the rest added).
Placement moved(const Placement& rest, const Offset& o);

// Offsets combined: positions and turns added, scales multiplied.
Offset both(const Offset& a, const Offset& b);

// The offset that carries a part whose joint is `joint` round `pivot` by `angle` degrees, as
// if it were fixed to a group turning there (an upper body leaning back from the hips).
Offset carried(Point joint, Point pivot, double angle);

// --- Timing curves, functions of the frame f.
// 0 before a, 1 after b, eased in between.
double ease(double f, double a, double b);
// 0 outside a..b, rising to 1 in the middle and back (a soft bump).
double bump(double f, double a, double b);
// 1 at `peak`, eased from 0 at a and back to 0 at b.
double pulse(double f, double a, double peak, double b);
// A wobble dying away over a..b: sin of `cycles` turns, 0 at both ends and outside.
double wobble(double f, double a, double b, double cycles);
// A hop whose feet leave the ground `air` frames before `land` and touch it on `land`: a crouch
// of `crouch` frames before (0: straight off the ground), a parabola `height` high, a squash
// after landing.
Offset hop(double f, int land, int air, double height, int crouch = 3);

}  // namespace hh::movies::sc34
