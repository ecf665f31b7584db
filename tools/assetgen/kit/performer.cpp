/*
 * Records strokes, swaps, shows, fades and props against a figure's parts, then samples them frame
 * by frame into the layers of a clip. The recording calls check part names and frame ranges and
 * store what they are given; no placement is worked out until perform(), build() or pointOn() asks
 * for it. placed() is the centre: it folds a part's strokes, the body strokes, the base and the
 * opacity into one placement, which perform() turns into keys and pointOn() uses to carry props.
 * The order of pieces_ is the drawing order, and loops() has to come before a stroke that ends one
 * frame past the length.
 */
#include "tools/assetgen/kit/performer.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/keys.h"
#include "tools/assetgen/kit/timing.h"

namespace hh::kit {
namespace {

constexpr double kDeg = M_PI / 180;

Matrix matrixOf(const Placement& p) {
  return Matrix::compose(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
}

// Back from a matrix to a placement; a mirrored matrix keeps its mirror in scaleX. A skew
// (a squash of a turned part) is dropped: it is small and brief.
Placement placementOf(const Matrix& m, const Placement& style) {
  // The copy keeps what a matrix cannot hold, such as opacity.
  Placement p = style;
  p.x = m.tx;
  p.y = m.ty;
  double det = m.det(), len = std::hypot(m.a, m.b);
  // Negating both terms takes a half turn out with the mirror: a plain left-right mirror (a = -1,
  // b = 0) gives rotation 0 and scaleX -1, not a turn of 180°.
  if (det < 0) {
    p.rotation = std::atan2(-m.b, -m.a) / kDeg;
    p.scaleX = -len;
  } else {
    p.rotation = std::atan2(m.b, m.a) / kDeg;
    p.scaleX = len;
  }
  // The determinant is the product of both scales, so dividing by one yields the other; a zero
  // width gives 0 instead of a division by zero.
  p.scaleY = len > 0 ? det / p.scaleX : 0;
  return p;
}

bool within(int frame, int from, int to) {
  return frame >= from && frame <= to;
}

// Turns read back from a matrix lie within ±180°: keep them continuous from frame to frame.
void unwrap(std::vector<Placement>& v) {
  for (std::size_t i = 1; i < v.size(); ++i) {
    // prev is already corrected, so full turns add up: 170 followed by -175 becomes 185.
    double prev = v[i - 1].rotation;
    while (v[i].rotation - prev > 180) v[i].rotation -= 360;
    while (v[i].rotation - prev < -180) v[i].rotation += 360;
  }
}

}  // namespace

Performer::Performer(std::vector<Part> parts, int frames) : frames_(frames) {
  for (Part& p : parts) pieces_.push_back(Piece{std::move(p), "", ""});
}

Performer Performer::of(const PackBuilder& pb, const std::string& clip, int frames) {
  Performer p(partsOf(pb, clip), frames);
  p.idle(clip);
  return p;
}

Performer Performer::wearing(PackBuilder& pb, const std::string& clip,
                             const std::vector<Wear>& wear, const std::string& idleName,
                             int frames) {
  // An idleName already registered is used as it stands, so one name must always mean the same
  // clip with the same things worn.
  if (!pb.has(idleName)) pb.clip(idleName, dressed(pb, clip, wear), pb.origin(clip));
  // The parts come from the undressed clip; the worn things are added below as overlays, so they
  // can follow their parts.
  Performer p(partsOf(pb, clip), frames);
  p.idle(idleName);
  for (const Wear& w : wear) p.wear(w.symbol, w.name, w.on);
  return p;
}

Performer Performer::thing(const std::string& symbol, int frames) {
  // No idle clip is set here, so the part itself shows from frame 1 to the last.
  return Performer({{"body", symbol, {}}}, frames);
}

int Performer::frames() const {
  if (frames_ > 0) return frames_;
  // With nothing recorded the result is 2 frames, just enough for the two idle frames.
  int last = 1;
  for (const Stroke& s : strokes_) last = std::max(last, s.to);
  for (const Span& s : swaps_) last = std::max(last, s.to);
  for (const Span& s : shows_) last = std::max(last, s.to);
  for (const Prop& p : props_) last = std::max(last, p.to);
  for (const Fade& f : fades_) last = std::max(last, f.to);
  return last + 1;
}

bool Performer::has(const std::string& part) const {
  return std::any_of(pieces_.begin(), pieces_.end(),
                     [&](const Piece& p) { return p.part.name == part; });
}

const Performer::Piece& Performer::piece(const std::string& name) const {
  for (const Piece& p : pieces_) {
    if (p.part.name == name) return p;
  }
  throw Error("performer: no part " + name);
}

Placement Performer::rest(const std::string& part) const {
  return piece(part).part.rest;
}

void Performer::check(int from, int to) const {
  // With a length of 24, `to` may reach 24, or 25 once loops() has been called. With length 0
  // there is no upper limit.
  if (from < 1 || to < from || (frames_ > 0 && to > frames_ + (loops_ ? 1 : 0))) {
    throw Error("performer: frames " + std::to_string(from) + ".." + std::to_string(to) +
                " outside the clip" +
                (frames_ > 0 ? " of " + std::to_string(frames_) + " frames" : ""));
  }
}

Performer& Performer::idle(const std::string& symbol) {
  idle_ = symbol;
  return *this;
}

Performer& Performer::loops() {
  if (frames_ <= 0) throw Error("performer: a loop needs its length");
  loops_ = true;
  return *this;
}

Performer& Performer::base(const Placement& at) {
  base_ = at;
  return *this;
}

Performer& Performer::overlay(const std::string& symbol, const std::string& name,
                              const std::string& follows, const std::string& over) {
  const Placement rest = piece(follows).part.rest;
  const std::string above = over.empty() ? follows : over;
  // Called for its throw: an unknown name would leave the search below at end(), which must not be
  // stepped past.
  piece(above);
  auto it = std::find_if(pieces_.begin(), pieces_.end(),
                         [&](const Piece& p) { return p.part.name == above; });
  // Above that part and any overlays already drawn over it.
  ++it;
  while (it != pieces_.end() && !it->follows.empty() && it->over == above) ++it;
  // With head, hat (over head), arm in the list, a new overlay over head goes between hat and arm.
  pieces_.insert(it, Piece{Part{name, symbol, rest}, follows, above});
  return *this;
}

Performer& Performer::move(const std::string& part, const motion::Motion& m, int from, int to) {
  // Strokes are matched by name later, so a misspelt part has to fail here or it would silently do
  // nothing.
  piece(part);
  check(from, to);
  strokes_.push_back({part, m, from, to, {}});
  return *this;
}

Performer& Performer::body(const motion::Motion& m, int from, int to, Point pivot) {
  check(from, to);
  strokes_.push_back({"", m, from, to, pivot});
  return *this;
}

Performer& Performer::swap(const std::string& part, const std::string& symbol, int from, int to) {
  piece(part);
  check(from, to);
  swaps_.push_back({part, symbol, from, to});
  return *this;
}

Performer& Performer::wear(const std::string& symbol, const std::string& name,
                           const std::string& on) {
  overlay(symbol, name, on);
  for (Piece& p : pieces_)
    if (p.part.name == name) p.always = true;
  return *this;
}

Performer& Performer::show(const std::string& overlay, int from, int to) {
  // placed() consults shows_ for overlays only, so a show of an ordinary part would have no
  // effect.
  if (piece(overlay).follows.empty()) throw Error("performer: " + overlay + " is no overlay");
  check(from, to);
  shows_.push_back({overlay, "", from, to});
  return *this;
}

Performer& Performer::fade(const std::string& part, int from, int to,
                           std::function<double(double)> alpha) {
  piece(part);
  check(from, to);
  // alpha is called with the clip's frame number, not with a progress from 0 to 1 as motions and
  // prop paths are.
  fades_.push_back({part, from, to, std::move(alpha)});
  return *this;
}

Performer& Performer::prop(const std::string& symbol, const std::string& name, int from, int to,
                           Path path, bool behind) {
  check(from, to);
  props_.push_back({symbol, name, "", {}, from, to, std::move(path), behind});
  return *this;
}

Performer& Performer::propOn(const std::string& symbol, const std::string& name,
                             const std::string& part, Point local, int from, int to, Path path) {
  piece(part);
  check(from, to);
  props_.push_back({symbol, name, part, local, from, to, std::move(path), false});
  return *this;
}

Placement Performer::placed(const Piece& p, int frame) const {
  const bool isOverlay = !p.follows.empty();
  const std::string& host = isOverlay ? p.follows : p.part.name;
  motion::Offset own;
  for (const Stroke& s : strokes_) {
    // An overlay takes its host's strokes as well as its own, so it stays on the host while moving
    // by itself.
    bool mine = s.part == host || (isOverlay && s.part == p.part.name);
    if (mine && within(frame, s.from, s.to)) own = both(own, s.m.at(progress(frame, s.from, s.to)));
  }
  const Placement local = motion::apply(p.part.rest, own);
  Matrix m = matrixOf(local);
  for (const Stroke& s : strokes_) {
    if (!s.part.empty() || !within(frame, s.from, s.to)) continue;
    motion::Offset o = s.m.at(progress(frame, s.from, s.to));
    // Read right to left: the pivot goes to the origin, the figure is scaled and turned, then put
    // back with the offset added. With pivot y 100 and sy 0.5, a point at y 0 lands on 50 while y
    // 100 stays put. Later strokes act on the result of earlier ones.
    m = Matrix::compose(s.pivot.x + o.dx, s.pivot.y + o.dy, o.sx, o.sy, o.rot) *
        Matrix::compose(-s.pivot.x, -s.pivot.y, 1, 1, 0) * m;
  }
  const Placement base = base_.value_or(Placement{});
  // The base is applied last, so pivots stay in figure coordinates whatever the figure's place or
  // scale.
  Placement out = placementOf(matrixOf(base) * m, local);
  out.alpha = local.alpha * base.alpha;
  if (isOverlay && !p.always) {
    out.visible = std::any_of(shows_.begin(), shows_.end(), [&](const Span& s) {
      return s.name == p.part.name && within(frame, s.from, s.to);
    });
  }
  for (const Fade& f : fades_) {
    // Overlapping fades multiply: 0.5 and 0.5 give 0.25. Only the piece's own name counts, so
    // fading a part leaves its overlays as they are.
    if (f.part == p.part.name && within(frame, f.from, f.to)) out.alpha *= f.alpha(frame);
  }
  if (out.alpha < 0.005) {
    out.alpha = 0;
    out.visible = false;
  }
  return out;
}

Point Performer::pointOn(const std::string& part, Point local, int frame) const {
  return matrixOf(placed(piece(part), frame)).apply(local);
}

void Performer::performProp(ClipBuilder& clip, const Prop& prop) const {
  std::vector<Placement> v;
  for (int f = prop.from; f <= prop.to; ++f) {
    Placement at = prop.path(progress(f, prop.from, prop.to));
    if (!prop.part.empty()) {
      // Only the position is carried over; the part's turn and scale do not reach the prop.
      Point anchor = pointOn(prop.part, prop.local, f);
      at.x += anchor.x;
      at.y += anchor.y;
    }
    v.push_back(at);
  }
  SpanRef span = clip.span(clip.layer(), prop.symbol, prop.name, prop.from, prop.to, v.front());
  keyThinned(span, prop.from, prop.to, [&](int f) { return v[f - prop.from]; });
}

void Performer::perform(ClipBuilder& clip) const {
  const int frames = this->frames();
  if (clip.frames() < frames) throw Error("performer: the clip is shorter than the act");
  const bool hasIdle = !idle_.empty();
  // In a 37-frame clip with an idle, the parts fill frames 2 to 36; without one, 1 to 37.
  const int first = hasIdle ? 2 : 1, last = hasIdle ? frames - 1 : frames;
  if (hasIdle) {
    const Placement at = base_.value_or(Placement{});
    // Both idle spans can share a layer because they sit on different frames.
    int layer = clip.layer();
    clip.span(layer, idle_, "idle", 1, 1, at);
    clip.span(layer, idle_, "idle_end", frames, frames, at);
  }
  for (const Prop& p : props_) {
    if (p.behind) performProp(clip, p);
  }
  for (const Piece& p : pieces_) {
    // A two-frame clip with an idle leaves no frames for the parts.
    if (last < first) break;
    // The frames first..last, cut where the part shows another symbol.
    auto symbolAt = [&](int f) {
      std::string symbol = p.part.symbol;
      // Where swaps overlap, the one recorded last wins.
      for (const Span& s : swaps_) {
        if (s.name == p.part.name && within(f, s.from, s.to)) symbol = s.symbol;
      }
      return symbol;
    };
    int layer = clip.layer();
    // Each pass makes one span per run of the same symbol: a swap on 10 to 12 cuts 2 to 36 into 2
    // to 9, 10 to 12 and 13 to 36.
    for (int a = first; a <= last;) {
      const std::string symbol = symbolAt(a);
      int b = a;
      while (b < last && symbolAt(b + 1) == symbol) ++b;
      std::vector<Placement> v;
      for (int f = a; f <= b; ++f) v.push_back(placed(p, f));
      // Has to come before keying, or a tween from 170 to -175 would spin almost a full turn
      // backwards.
      unwrap(v);
      SpanRef span = clip.span(layer, symbol, p.part.name, a, b, v.front());
      keyThinned(span, a, b, [&](int f) { return v[f - a]; });
      a = b + 1;
    }
  }
  for (const Prop& p : props_) {
    if (!p.behind) performProp(clip, p);
  }
}

ClipBuilder Performer::build() const {
  ClipBuilder clip(frames());
  perform(clip);
  return clip;
}

}  // namespace hh::kit
