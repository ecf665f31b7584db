/*
 * Turns functions of a frame number into keys, one per frame, so an action can land on an exact
 * frame. The free functions shape, sample and combine offsets. Performance copies the parts of a
 * library clip when constructed, gathers timings for them by name, and build() lays everything out
 * as a new clip. build() reads only what is stored by then, so timings, overlays and the placement
 * must be set before it.
 */
#include "tools/assetgen/movies/merry_sc5_acting.h"

#include <cmath>

#include "tools/assetgen/kit/error.h"

namespace hh::movies::acting {

namespace motion = kit::motion;

void keysEach(kit::SpanRef span, int from, int to, const std::function<Offset(int)>& offset) {
  const Placement rest = span.rest();
  // Each offset is applied to the same rest placement, so offsets don't pile up from frame to
  // frame. The last key gets false and does not tween onward.
  for (int f = from; f <= to; ++f) span.key(f, motion::apply(rest, offset(f)), f < to);
}

void placedEach(kit::SpanRef span, int from, int to,
                const std::function<Placement(int, const Placement&)>& placed) {
  const Placement rest = span.rest();
  for (int f = from; f <= to; ++f) span.key(f, placed(f, rest), f < to);
}

// The two early returns also cover a == b, so the division never meets zero. For a = 16, b = 22,
// frame 18 gives t = 1/3 and about 0.26.
double ease(int f, int a, int b) {
  if (f <= a) return 0;
  if (f >= b) return 1;
  double t = double(f - a) / double(b - a);
  return t * t * (3 - 2 * t);
}

Offset sample(const motion::Motion& m, int from, int to, int f) {
  if (f < from || f > to || to <= from) return {};
  return m.at(double(f - from) / double(to - from));
}

void loopKeys(kit::SpanRef span, const motion::Motion& m, int from, int period) {
  keysEach(span, from, from + period - 1,
           [&](int f) { return m.at(double(f - from) / double(period)); });
}

// Joint (0, 10) about pivot (0, 0) by 90 degrees lands on (-10, 0), so the offset is (-10, -10)
// with rotation 90.
Offset turnedAbout(Point joint, Point pivot, double degrees) {
  double r = degrees * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
  double vx = joint.x - pivot.x, vy = joint.y - pivot.y;
  // Clockwise on screen (y down), as the Placement's rotation turns.
  Point moved{pivot.x + cs * vx - sn * vy, pivot.y + sn * vx + cs * vy};
  return Offset{moved.x - joint.x, moved.y - joint.y, 1, 1, degrees};
}

Offset plus(const Offset& a, const Offset& b) {
  return Offset{a.dx + b.dx, a.dy + b.dy, a.sx * b.sx, a.sy * b.sy, a.rot + b.rot};
}

// Scales first, then turns, then moves: (10, 0) under scale 2, 90 degrees and dx 5 ends at (5,
// 20). Fields not set here, such as visibility, carry over from `p`.
Placement inGroup(const Placement& p, const Offset& g) {
  double r = g.rot * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
  double x = p.x * g.sx, y = p.y * g.sy;
  Placement out = p;
  out.x = g.dx + cs * x - sn * y;
  out.y = g.dy + sn * x + cs * y;
  out.scaleX = p.scaleX * g.sx;
  out.scaleY = p.scaleY * g.sy;
  out.rotation = p.rotation + g.rot;
  return out;
}

Performance::Performance(const kit::PackBuilder& pb, std::string idle, const std::string& parts,
                         int frames)
    : idle_(std::move(idle)), frames_(frames) {
  const SymbolDef* def = pb.find(parts);
  if (!def || def->kind != SymbolDef::Kind::clip) throw kit::Error("Performance: no clip " + parts);
  for (const LayerDef& layer : def->clip.layers) {
    if (layer.spans.empty()) continue;
    // Only the first key of a layer's first span counts, as the part's rest pose; later keys are
    // ignored.
    const SpanDef& span = layer.spans.front();
    parts_.push_back(
        Piece{span.name, span.symbol, span.keys.empty() ? Placement{} : span.keys.front().at, {}});
  }
}

const Performance::Piece& Performance::find(const std::string& name) const {
  for (const Piece& p : parts_) {
    if (p.name == name) return p;
  }
  throw kit::Error("Performance: no part " + name);
}

Performance::Piece& Performance::find(const std::string& name) {
  for (Piece& p : parts_) {
    if (p.name == name) return p;
  }
  throw kit::Error("Performance: no part " + name);
}

void Performance::part(const std::string& name, Timing own) {
  find(name).own = std::move(own);
}

void Performance::overlay(const std::string& symbol, const std::string& follows, int from, int to,
                          Timing own) {
  // Called only for its throw, so an unknown part name fails here and not later in build().
  find(follows);
  overlays_.push_back(Overlay{symbol, follows, from, to, std::move(own)});
}

kit::ClipBuilder Performance::build() const {
  kit::ClipBuilder clip(frames_);
  int layer = clip.layer();
  clip.span(layer, idle_, "idle", 1, 1, at_);
  clip.span(layer, idle_, "idle_end", frames_, frames_, at_);
  const int first = 2, last = frames_ - 1;
  const Offset base{at_.x, at_.y, at_.scaleX, at_.scaleY, at_.rotation};
  // The order matters: the part's own offset, then the whole body's about the character's origin,
  // then the place in the hotspot clip.
  auto at = [&](const Piece& p, int f) {
    Offset own = p.own ? p.own(f) : Offset{};
    Offset all = whole_ ? whole_(f) : Offset{};
    return inGroup(inGroup(kit::motion::apply(p.rest, own), all), base);
  };
  for (const Piece& p : parts_) {
    kit::SpanRef s = clip.span(clip.layer(), p.symbol, p.name, first, last, at(p, first));
    placedEach(s, first, last, [&](int f, const Placement&) { return at(p, f); });
  }
  for (const Overlay& o : overlays_) {
    const Piece& under = find(o.follows);
    kit::SpanRef s = clip.span(clip.layer(), o.symbol, o.symbol, first, last, at(under, first));
    placedEach(s, first, last, [&](int f, const Placement&) {
      Placement p = at(under, f);
      if (o.own) p = kit::motion::apply(p, o.own(f));
      // Overlays have keys on the whole acting range and are hidden by this flag outside their own
      // frames.
      p.visible = f >= o.from && f <= o.to;
      return p;
    });
  }
  return clip;
}

int jumpFrom(int takeOff, int to) {
  constexpr double kCrouch = 0.18;
  // Solves takeOff = from + 0.18 * (to - from) for from. takeOff 16 and to 34 give 9.88 / 0.82,
  // about 12.05, so the stroke starts on 12.
  return int(std::lround((takeOff - kCrouch * to) / (1 - kCrouch)));
}

}  // namespace hh::movies::acting
