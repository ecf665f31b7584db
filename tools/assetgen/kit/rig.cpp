/*
 * Keeps a character's parts in the order they are added and later lays that one list into clips.
 * part() draws and stores a shape, then registers it through partSymbol(), which refuses a
 * repeated name, so rest() can stop at its first match.
 */
#include "tools/assetgen/kit/rig.h"

#include "tools/assetgen/kit/error.h"

namespace hh::kit {

// Only the palette's address is kept, so the palette must outlive the last part() call.
Rig::Rig(const Palette& palette, std::string prefix)
    : palette_(&palette), prefix_(std::move(prefix)) {}

void Rig::part(PackBuilder& pb, const std::string& name, Point joint,
               const std::function<void(Pen&)>& draw) {
  Pen pen(*palette_);
  // A joint at (-30, -96) moves the pen by (30, 96), so what is drawn there lands on the symbol's
  // (0, 0).
  pen.translate(-joint.x, -joint.y);
  draw(pen);
  std::string symbol = prefix_ + "_" + name;
  pb.shape(symbol, pen.shape(), Origin::joint);
  partSymbol(name, joint, symbol);
}

void Rig::partSymbol(const std::string& name, Point joint, const std::string& symbol) {
  for (const RigPart& p : parts_) {
    if (p.name == name) throw Error("rig " + prefix_ + ": part " + name + " is there already");
  }
  parts_.push_back(RigPart{name, symbol, joint});
}

ClipBuilder Rig::clip(int frames) const {
  ClipBuilder c(frames);
  for (const RigPart& p : parts_) c.part(p.symbol, p.name, rest(p.name));
  return c;
}

Placement Rig::rest(const std::string& name) const {
  for (const RigPart& p : parts_) {
    if (p.name == name) {
      Placement at;
      at.x = p.joint.x;
      at.y = p.joint.y;
      return at;
    }
  }
  throw Error("rig " + prefix_ + ": no part " + name);
}

}  // namespace hh::kit
