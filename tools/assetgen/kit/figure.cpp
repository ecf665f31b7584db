/*
 * Reduces clips and rigs to plain lists of parts, which rigFrom turns back into a new clip with
 * the list's order as layer order. dressed instead works on a copy of a whole clip and keeps its
 * keys. The remaining functions are pure geometry, giving offsets or angles in degrees for moving
 * such parts.
 */
#include "tools/assetgen/kit/figure.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/kit/error.h"

namespace hh::kit {

std::vector<Part> partsOf(const PackBuilder& pb, const std::string& clip) {
  const SymbolDef* def = pb.find(clip);
  if (!def || def->kind != SymbolDef::Kind::clip) throw Error("partsOf: no clip " + clip);
  std::vector<Part> out;
  for (const LayerDef& layer : def->clip.layers) {
    if (layer.spans.empty()) continue;
    const SpanDef& span = layer.spans.front();
    out.push_back({span.name, span.symbol, span.keys.empty() ? Placement{} : span.keys.front().at});
  }
  return out;
}

std::vector<Part> partsOf(const Rig& rig) {
  std::vector<Part> out;
  for (const RigPart& part : rig.parts())
    out.push_back({part.name, part.symbol, rig.rest(part.name)});
  return out;
}

Part propLike(const std::vector<Part>& parts, const std::string& like, const std::string& name,
              const std::string& symbol) {
  for (const Part& p : parts) {
    if (p.name == like) return Part{name, symbol, p.rest};
  }
  throw Error("propLike: no part " + like);
}

ClipDef dressed(const PackBuilder& pb, const std::string& clip, const std::vector<Wear>& wear) {
  const SymbolDef* def = pb.find(clip);
  if (!def || def->kind != SymbolDef::Kind::clip) throw Error("dressed: no clip " + clip);
  ClipDef out = def->clip;
  for (const Wear& w : wear) {
    // Layers are matched by their first span's name. Wears already inserted are searched too, so a
    // later wear can sit on an earlier one; of two on the same part, the later lands beneath the
    // earlier.
    auto host = std::find_if(out.layers.begin(), out.layers.end(), [&](const LayerDef& l) {
      return !l.spans.empty() && l.spans.front().name == w.on;
    });
    if (host == out.layers.end()) throw Error("dressed: " + clip + " has no part " + w.on);
    // Copied before the insert, which invalidates host. Every span of the copy is renamed while
    // its frames and keys stay, which keeps the wear in step with its part.
    LayerDef layer = *host;
    for (SpanDef& span : layer.spans) {
      span.symbol = w.symbol;
      span.name = w.name;
    }
    out.layers.insert(host + 1, std::move(layer));
  }
  return out;
}

ClipBuilder rigFrom(const std::vector<Part>& parts, int frames) {
  ClipBuilder out(frames);
  for (const Part& p : parts) out.part(p.symbol, p.name, p.rest);
  return out;
}

motion::Offset both(const motion::Offset& a, const motion::Offset& b) {
  return motion::Offset{a.dx + b.dx, a.dy + b.dy, a.sx * b.sx, a.sy * b.sy, a.rot + b.rot};
}

motion::Offset turnedAbout(Point joint, Point pivot, double degrees) {
  double r = degrees * M_PI / 180, cs = std::cos(r), sn = std::sin(r);
  double x = joint.x - pivot.x, y = joint.y - pivot.y;
  // Clockwise on screen (y down), as the Placement's rotation turns.
  Point to{pivot.x + x * cs - y * sn, pivot.y + x * sn + y * cs};
  // The joint's shift and the part's own turn go together. A joint at (0, -100) turned 90 degrees
  // about (0, 0) lands at (100, 0), giving dx = 100, dy = 100 and rot = 90.
  return motion::Offset{to.x - joint.x, to.y - joint.y, 1, 1, degrees};
}

double turnToMeet(Point joint, Point hand, double meetX) {
  double vx = hand.x - joint.x, vy = hand.y - joint.y;
  double len = std::hypot(vx, vy);
  // The hand stays on its circle about the joint. With the joint at (0, 0), the hand at (30, 40)
  // and meetX 0, len is 50, the target (0, 50) and the turn 90 - 53.1 = 36.9 degrees. A meetX out
  // of reach is clamped, leaving the limb level.
  double dx = std::clamp(meetX - joint.x, -len, len);
  double dy = std::sqrt(std::max(0.0, len * len - dx * dx)) * (vy < 0 ? -1 : 1);
  return (std::atan2(dy, dx) - std::atan2(vy, vx)) * 180 / M_PI;
}

}  // namespace hh::kit
