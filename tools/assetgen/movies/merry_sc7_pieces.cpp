/*
 * Turns a figure's rest parts and a list of timed motions into keyed spans of a clip. A Performer
 * only records its moves, swaps, base and idle range; build() then samples placementAt() for each
 * acting frame, and keyFrames() thins those samples into keys. Props follow the same path through
 * prop(), with progress 0 to 1 in place of a frame number. The tap builders at the end run a
 * Performer first and then add props on layers of their own to the clip it returns. Frames count
 * from 1 and ranges include both ends.
 */
#include "tools/assetgen/movies/merry_sc7_pieces.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/error.h"
#include "tools/assetgen/kit/pen.h"

namespace hh::movies::merry78 {
namespace {

namespace motion = kit::motion;

constexpr double kDeg = M_PI / 180;

Matrix matrixOf(const Placement& p) {
  return Matrix::compose(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
}

// Back from a matrix to a placement; a mirrored matrix keeps its mirror in scaleX. A skew
// (a squash of a turned part) is dropped: it is small and brief.
Placement placementOf(const Matrix& m, const Placement& style) {
  Placement p = style;
  p.x = m.tx;
  p.y = m.ty;
  double det = m.det(), len = std::hypot(m.a, m.b);
  // atan2 alone would read a mirror as a half turn, so both terms are negated and the sign goes to
  // scaleX: a = -1, b = 0, d = 1 gives rotation 0, scaleX -1, scaleY 1.
  if (det < 0) {
    p.rotation = std::atan2(-m.b, -m.a) / kDeg;
    p.scaleX = -len;
  } else {
    p.rotation = std::atan2(m.b, m.a) / kDeg;
    p.scaleX = len;
  }
  // The determinant is scaleX times scaleY, so dividing recovers scaleY with its sign; a
  // zero-length axis gives 0 instead of dividing by zero.
  p.scaleY = len > 0 ? det / p.scaleX : 0;
  return p;
}

// Rotation is blended as a plain number, not by the shortest way round, so the caller must unwind
// angles first, as keyFrames does. Visibility is taken from a.
Placement lerp(const Placement& a, const Placement& b, double t) {
  Placement p = a;
  p.x = a.x + (b.x - a.x) * t;
  p.y = a.y + (b.y - a.y) * t;
  p.scaleX = a.scaleX + (b.scaleX - a.scaleX) * t;
  p.scaleY = a.scaleY + (b.scaleY - a.scaleY) * t;
  p.rotation = a.rotation + (b.rotation - a.rotation) * t;
  p.alpha = a.alpha + (b.alpha - a.alpha) * t;
  return p;
}

bool near(const Placement& a, const Placement& b) {
  return a.visible == b.visible && std::abs(a.x - b.x) < 0.05 && std::abs(a.y - b.y) < 0.05 &&
         std::abs(a.scaleX - b.scaleX) < 0.001 && std::abs(a.scaleY - b.scaleY) < 0.001 &&
         std::abs(a.rotation - b.rotation) < 0.05 && std::abs(a.alpha - b.alpha) < 0.004;
}

// Reaches exactly 1 on the frame `to`; a range of one frame stays at 0 rather than dividing by
// zero.
double progress(int frame, int from, int to) {
  return to > from ? double(frame - from) / (to - from) : 0;
}

}  // namespace

std::vector<PartAt> partsOf(const kit::PackBuilder& pb, const std::string& clip) {
  const SymbolDef* def = pb.find(clip);
  if (!def || def->kind != SymbolDef::Kind::clip) throw kit::Error("partsOf: no clip " + clip);
  std::vector<PartAt> out;
  for (const LayerDef& layer : def->clip.layers) {
    // A layer without spans adds no part, so the result can be shorter than the layer list.
    if (layer.spans.empty()) continue;
    const SpanDef& span = layer.spans.front();
    out.push_back({span.name, span.symbol, span.keys.empty() ? Placement{} : span.keys.front().at});
  }
  return out;
}

std::vector<PartAt> partsOf(const kit::Rig& rig) {
  std::vector<PartAt> out;
  for (const kit::RigPart& part : rig.parts()) {
    out.push_back({part.name, part.symbol, rig.rest(part.name)});
  }
  return out;
}

motion::Motion shaped(std::function<motion::Offset(double)> at, int strokes) {
  return {std::move(at), strokes};
}

// Clamping makes it rest at 0 outside 0..1; t = 0.25 gives 0.5 and t = 0.5 gives the peak of 1.
double hump(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return (1 - std::cos(2 * M_PI * t)) / 2;
}

double ease(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// a and b must differ, as their difference is the divisor; stage(0.5, 0.4, 0.6) is 0.5.
double stage(double u, double a, double b) {
  return std::clamp((u - a) / (b - a), 0.0, 1.0);
}

Performer::Performer(std::vector<PartAt> parts, int frames)
    : parts_(std::move(parts)), frames_(frames), to_(frames) {}

Performer& Performer::idle(const std::string& symbol, int from, int to) {
  if (from < 1 || to > frames_ || to < from) throw kit::Error("performer: idle outside the clip");
  idle_ = symbol;
  from_ = from;
  to_ = to;
  return *this;
}

Performer& Performer::base(const Placement& at) {
  base_ = at;
  return *this;
}

Performer& Performer::move(const std::string& part, const motion::Motion& m, int from, int to) {
  auto it =
      std::find_if(parts_.begin(), parts_.end(), [&](const PartAt& p) { return p.name == part; });
  // An unknown name stops here, because placementAt matches moves by name and would otherwise just
  // pass it over.
  if (it == parts_.end()) throw kit::Error("performer: no part " + part);
  moves_.push_back({part, m, from, to, {}});
  return *this;
}

Performer& Performer::body(const motion::Motion& m, int from, int to, Point pivot) {
  // The empty part name marks a whole-figure move, which placementAt applies in its second loop.
  moves_.push_back({"", m, from, to, pivot});
  return *this;
}

Performer& Performer::swap(const std::string& part, const std::string& symbol, int from, int to) {
  // Names are not checked here: build() compares them with each part, so one that matches none
  // changes nothing.
  swaps_.push_back({part, symbol, from, to});
  return *this;
}

Point Performer::toClip(Point figure) const {
  return matrixOf(base_).apply(figure);
}

Placement Performer::placementAt(const PartAt& part, int frame) const {
  motion::Offset own;
  for (const Move& mv : moves_) {
    if (mv.part != part.name || frame < mv.from || frame > mv.to) continue;
    motion::Offset o = mv.m.at(progress(frame, mv.from, mv.to));
    // Overlapping moves of a part combine whatever their order: shifts and turns add up, scales
    // multiply, so 1.1 and 0.9 give 0.99.
    own.dx += o.dx, own.dy += o.dy, own.rot += o.rot, own.sx *= o.sx, own.sy *= o.sy;
  }
  Placement local = motion::apply(part.rest, own);
  Matrix m = matrixOf(local);
  for (const Move& mv : moves_) {
    if (!mv.part.empty() || frame < mv.from || frame > mv.to) continue;
    motion::Offset o = mv.m.at(progress(frame, mv.from, mv.to));
    // Carries the pivot to the origin, scales and turns there, then puts it back with the shift
    // added. A pivot of (-30, 0) with an offset of (0, -6) lands on (-30, -6) at any angle.
    Matrix b = Matrix::compose(mv.pivot.x + o.dx, mv.pivot.y + o.dy, o.sx, o.sy, o.rot) *
               Matrix::compose(-mv.pivot.x, -mv.pivot.y, 1, 1, 0);
    // Each later body move acts on the result of the earlier ones, so the order of body() calls
    // matters where their frames overlap.
    m = b * m;
  }
  // The base goes on last, so moves and pivots stay in figure coordinates. A matrix holds no
  // alpha, hence the separate product below.
  Placement p = placementOf(matrixOf(base_) * m, local);
  p.alpha = local.alpha * base_.alpha;
  return p;
}

kit::ClipBuilder Performer::build() const {
  kit::ClipBuilder clip(frames_);
  const bool hasIdle = !idle_.empty();
  const int first = hasIdle ? from_ : 1, last = hasIdle ? to_ : frames_;
  if (hasIdle) {
    int layer = clip.layer();
    // With an acting range of 2..35 in 36 frames, the idle clip shows on frames 1 and 36 only,
    // placed by the same base as the parts.
    if (first > 1) clip.span(layer, idle_, "idle", 1, first - 1, base_);
    if (last < frames_) clip.span(layer, idle_, "idle", last + 1, frames_, base_);
  }
  for (const PartAt& part : parts_) {
    // The frames first..last cut where the part shows another symbol.
    std::vector<std::pair<int, std::string>> symbolAt;
    for (int f = first; f <= last; ++f) {
      std::string symbol = part.symbol;
      for (const Swap& s : swaps_) {
        // The loop runs on after a match, so the last swap added wins where two overlap.
        if (s.part == part.name && f >= s.from && f <= s.to) symbol = s.symbol;
      }
      symbolAt.emplace_back(f, symbol);
    }
    int layer = clip.layer();
    std::size_t i = 0;
    // Each run of equal symbols becomes one span, keyed by itself so that no tween crosses a
    // change of symbol. A swap on 2..35 of 36 frames gives spans 1..1, 2..35 and 36..36.
    while (i < symbolAt.size()) {
      std::size_t j = i;
      while (j + 1 < symbolAt.size() && symbolAt[j + 1].second == symbolAt[i].second) ++j;
      int a = symbolAt[i].first, b = symbolAt[j].first;
      kit::SpanRef span =
          clip.span(layer, symbolAt[i].second, part.name, a, b, placementAt(part, a));
      keyFrames(span, a, b, [&](int f) { return placementAt(part, f); });
      i = j + 1;
    }
  }
  return clip;
}

void keyFrames(kit::SpanRef span, int from, int to, const std::function<Placement(int)>& at) {
  std::vector<Placement> v;
  for (int f = from; f <= to; ++f) {
    Placement p = at(f);
    if (!v.empty()) {
      // Angles from atan2 jump at the half turn: 179 followed by -179 becomes 181, a step of 2
      // degrees instead of 358 backwards. This takes a real turn between two frames to be under
      // 180.
      double prev = v.back().rotation;
      while (p.rotation - prev > 180) p.rotation -= 360;
      while (p.rotation - prev < -180) p.rotation += 360;
    }
    v.push_back(p);
  }
  const int n = int(v.size());
  // Index 0 is kept unconditionally, so the range must hold at least one frame.
  std::vector<int> kept = {0};
  for (int i = 1; i < n; ++i) {
    if (i == n - 1) {
      kept.push_back(i);
      break;
    }
    // Can the tween from the last kept key to the next frame stand in for this one?
    int a = kept.back(), b = i + 1;
    bool covered = v[a].visible == v[b].visible;
    // Every frame since the last kept key is tested again, since a longer tween may drift off one
    // dropped earlier. x = 0, 2, 4, 6 keeps only the ends; x = 0, 0, 5 keeps the middle, where the
    // tween would give 2.5.
    for (int j = a + 1; covered && j < b; ++j) {
      covered = near(v[j], lerp(v[a], v[b], double(j - a) / (b - a)));
    }
    if (!covered) kept.push_back(i);
  }
  for (std::size_t k = 0; k < kept.size(); ++k) {
    // The flag asks for a tween to the next key, so the last key of the span passes false.
    span.key(from + kept[k], v[kept[k]], k + 1 < kept.size());
  }
}

kit::SpanRef prop(kit::ClipBuilder& clip, const std::string& symbol, const std::string& name,
                  int from, int to, const std::function<Placement(double)>& at) {
  kit::SpanRef span = clip.span(clip.layer(), symbol, name, from, to, at(0));
  keyFrames(span, from, to, [&](int f) { return at(progress(f, from, to)); });
  return span;
}

// cloudTap looks its flakes up as prefix + "flake", so both must be given the same prefix.
void addTapPictures(kit::PackBuilder& movie, const kit::Palette& pal, const std::string& prefix) {
  {
    kit::Pen p(pal);
    p.thinOutline().fill(pal.snow).star(0, 0, 6, 13, 6, 2);
    p.noOutline().fill(pal.skyPale).circle(0, 0, 3.5);
    movie.shape(prefix + "flake", p.shape(), kit::Origin::centre);
  }
  {
    kit::Pen p(pal);
    p.thinOutline().radial(pal.glint, pal.gold, {0, 0}, 14).star(0, 0, 4, 16, 5, 2);
    movie.shape(prefix + "sparkle", p.shape(), kit::Origin::centre);
  }
}

kit::ClipBuilder houseTap(int frames) {
  Performer house({{"body", "house_dark", {}}}, frames);
  house.swap("body", "house_lit", 2, frames - 1);
  // A happy jump: a crouch, a little leap and a squashy landing.
  house.body(motion::jump(18, 1), 2, std::min(frames - 1, 22));
  kit::ClipBuilder clip = house.build();
  // Two puffs of smoke rise from the chimney, one after the other.
  const Point chimney{51, -226};
  for (int i = 0; i < 2; ++i) {
    // In 36 frames the puffs run 4..24 and 13..33. The clip needs at least 14 frames for the
    // second to have one.
    int from = 4 + 9 * i, to = std::min(frames - 1, from + 20);
    prop(clip, "train_puff", "puff" + std::to_string(i + 1), from, to, [=](double u) {
      Placement at;
      at.x = chimney.x + 14 * u + 6 * std::sin(u * 5);
      at.y = chimney.y - 10 - 70 * u;
      at.scaleX = at.scaleY = 0.35 + 0.65 * u;
      // Solid until 0.6 of the way, then a straight fade: u = 0.8 gives 0.5.
      at.alpha = u < 0.6 ? 1 : 1 - (u - 0.6) / 0.4;
      return at;
    });
  }
  return clip;
}

kit::ClipBuilder cloudTap(const kit::PackBuilder& pb, const std::string& prefix, int frames) {
  // The "cloud" clip must already be findable in pb and have a part named "body", or partsOf or
  // move throws.
  Performer cloud(partsOf(pb, "cloud"), frames);
  cloud.idle("cloud", 2, frames - 1);
  cloud.move("body", motion::squash(0.14, 1) + motion::shake(4, 2), 2, std::min(frames - 1, 22));
  kit::ClipBuilder clip = cloud.build();
  // Snowflakes drop from its underside, turning, and melt away.
  const double xs[] = {-62, -18, 28, 70, 4};
  for (int i = 0; i < 5; ++i) {
    // In 30 frames the flakes start on 3, 6, 9, 12 and 15, and the last two are cut to end on 29.
    // Progress still reaches 1, so they fall the same distance faster and fade out fully.
    int from = 3 + 3 * i, to = std::min(frames - 1, from + 18);
    double x = xs[i];
    prop(clip, prefix + "flake", "flake" + std::to_string(i + 1), from, to, [=](double u) {
      Placement at;
      at.x = x + 8 * std::sin(u * 6 + i);
      at.y = 34 + 120 * u;
      at.rotation = 120 * u * (i % 2 ? 1 : -1);
      // Sizes cycle through 0.8, 0.95 and 1.1.
      at.scaleX = at.scaleY = 0.8 + 0.3 * (i % 3) / 2;
      at.alpha = u < 0.7 ? 1 : 1 - (u - 0.7) / 0.3;
      return at;
    });
  }
  return clip;
}

}  // namespace hh::movies::merry78
