/*
 * Turns keys and functions of the frame into keyed placements for the parts of a figure. The parts
 * are gathered as pieces from a library clip or a rig, then laid on layers of their own after a
 * single idle frame. Each later placement is built in a fixed order: the rest, the part's own
 * offset, then the whole figure's move. Spans are found again by piece name, so the names tie
 * building and acting together.
 */
#include "tools/assetgen/movies/merry_sc1_pose.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/error.h"

namespace hh::movies::pose {

double at(const Track& track, double frame) {
  if (track.empty()) return 0;
  if (frame <= track.front().first) return track.front().second;
  if (frame >= track.back().first) return track.back().second;
  const std::size_t n = track.size();
  // Slopes of a monotone cubic (Fritsch–Butland): zero at the ends and at turning points,
  // so the value eases into every extreme and never overshoots between two keys.
  auto slope = [&](std::size_t i) {
    if (i == 0 || i + 1 >= n) return 0.0;
    double h0 = track[i].first - track[i - 1].first, h1 = track[i + 1].first - track[i].first;
    double d0 = (track[i].second - track[i - 1].second) / h0;
    double d1 = (track[i + 1].second - track[i].second) / h1;
    // A product of zero or less means a turning point or a flat stretch, and returning here also
    // keeps the divisions below away from zero. With keys 10 frames apart and slopes 1 and 3, the
    // result is 60 / (30 + 10) = 1.5, nearer the gentler slope.
    if (d0 * d1 <= 0) return 0.0;
    double w1 = 2 * h1 + h0, w2 = h1 + 2 * h0;
    return (w1 + w2) / (w1 / d0 + w2 / d1);
  };
  std::size_t i = 0;
  while (i + 1 < n && track[i + 1].first < frame) ++i;
  double x0 = track[i].first, x1 = track[i + 1].first;
  double y0 = track[i].second, y1 = track[i + 1].second;
  double h = x1 - x0;
  if (h <= 0) return y1;
  double t = (frame - x0) / h, t2 = t * t, t3 = t2 * t;
  double m0 = slope(i) * h, m1 = slope(i + 1) * h;
  return (2 * t3 - 3 * t2 + 1) * y0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * y1 +
         (t3 - t2) * m1;
}

std::vector<Piece> piecesOf(const kit::PackBuilder& pb, const std::string& clip) {
  const SymbolDef* def = pb.find(clip);
  if (!def || def->kind != SymbolDef::Kind::clip) throw kit::Error("piecesOf: no clip " + clip);
  std::vector<Piece> out;
  for (const LayerDef& layer : def->clip.layers) {
    if (layer.spans.empty()) continue;
    const SpanDef& span = layer.spans.front();
    out.push_back(
        Piece{span.name, span.symbol, span.keys.empty() ? Placement{} : span.keys.front().at});
  }
  return out;
}

std::vector<Piece> piecesOf(const kit::Rig& rig) {
  std::vector<Piece> out;
  for (const auto& p : rig.parts()) out.push_back(Piece{p.name, p.symbol, rig.rest(p.name)});
  return out;
}

Piece propLike(const std::vector<Piece>& parts, const std::string& like, const std::string& name,
               const std::string& symbol) {
  for (const Piece& p : parts) {
    if (p.name == like) return Piece{name, symbol, p.rest};
  }
  throw kit::Error("propLike: no part " + like);
}

// Scaling comes first, then the turn, then the shift, so the shift itself is neither scaled nor
// turned. A part at (10, 0) with a whole turn of 90 and dx 5 ends at (5, 10).
Placement carry(const Placement& local, const Offset& whole) {
  double r = whole.rot * M_PI / 180, c = std::cos(r), s = std::sin(r);
  double x = local.x * whole.sx, y = local.y * whole.sy;
  Placement p = local;
  p.x = x * c - y * s + whole.dx;
  p.y = x * s + y * c + whole.dy;
  p.rotation = local.rotation + whole.rot;
  p.scaleX = local.scaleX * whole.sx;
  p.scaleY = local.scaleY * whole.sy;
  return p;
}

void keyEach(kit::SpanRef span, int first, int last, const Move& local, const Move& whole,
             const std::function<double(int frame)>& alpha) {
  // Read once before any key is written, so every frame's offset starts from the same pose and
  // offsets do not add up.
  const Placement rest = span.rest();
  for (int f = first; f <= last; ++f) {
    Placement at = kit::motion::apply(rest, local ? local(f) : Offset{});
    if (whole) at = carry(at, whole(f));
    if (alpha) at.alpha = std::clamp(alpha(f), 0.0, 1.0);
    span.key(f, at, f < last);
  }
}

kit::ClipBuilder idleThenPieces(int frames, const std::string& idle,
                                const std::vector<Piece>& parts) {
  kit::ClipBuilder clip(frames);
  clip.span(clip.layer(), idle, "idle", 1, 1);
  for (const Piece& p : parts) clip.span(clip.layer(), p.symbol, p.name, 2, frames, p.rest);
  return clip;
}

void act(kit::ClipBuilder& clip, const std::vector<Piece>& parts, int first, int last,
         const Acting& acting) {
  for (const Piece& p : parts) {
    Move local;
    for (const auto& [name, move] : acting.local) {
      // The search runs on after a match, so if a name is listed twice the last move wins.
      if (name == p.name) local = move;
    }
    keyEach(clip.find(p.name), first, last, local, acting.whole);
  }
}

double turnToMeet(Point joint, Point hand, double meetX) {
  double vx = hand.x - joint.x, vy = hand.y - joint.y;
  double len = std::hypot(vx, vy);
  // A limb cannot reach past its own length, so a far target leaves it stretched level towards it.
  // Joint (0, 0), hand (0, 10) and meetX 6 give dx 6, dy 8 and a turn of about -37 degrees.
  double dx = std::clamp(meetX - joint.x, -len, len);
  double dy = std::sqrt(std::max(0.0, len * len - dx * dx)) * (vy < 0 ? -1 : 1);
  return (std::atan2(dy, dx) - std::atan2(vy, vx)) * 180 / M_PI;
}

}  // namespace hh::movies::pose
