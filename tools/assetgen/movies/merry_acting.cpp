/*
 * Turns a figure's resting parts into keyed spans of a clip. Performer's setters only record what
 * is wanted; placements are computed when perform() asks for them, span by span. Poses go through
 * poseAt() and posed(), which add turns as plain numbers, while strokes go through stroked(),
 * which multiplies matrices and reads a placement back from the result; acts() refuses a mix of
 * the two. overlay(), part(), show() and move() look their part up at once, so an overlay has to
 * be added before one of them names it.
 */
#include "tools/assetgen/movies/merry_acting.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/error.h"

namespace hh::movies {
namespace {

namespace motion = kit::motion;

constexpr double kDeg = M_PI / 180;

Matrix matrixOf(const Placement& p) {
  return Matrix::compose(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
}

// Back from a matrix to a placement; a mirrored matrix keeps its mirror in scaleX. A skew
// (a squash of a turned part) is dropped: it is small and brief.
Placement placementOf(const Matrix& m, const Placement& style) {
  // Alpha, visibility and whatever else a matrix does not hold come from `style`.
  Placement p = style;
  p.x = m.tx;
  p.y = m.ty;
  double det = m.det(), len = std::hypot(m.a, m.b);
  // A negative determinant means a mirror. Negating the x axis before taking its angle keeps the
  // mirror out of the turn: a = -1, b = 0, det = -1 gives rotation 0, scaleX -1 and scaleY 1, not
  // a half turn.
  if (det < 0) {
    p.rotation = std::atan2(-m.b, -m.a) / kDeg;
    p.scaleX = -len;
  } else {
    p.rotation = std::atan2(m.b, m.a) / kDeg;
    p.scaleX = len;
  }
  // The determinant is the product of both scales, so dividing by scaleX leaves scaleY. A part
  // squashed to zero length would divide by zero and gets 0 instead.
  p.scaleY = len > 0 ? det / p.scaleX : 0;
  return p;
}

// Lets carried() apply the base placement by the same sum as a whole-figure offset.
Offset offsetOf(const Placement& p) {
  return Offset{p.x, p.y, p.scaleX, p.scaleY, p.rotation};
}

}  // namespace

std::vector<Part> partsOf(const kit::PackBuilder& pb, const std::string& clip) {
  const SymbolDef* def = pb.find(clip);
  if (!def || def->kind != SymbolDef::Kind::clip) throw kit::Error("partsOf: no clip " + clip);
  std::vector<Part> out;
  for (const LayerDef& layer : def->clip.layers) {
    if (layer.spans.empty()) continue;
    const SpanDef& span = layer.spans.front();
    // A span without keys counts as resting at the default placement.
    out.push_back({span.name, span.symbol, span.keys.empty() ? Placement{} : span.keys.front().at});
  }
  return out;
}

std::vector<Part> partsOf(const kit::Rig& rig) {
  std::vector<Part> out;
  for (const kit::RigPart& part : rig.parts()) {
    out.push_back({part.name, part.symbol, rig.rest(part.name)});
  }
  return out;
}

Part propLike(const std::vector<Part>& parts, const std::string& like, const std::string& name,
              const std::string& symbol) {
  for (const Part& p : parts) {
    if (p.name == like) return Part{name, symbol, p.rest};
  }
  throw kit::Error("propLike: no part " + like);
}

kit::ClipBuilder rigFrom(const std::vector<Part>& parts, int frames) {
  kit::ClipBuilder out(frames);
  for (const Part& p : parts) out.part(p.symbol, p.name, p.rest);
  return out;
}

kit::ClipBuilder rigFrom(const kit::PackBuilder& pb, const std::string& clip, int frames) {
  return rigFrom(partsOf(pb, clip), frames);
}

// The turn of one offset does not swing the move of the other, so the order in which offsets are
// combined does not matter.
Offset both(const Offset& a, const Offset& b) {
  return Offset{a.dx + b.dx, a.dy + b.dy, a.sx * b.sx, a.sy * b.sy, a.rot + b.rot};
}

// The part needs both halves: its joint moves along the circle and the part itself turns by the
// same angle. A joint at (10, 0) turned 90° about (0, 0) lands on (0, 10), which gives a move of
// (-10, 10) and a turn of 90.
Offset turnedAbout(Point joint, Point pivot, double degrees) {
  double r = degrees * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
  double x = joint.x - pivot.x, y = joint.y - pivot.y;
  // Clockwise on screen (y down), as the Placement's rotation turns.
  Point to{pivot.x + x * cs - y * sn, pivot.y + x * sn + y * cs};
  return Offset{to.x - joint.x, to.y - joint.y, 1, 1, degrees};
}

// Scales the position first, then turns it, then moves it, so `whole.dx, dy` are neither scaled
// nor turned.
Placement carried(const Placement& p, const Offset& whole, bool moveFirst) {
  double r = whole.rot * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
  double x = p.x * whole.sx, y = p.y * whole.sy;
  Placement out = p;
  if (moveFirst) {
    out.x = whole.dx + cs * x - sn * y;
    out.y = whole.dy + sn * x + cs * y;
  } else {
    out.x = x * cs - y * sn + whole.dx;
    out.y = x * sn + y * cs + whole.dy;
  }
  out.scaleX = p.scaleX * whole.sx;
  out.scaleY = p.scaleY * whole.sy;
  out.rotation = p.rotation + whole.rot;
  return out;
}

double turnToMeet(Point joint, Point hand, double meetX) {
  double vx = hand.x - joint.x, vy = hand.y - joint.y;
  double len = std::hypot(vx, vy);
  // The hand stays on its circle round the joint, so a `meetX` out of reach is clamped to the
  // limb's length and the limb ends up level. With the joint at (0, 0), the hand at (0, 10) and
  // `meetX` 6, the hand goes to (6, 8), a turn of about -36.9°.
  double dx = std::clamp(meetX - joint.x, -len, len);
  double dy = std::sqrt(std::max(0.0, len * len - dx * dx)) * (vy < 0 ? -1 : 1);
  return (std::atan2(dy, dx) - std::atan2(vy, vx)) * 180 / M_PI;
}

Performer::Performer(std::vector<Part> parts, int frames) : frames_(frames), to_(frames) {
  for (Part& p : parts) pieces_.push_back(Piece{std::move(p), "", ""});
}

Performer& Performer::idle(const std::string& symbol, int from, int to,
                           const std::string& endName) {
  if (from < 1 || to > frames_ || to < from) throw kit::Error("performer: idle outside the clip");
  idle_ = symbol;
  idleEnd_ = endName;
  from_ = from;
  to_ = to;
  return *this;
}

Performer& Performer::idle(const std::string& symbol) {
  // Needs a clip of two frames or more: with one frame the range 2..1 is refused.
  return idle(symbol, 2, frames_);
}

Performer& Performer::base(const Placement& at) {
  base_ = at;
  return *this;
}

Performer& Performer::thinKeys(const Tolerance& close) {
  thin_ = close;
  return *this;
}

Performer& Performer::moveFirst() {
  moveFirst_ = true;
  return *this;
}

Performer& Performer::overlay(const std::string& symbol, const std::string& name,
                              const std::string& follows, const std::string& over) {
  const Placement rest = piece(follows).part.rest;
  const std::string above = over.empty() ? follows : over;
  // Called for its throw alone: once the part is known to exist, the search below cannot end at
  // end() and stepping past its result is valid.
  piece(above);
  auto it = std::find_if(pieces_.begin(), pieces_.end(),
                         [&](const Piece& p) { return p.part.name == above; });
  // Above that part and any overlays already drawn over it.
  ++it;
  while (it != pieces_.end() && !it->follows.empty() && it->over == above) ++it;
  pieces_.insert(it, Piece{Part{name, symbol, rest}, follows, above});
  return *this;
}

Performer& Performer::pose(std::function<Pose(int)> pose) {
  pose_ = std::move(pose);
  return *this;
}

Performer& Performer::part(const std::string& name, Move own) {
  piece(name);
  // Several moves may be recorded for one name; poseAt() assigns them in order, so the last one
  // counts.
  own_.emplace_back(name, std::move(own));
  return *this;
}

Performer& Performer::whole(Move all) {
  whole_ = std::move(all);
  return *this;
}

Performer& Performer::show(const std::string& name, int from, int to) {
  piece(name);
  shows_.push_back({name, from, to});
  return *this;
}

Performer& Performer::move(const std::string& part, const motion::Motion& m, int from, int to) {
  piece(part);
  strokes_.push_back({part, m, from, to, {}});
  return *this;
}

Performer& Performer::body(const motion::Motion& m, int from, int to, Point pivot) {
  // The empty part name marks a stroke of the whole figure.
  strokes_.push_back({"", m, from, to, pivot});
  return *this;
}

Performer& Performer::swap(const std::string& part, const std::string& symbol, int from, int to) {
  swaps_.push_back({part, symbol, from, to});
  return *this;
}

const Performer::Piece& Performer::piece(const std::string& name) const {
  for (const Piece& p : pieces_) {
    if (p.part.name == name) return p;
  }
  throw kit::Error("performer: no part " + name);
}

Placement Performer::rest(const std::string& name) const {
  return piece(name).part.rest;
}

bool Performer::acts() const {
  bool posed = pose_ || whole_ || !own_.empty() || !shows_.empty();
  // posed() knows nothing of strokes and placements() picks one way for all pieces, so a mix would
  // silently lose the poses.
  if (posed && !strokes_.empty()) throw kit::Error("performer: both poses and strokes");
  return posed || !strokes_.empty();
}

Pose Performer::poseAt(int frame) const {
  Pose q = pose_ ? pose_(frame) : Pose{};
  // Replaces the body that pose() gave, as each part's own move below replaces that part's entry;
  // neither is added to it.
  if (whole_) q.body = whole_(frame);
  for (const auto& [name, own] : own_) q.parts[name] = own(frame);
  for (const Shown& s : shows_) {
    if (frame >= s.from && frame <= s.to) q.shown.insert(s.name);
  }
  return q;
}

Placement Performer::posed(const Piece& p, const Pose& pose) const {
  const std::string& mover = p.follows.empty() ? p.part.name : p.follows;
  auto own = pose.parts.find(mover);
  // The order counts: the part's offset about its own joint first, then the figure's, then the
  // base. An overlay takes its host's offset here, which keeps it on the host.
  Placement at = own == pose.parts.end() ? p.part.rest : motion::apply(p.part.rest, own->second);
  at = carried(at, pose.body, moveFirst_);
  if (base_) at = carried(at, offsetOf(*base_), moveFirst_);
  if (!p.follows.empty()) {
    auto extra = pose.parts.find(p.part.name);
    if (extra != pose.parts.end()) at = motion::apply(at, extra->second);
    at.visible = pose.shown.contains(p.part.name);
  }
  return at;
}

Placement Performer::stroked(const Part& part, int frame) const {
  Offset own;
  for (const Stroke& s : strokes_) {
    if (s.part != part.name || frame < s.from || frame > s.to) continue;
    own = both(own, s.m.at(progress(frame, s.from, s.to)));
  }
  Placement local = motion::apply(part.rest, own);
  Matrix m = matrixOf(local);
  for (const Stroke& s : strokes_) {
    if (!s.part.empty() || frame < s.from || frame > s.to) continue;
    Offset o = s.m.at(progress(frame, s.from, s.to));
    // Read from the right: the pivot is shifted to the origin, the figure scaled and turned there,
    // then put back with the stroke's move added. With the pivot at y 10 and sy 0.5, a point at y
    // -40 goes to -15.
    Matrix b = Matrix::compose(s.pivot.x + o.dx, s.pivot.y + o.dy, o.sx, o.sy, o.rot) *
               Matrix::compose(-s.pivot.x, -s.pivot.y, 1, 1, 0);
    // Later strokes apply outside earlier ones, so the order of body() calls matters where turns
    // and moves overlap.
    m = b * m;
  }
  const Placement base = base_.value_or(Placement{});
  Placement p = placementOf(matrixOf(base) * m, local);
  p.alpha = local.alpha * base.alpha;
  return p;
}

std::vector<Placement> Performer::placements(const Piece& p, int from, int to) const {
  std::vector<Placement> v;
  for (int f = from; f <= to; ++f) {
    v.push_back(strokes_.empty() ? posed(p, poseAt(f)) : stroked(p.part, f));
  }
  // Turns read back from a matrix lie within ±180°: keep them continuous from frame to frame.
  if (!strokes_.empty()) {
    // Each turn is compared with the one before it as already corrected. 179 followed by -179
    // becomes 181, a step of 2° instead of a tween almost all the way round.
    for (std::size_t i = 1; i < v.size(); ++i) {
      double prev = v[i - 1].rotation;
      while (v[i].rotation - prev > 180) v[i].rotation -= 360;
      while (v[i].rotation - prev < -180) v[i].rotation += 360;
    }
  }
  return v;
}

// Uses posed(), so the base is included and strokes have no part in the result.
Point Performer::pointOn(const std::string& name, Point local, const Pose& pose) const {
  return matrixOf(posed(piece(name), pose)).apply(local);
}

void Performer::perform(kit::ClipBuilder& clip) const {
  const bool hasIdle = !idle_.empty();
  const int first = hasIdle ? from_ : 1, last = hasIdle ? to_ : frames_;
  if (hasIdle) {
    const Placement at = base_.value_or(Placement{});
    int layer = clip.layer();
    // Both idle spans share one layer below the parts. Acting on frames 2..40 of 48 leaves the
    // idle on 1 and on 41..48.
    if (first > 1) clip.span(layer, idle_, "idle", 1, first - 1, at);
    if (last < frames_) clip.span(layer, idle_, idleEnd_, last + 1, frames_, at);
  }
  const bool acting = acts();
  for (const Piece& p : pieces_) {
    // The frames first..last, cut where the part shows another symbol.
    std::vector<std::pair<int, std::string>> symbolAt;
    for (int f = first; f <= last; ++f) {
      std::string symbol = p.part.symbol;
      for (const Swap& s : swaps_) {
        // There is no break, so where swaps overlap the last one recorded wins. A swap on 10..12
        // within 2..20 gives the runs 2..9, 10..12 and 13..20, all on one layer.
        if (s.part == p.part.name && f >= s.from && f <= s.to) symbol = s.symbol;
      }
      symbolAt.emplace_back(f, symbol);
    }
    int layer = clip.layer();
    std::size_t i = 0;
    while (i < symbolAt.size()) {
      std::size_t j = i;
      while (j + 1 < symbolAt.size() && symbolAt[j + 1].second == symbolAt[i].second) ++j;
      const int a = symbolAt[i].first, b = symbolAt[j].first;
      const std::string& symbol = symbolAt[i].second;
      i = j + 1;
      if (!acting) {
        clip.span(layer, symbol, p.part.name, a, b, p.part.rest);
        continue;
      }
      // The span is created where the part stands on its first frame.
      const std::vector<Placement> v = placements(p, a, b);
      kit::SpanRef span = clip.span(layer, symbol, p.part.name, a, b, v.front());
      if (thin_) {
        keyThinned(span, a, b, *thin_, [&](int f) { return v[f - a]; });
      } else {
        // The flag is false on the span's last frame, which has no later key to lead to.
        for (int f = a; f <= b; ++f) span.key(f, v[f - a], f < b);
      }
    }
  }
}

kit::ClipBuilder Performer::build() const {
  kit::ClipBuilder clip(frames_);
  perform(clip);
  return clip;
}

}  // namespace hh::movies
