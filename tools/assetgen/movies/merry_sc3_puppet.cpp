/*
 * Samples a pose function on every frame of a clip and writes the result as a small set of tween
 * keys. Each part's rest placement takes its joint offset and then the whole-figure offset, and
 * the per-frame placements are thinned so that only keys tweening cannot replace remain. The order
 * of the part list is the stacking order, so overlays have to be added before performing. The
 * curves at the end are stateless functions of the frame from which poses are built.
 */
#include "tools/assetgen/movies/merry_sc3_puppet.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/error.h"

namespace hh::movies::sc34 {
namespace {

double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

// Whether tweening from `a` to `b` gives `m` at progress t (to well under a pixel).
bool reproduces(const Placement& a, const Placement& b, const Placement& m, double t) {
  auto near = [](double x, double y, double tol) { return std::abs(x - y) <= tol; };
  // Visibility is compared with the starting key alone: it holds through a run, and the end key
  // brings its own.
  return m.visible == a.visible && near(lerp(a.x, b.x, t), m.x, 0.05) &&
         near(lerp(a.y, b.y, t), m.y, 0.05) && near(lerp(a.scaleX, b.scaleX, t), m.scaleX, 5e-4) &&
         near(lerp(a.scaleY, b.scaleY, t), m.scaleY, 5e-4) &&
         near(lerp(a.rotation, b.rotation, t), m.rotation, 0.05) &&
         near(lerp(a.alpha, b.alpha, t), m.alpha, 2e-3);
}

double smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

Puppet::Puppet(const kit::PackBuilder& pb, const std::string& clip) {
  const SymbolDef* def = pb.find(clip);
  if (!def || def->kind != SymbolDef::Kind::clip) throw kit::Error("puppet: no clip " + clip);
  for (const LayerDef& layer : def->clip.layers) {
    if (layer.spans.empty()) continue;
    // Only the first span and first key of each layer count as the rest pose; later ones are
    // ignored.
    const SpanDef& span = layer.spans.front();
    Placement rest = span.keys.empty() ? Placement{} : span.keys.front().at;
    parts_.push_back(Piece{span.symbol, span.name, "", rest});
  }
}

Puppet::Puppet(const kit::Rig& rig) {
  for (const kit::RigPart& p : rig.parts()) {
    parts_.push_back(Piece{p.symbol, p.name, "", rig.rest(p.name)});
  }
}

Puppet& Puppet::overlay(const std::string& symbol, const std::string& name,
                        const std::string& follows) {
  const Piece& host = piece(follows);
  auto it =
      std::find_if(parts_.begin(), parts_.end(), [&](const Piece& p) { return p.name == follows; });
  // Above the host and any overlays already riding on it.
  ++it;
  while (it != parts_.end() && it->follows == follows) ++it;
  // The new piece copies the host's rest before the insertion, which may invalidate `host`.
  parts_.insert(it, Piece{symbol, name, follows, host.rest});
  return *this;
}

const Puppet::Piece& Puppet::piece(const std::string& name) const {
  for (const Piece& p : parts_) {
    if (p.name == name) return p;
  }
  throw kit::Error("puppet: no part " + name);
}

Placement Puppet::rest(const std::string& name) const {
  return piece(name).rest;
}

Placement Puppet::placed(const Piece& p, const Pose& pose) const {
  // An overlay looks up its host's offset, so a pose entry under the overlay's own name has no
  // effect.
  const std::string& mover = p.follows.empty() ? p.name : p.follows;
  auto local = pose.parts.find(mover);
  Placement at = local == pose.parts.end() ? p.rest : moved(p.rest, local->second);
  // The whole figure: scaled and turned about its origin, then moved.
  const Offset& b = pose.body;
  // Scale comes before the turn. A part at (0, -100) with sy 0.9 and rot 90 goes to (0, -90), then
  // to (90, 0), and only then is dx, dy added.
  double r = b.rot * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
  double x = at.x * b.sx, y = at.y * b.sy;
  at.x = x * cs - y * sn + b.dx;
  at.y = x * sn + y * cs + b.dy;
  at.scaleX *= b.sx;
  at.scaleY *= b.sy;
  at.rotation += b.rot;
  if (!p.follows.empty()) at.visible = pose.shown.contains(p.name);
  return at;
}

Point Puppet::pointOn(const std::string& name, Point local, const Pose& pose) const {
  Placement at = placed(piece(name), pose);
  Matrix m = Matrix::compose(at.x, at.y, at.scaleX, at.scaleY, at.rotation);
  return m.apply(local);
}

void Puppet::perform(kit::ClipBuilder& clip, const std::function<Pose(int)>& pose,
                     const std::string& idle) const {
  int frames = clip.frames();
  int first = 1;
  if (!idle.empty() && frames > 1) {
    clip.span(clip.layer(), idle, "idle", 1, 1);
    first = 2;
  }
  std::vector<Pose> poses;
  // Entry 0 is padding that repeats frame 1, so poses[f] is simply frame f.
  for (int f = 0; f <= frames; ++f) poses.push_back(pose(std::max(f, 1)));
  for (const Piece& p : parts_) {
    Placement start = placed(p, poses[first]);
    kit::SpanRef span = clip.span(clip.layer(), p.symbol, p.name, first, frames, start);
    keyEveryFrame(span, first, frames, [&](int f) { return placed(p, poses[f]); });
  }
}

// Greedy thinning; needs from <= to, since v[0] is read regardless. Values 0, 10, 20, 20, 20 keep
// the first, third and fifth keys: a tween from the first to the fourth would give 6.7 where 10 is
// wanted.
void keyEveryFrame(kit::SpanRef span, int from, int to, const std::function<Placement(int)>& at) {
  std::vector<Placement> v;
  for (int f = from; f <= to; ++f) v.push_back(at(f));
  int n = int(v.size());
  int k = 0;
  span.key(from, v[0], n > 1);
  while (k < n - 1) {
    // The farthest frame j that a tween from k reproduces every frame up to.
    int j = k + 1;
    while (j + 1 < n) {
      bool ok = true;
      // Every skipped frame is checked again for each longer run, against the sampled placements,
      // so errors do not build up.
      for (int m = k + 1; m <= j && ok; ++m) {
        ok = reproduces(v[k], v[j + 1], v[m], double(m - k) / double(j + 1 - k));
      }
      if (!ok) break;
      ++j;
    }
    span.key(from + j, v[j], j < n - 1);
    k = j;
  }
}

Placement moved(const Placement& rest, const Offset& o) {
  return kit::motion::apply(rest, o);
}

Offset both(const Offset& a, const Offset& b) {
  return Offset{a.dx + b.dx, a.dy + b.dy, a.sx * b.sx, a.sy * b.sy, a.rot + b.rot};
}

// The joint's displacement becomes dx, dy, and the part turns by the same angle. A joint at (0,
// -100) carried 90 degrees round (0, 0) lands on (100, 0), giving dx 100, dy 100.
Offset carried(Point joint, Point pivot, double angle) {
  double r = angle * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
  double x = joint.x - pivot.x, y = joint.y - pivot.y;
  Point to{pivot.x + x * cs - y * sn, pivot.y + x * sn + y * cs};
  return Offset{to.x - joint.x, to.y - joint.y, 1, 1, angle};
}

double ease(double f, double a, double b) {
  // An empty or reversed range becomes a step at a, which avoids dividing by zero.
  if (b <= a) return f >= a ? 1 : 0;
  return smooth((f - a) / (b - a));
}

double bump(double f, double a, double b) {
  // Past this test b > a is certain, so the division is sound, and the cosine cannot repeat
  // outside the range.
  if (f <= a || f >= b) return 0;
  return (1 - std::cos(2 * M_PI * (f - a) / (b - a))) / 2;
}

double pulse(double f, double a, double peak, double b) {
  if (f <= a || f >= b) return 0;
  return f <= peak ? ease(f, a, peak) : 1 - ease(f, peak, b);
}

double wobble(double f, double a, double b, double cycles) {
  if (f <= a || f >= b) return 0;
  double t = (f - a) / (b - a);
  // The fading factor brings the wobble to 0 at b even when `cycles` is not whole.
  return std::sin(2 * M_PI * cycles * t) * (1 - t);
}

// Negative dy is up. Outside its phases, and exactly on `land`, the offset is neutral, so hops can
// be chained with both(). With crouch 0 the first branch can't be entered, so its division never
// runs.
Offset hop(double f, int land, int air, double height, int crouch) {
  Offset o;
  int off = land - air;
  const int settle = 4;
  if (f > off - crouch && f <= off) {  // gathering for the leap
    double k = std::sin(M_PI / 2 * (f - (off - crouch)) / crouch);
    o.sy = 1 - 0.1 * k, o.sx = 1 + 0.06 * k;
  } else if (f > off && f < land) {  // in the air, stretched near the ground
    double p = (f - off) / air, e = std::abs(1 - 2 * p);
    // Peaks at p = 0.5; with height 40, p = 0.25 gives dy -30.
    o.dy = -height * 4 * p * (1 - p);
    o.sy = 1 + 0.07 * e, o.sx = 1 - 0.04 * e;
  } else if (f > land && f < land + settle) {  // the landing squash
    double k = std::sin(M_PI * (f - land) / settle);
    o.sy = 1 - 0.12 * k, o.sx = 1 + 0.07 * k;
  }
  return o;
}

}  // namespace hh::movies::sc34
